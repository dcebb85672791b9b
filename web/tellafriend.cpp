#include "web/tellafriend.h"
#include "web/weblinks.h"

#include "core/language.h"
#include "core/text.h"

#include <QUrl>

#include <array>

namespace {

struct FieldInfo {
    MarkedText placeholder;
    const char* key;
    MarkedText missing;
};

// In the order of ReferralField: checked and sent in this order.
const std::array<FieldInfo, 5> kFields = {{
    //: Shown in an empty box of the refer-a-friend form: what the box is for.
    {Mark("TellAFriend", "Your Name"), "taf1", Mark("TellAFriend", "Please Enter Your Name")},
    //: Shown in an empty box of the refer-a-friend form: what the box is for.
    {Mark("TellAFriend", "Your Email Address"), "taf2",
     Mark("TellAFriend", "Please Enter Your Email")},
    //: Shown in an empty box of the refer-a-friend form: what the box is for.
    {Mark("TellAFriend", "Your Message"), "taf3", Mark("TellAFriend", "Please Enter Your Message")},
    //: Shown in an empty box of the refer-a-friend form: what the box is for.
    {Mark("TellAFriend", "Friend's Name"), "taf4",
     Mark("TellAFriend", "Please Enter Your Friend's Name")},
    //: Shown in an empty box of the refer-a-friend form: what the box is for.
    {Mark("TellAFriend", "Friend's Email Address"), "taf5",
     Mark("TellAFriend", "Please Enter Your Friend's Email")},
}};

const FieldInfo& Info(ReferralField field) {
    return kFields[std::size_t(field)];
}

std::array<const QString*, 5> Values(const ReferralRequest& request) {
    return {&request.SenderName, &request.SenderEmail, &request.ReferralMessage,
            &request.RecipientName, &request.RecipientEmail};
}

} // namespace

QString ReferralPlaceholder(ReferralField field) {
    return Translated(Info(field).placeholder);
}

ReferralRequest MakeReferralRequest(const QString& name, const QString& email,
                                    const QString& message, const QString& friendName,
                                    const QString& friendEmail) {
    return {TrimBlanks(name), TrimBlanks(email), TrimBlanks(message), TrimBlanks(friendName),
            TrimBlanks(friendEmail)};
}

QString CheckReferralEmails(const ReferralRequest& request) {
    const QString& mine = request.SenderEmail;
    const QString& theirs = request.RecipientEmail;
    if (mine == theirs)
        return Translated("TellAFriend", "Please Enter Distinct Email Addresses");
    // Only the presence of "@" and "." anywhere is asked for; the page does the rest.
    const auto lacks = [&](QChar c) { return !mine.contains(c) || !theirs.contains(c); };
    if (lacks(QLatin1Char('@')) || lacks(QLatin1Char('.')))
        return Translated("TellAFriend", "Please Enter Proper Email Address");
    return QString();
}

QString ReferralAddress(const ReferralRequest& request) {
    QString address = HomeSiteAddress() + QLatin1String("/refer-a-friend.php");
    const auto values = Values(request);
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        address +=
            QLatin1Char(i == 0 ? '?' : '&') + QLatin1String(kFields[i].key) + QLatin1Char('=');
        // A typed "&", "#", "=" or "+" would otherwise change what the query says.
        address += QString::fromLatin1(QUrl::toPercentEncoding(*values[i]));
    }
    address += QLatin1String("&taf6=") + ProductSiteAddress() + QLatin1Char('/');
    return address;
}

QString ReferAFriend(const ReferralRequest& request, WebLinks& web) {
    const auto values = Values(request);
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const QString value = TrimBlanks(*values[i]);
        if (value.isEmpty() || value == ReferralPlaceholder(ReferralField(i)))
            return Translated(kFields[i].missing);
    }
    web.OpenWebPage(ReferralAddress(request));
    return QString();
}
