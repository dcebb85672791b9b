#pragma once

#include <QString>

class WebLinks;

// The five texts of the refer-a-friend panel, each trimmed of blanks at both ends.
struct ReferralRequest {
    QString SenderName;
    QString SenderEmail;
    QString ReferralMessage;
    QString RecipientName;
    QString RecipientEmail;
};

// The panel's fields, in the order they are checked and sent.
enum class ReferralField {
    SenderName,
    SenderEmail,
    ReferralMessage,
    RecipientName,
    RecipientEmail
};

// What a field shows until the user types into it.
QString ReferralPlaceholder(ReferralField field);

// Builds a request from the panel's texts as they stand, trimming each.
ReferralRequest MakeReferralRequest(const QString& name, const QString& email,
                                    const QString& message, const QString& friendName,
                                    const QString& friendEmail);

// The submit button's own checks of the two addresses: the refusal to show,
// or an empty text when both may go on to ReferAFriend.
QString CheckReferralEmails(const ReferralRequest& request);

// The refer-a-friend page with the request in its query. Every value is
// percent-encoded, so whatever the user typed arrives as data.
QString ReferralAddress(const ReferralRequest& request);

// Refuses a missing field with its message (returned, for the caller to
// show); otherwise opens ReferralAddress and returns an empty text.
QString ReferAFriend(const ReferralRequest& request, WebLinks& web);
