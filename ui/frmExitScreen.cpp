#include "ui/frmExitScreen.h"
#include "ui/controls.h"

#include "core/language.h"
#include "core/product.h"
#include "core/random.h"
#include "ui/applook.h"
#include "ui/dialogs.h"
#include "ui/linklabel.h"
#include "ui/twips.h"
#include "ui/windowplacement.h"

#include "core/text.h"
#include "web/tellafriend.h"
#include "web/weblinks.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

// One of these, drawn at random, thanks the reader on the way out.
const MarkedText kPromoTexts[kExitPromoCount] = {
    //: A thank-you on the exit screen; %1 is the maker's name (Velmora).
    Mark("frmExitScreen",
         "Programs like Tavrin can only be created and kept up to date with your support. The "
         "best way to support us is to visit the %1 site regularly and to join in its "
         "discussions and activities. Every single visit helps us go on."),
    //: A thank-you on the exit screen; %1 is the maker's name (Velmora).
    Mark("frmExitScreen",
         "Please visit the %1 site regularly and take part in the discussions there. Without "
         "your regular visits we cannot go on supporting programs like this one, so drop by "
         "often and tell us what you think of them."),
    //: A thank-you on the exit screen; %1 is the maker's name (Velmora).
    Mark("frmExitScreen",
         "%1 is a free online discussion forum for all things mystic. Visit it regularly and "
         "you'll help us to develop and maintain this software and others like it."),
    //: A thank-you on the exit screen; %1 is the maker's name (Velmora), both times.
    Mark("frmExitScreen",
         "The %1 site needs your help! Visit it regularly and take part in the discussions "
         "there, and you will help us maintain this program and develop many more %1 programs "
         "for you all to enjoy."),
};

//: Two paragraphs beside the exit screen's other texts; keep the line break
//: between them. %1 is the maker's name (Velmora), both times.
constexpr MarkedText kOtherPrograms =
    Mark("frmExitScreen",
         "If you enjoyed Tavrin, you are sure to like the other %1 programs too. We make "
         "software on astrology, psychic readings, tarot, numerology and the occult, and every "
         "one of them is simple to use, fun and full of useful information.\n"
         "Take a look at the whole %1 "
         "family of programs today, and if you like what you find, share them with your friends "
         "and family so that they can enjoy them as well. Most of our programs are free to "
         "download and try, and new titles join the collection regularly, so do come back often "
         "to see what is new.");

const QColor kFrameColor(0, 0, 128);
const QColor kCheckColor(0, 0, 192);
const QColor kGoToHomeColor(255, 255, 0);

// The window's own font, which its buttons and fields use.
QFont WindowFont() {
    return UiFont(8.25, false, false, FontFace::MsSansSerif);
}

QGroupBox* MakeFrame(const char* name, const QString& caption, const QRect& rect, QWidget* parent) {
    auto* frame = Named(new QGroupBox(caption, parent), name);
    frame->setGeometry(rect);
    frame->setFont(UiFont(9.75, true));
    SetColors(frame, kFrameColor, Qt::white, true);
    return frame;
}

QLineEdit* MakeField(const char* name, ReferralField field, const MarkedText& accessibleName,
                     const QRect& rect, QWidget* parent) {
    auto* edit = Named(new QLineEdit(ReferralPlaceholder(field), parent), name);
    edit->setGeometry(rect);
    // The frame's caption font is not the field's.
    edit->setFont(WindowFont());
    edit->setAccessibleName(Translated(accessibleName));
    return edit;
}

constexpr ReferralField kAllFields[] = {
    ReferralField::SenderName, ReferralField::SenderEmail, ReferralField::ReferralMessage,
    ReferralField::RecipientName, ReferralField::RecipientEmail};

} // namespace

QString ExitPromoText(int index) {
    if (index < 0 || index >= kExitPromoCount)
        return QString();
    return WithMakerName(Translated(kPromoTexts[index]));
}

frmExitScreen::frmExitScreen(ExitScreenServices services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)) {
    setObjectName(QStringLiteral("frmExitScreen"));
    setWindowTitle(QLatin1String(kProductCaption));
    setWindowIcon(AppIcon());
    // Fixed single border: a close box, no minimise or maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips(11115), Twips(4725));
    setFont(WindowFont());
    SetColors(this, Qt::white, Qt::black, true);

    auto* Picture1 = Named(new QLabel(this), "Picture1");
    Picture1->setGeometry(TwipsRect(360, 120, 480, 480));
    Picture1->setPixmap(AppIcon().pixmap(Twips(480), Twips(480)));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* Label1 =
        MakeTextLabel("Label1", QLatin1String(kProductCaption), TwipsRect(1080, 180, 4605, 435),
                      LatinFont(18, false, FontFace::MsSansSerif), Qt::black, this);
    KeepLatinFont(Label1);
    Label1->setWordWrap(false);
    m_Label2 = MakeTextLabel("Label2", QString(), TwipsRect(120, 840, 6975, 1095),
                             UiFont(9.75, true), Qt::black, this);

    m_Check1 = Named(
        //: A check box that opens the maker's site; %1 is its host (www.velmora.example).
        new QCheckBox(Translated("frmExitScreen", "Take me to %1 now").arg(HomeSiteHost()), this),
        "Check1");
    m_Check1->setGeometry(TwipsRect(30, 2040, 7185, 555));
    m_Check1->setFont(UiFont(14.25));
    m_Check1->setCursor(Qt::PointingHandCursor);
    SetColors(m_Check1, Qt::white, kCheckColor, false);

    //: A button: ends the program.
    auto* cmdClose = MakeButton("cmdClose", Translated("frmExitScreen", "E&xit"), WindowFont(),
                                TwipsRect(6000, 2760, 1245, 375), this);

    //: A frame's caption: the maker's other programs to download; %1 is the maker's name.
    auto* Frame6 = MakeFrame("Frame6", WithMakerName(Translated("frmExitScreen", "Download %1")),
                             TwipsRect(7320, 120, 3735, 4575), this);
    MakeTextLabel("Label3", WithMakerName(Translated(kOtherPrograms)),
                  TwipsRect(120, 360, 3495, 3855), UiFont(9), Qt::white, Frame6);
    auto* lblGoToHome = Named(
        //: A link to the maker's programs; %1 is the maker's name (Velmora).
        new LinkLabel(WithMakerName(Translated("frmExitScreen", "Click Here To Visit %1")), Frame6),
        "lblGoToHome");
    lblGoToHome->setGeometry(TwipsRect(75, 4250, 3585, 210));
    lblGoToHome->setFont(UiFont(9, true, true));
    KeepWholeLine(lblGoToHome);
    // Announced by the words it shows, so speech input finds it by them.
    lblGoToHome->setAccessibleDescription(
        //: Read out for the link above; %1 is the maker's name (Velmora).
        WithMakerName(Translated("frmExitScreen", "Opens the page of the %1 programs")));
    // A side offer after the form: last in the tab round, still reachable by keyboard.
    lblGoToHome->setFocusPolicy(Qt::TabFocus);
    SetColors(lblGoToHome, kFrameColor, kGoToHomeColor, false);

    //: A frame's caption: a form that tells a friend about the program.
    auto* Frame2 = MakeFrame("Frame2", Translated("frmExitScreen", "Refer A Friend"),
                             TwipsRect(120, 3240, 7065, 1455), this);
    m_txtName =
        MakeField("txtName", ReferralField::SenderName,
                  //: Read out for the box of one's own name.
                  Mark("frmExitScreen", "Your name"), TwipsRect(85, 360, 3375, 285), Frame2);
    m_txtEmail = MakeField("txtEmail", ReferralField::SenderEmail,
                           //: Read out for the box of one's own e-mail address.
                           Mark("frmExitScreen", "Your e-mail address"),
                           TwipsRect(3600, 360, 3375, 285), Frame2);
    m_txtFriendName =
        MakeField("txtFriendName", ReferralField::RecipientName,
                  //: Read out for the box of the friend's name.
                  Mark("frmExitScreen", "Friend's name"), TwipsRect(85, 720, 3375, 285), Frame2);
    m_txtFriendEmail = MakeField("txtFriendEmail", ReferralField::RecipientEmail,
                                 //: Read out for the box of the friend's e-mail address.
                                 Mark("frmExitScreen", "Friend's e-mail address"),
                                 TwipsRect(3600, 720, 3375, 285), Frame2);
    //: A button: sends the form that tells a friend about the program.
    auto* cmdSubmit = MakeButton("cmdSubmit", Translated("frmExitScreen", "Refer A Friend &Now"),
                                 8.25, TwipsRect(1920, 1080, 3375, 285), Frame2);
    // Below the frame's visible part: never seen, yet still checked and sent.
    // Keyboard focus never reaches it and it takes no typing, so nothing is
    // typed there unseen; its first text is what goes out.
    m_txtMessage = Named(new QPlainTextEdit(Frame2), "txtMessage");
    m_txtMessage->setReadOnly(true);
    m_txtMessage->setFocusPolicy(Qt::NoFocus);
    m_txtMessage->setGeometry(TwipsRect(4800, 3600, 1815, 495));
    m_txtMessage->setFont(WindowFont());
    m_txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    //: Read out for the box of the message sent to the friend.
    m_txtMessage->setAccessibleName(Translated("frmExitScreen", "Your message"));
    SetFieldText(ReferralField::ReferralMessage,
                 ReferralPlaceholder(ReferralField::ReferralMessage) + QLatin1String("\r\n"));

    for (const ReferralField field : kAllFields)
        FieldWidget(field)->installEventFilter(this);

    setTabOrder(cmdClose, m_Check1);
    setTabOrder(m_Check1, m_txtName);
    setTabOrder(m_txtName, cmdSubmit);
    setTabOrder(cmdSubmit, m_txtEmail);
    setTabOrder(m_txtEmail, m_txtFriendEmail);
    setTabOrder(m_txtFriendEmail, m_txtFriendName);
    setTabOrder(m_txtFriendName, lblGoToHome);
    cmdClose->setFocus();

    connect(m_Check1, &QCheckBox::clicked, this, &frmExitScreen::Check1_Click);
    connect(lblGoToHome, &LinkLabel::clicked, this, &frmExitScreen::lblGoToHome_Click);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmExitScreen::cmdSubmit_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmExitScreen::cmdClose_Click);

    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    Form_Load();
}

void frmExitScreen::Form_Load() {
    float r = m_services.random.NextUnit();
    // A draw outside [0, 1) from a faulty source still lands on a text.
    if (!(r >= 0.0f && r < 1.0f))
        r = 0.0f;
    // Single precision throughout: r * 4 stays below 4 for every float r below 1.
    const int k = int(std::floor(r * 4.0f));
    m_Label2->setText(ExitPromoText(k));
}

void frmExitScreen::ShowModeless() {
    m_services.placement.ShowOnTopWithoutActivating(*this);
}

void frmExitScreen::Check1_Click() {
    // The box never stays ticked: each tick opens the page once.
    if (!m_Check1->isChecked())
        return;
    m_Check1->setChecked(false);
    m_services.web.OpenHomePage();
}

void frmExitScreen::lblGoToHome_Click() {
    m_services.web.OpenSoftwareSite();
}

void frmExitScreen::cmdSubmit_Click() {
    const ReferralRequest request = MakeReferralRequest(
        FieldText(ReferralField::SenderName), FieldText(ReferralField::SenderEmail),
        FieldText(ReferralField::ReferralMessage), FieldText(ReferralField::RecipientName),
        FieldText(ReferralField::RecipientEmail));
    QString refusal = CheckReferralEmails(request);
    if (refusal.isEmpty())
        refusal = ReferAFriend(request, m_services.web);
    if (!refusal.isEmpty())
        m_services.messages.Error(this, refusal);
}

void frmExitScreen::cmdClose_Click() {
    // Closing runs the unload step, which ends the program.
    close();
}

void frmExitScreen::txtEmail_KeyPress(int& keyAscii) {
    RefuseSpace(keyAscii, m_txtEmail);
}

void frmExitScreen::txtFriendEmail_KeyPress(int& keyAscii) {
    RefuseSpace(keyAscii, m_txtFriendEmail);
}

void frmExitScreen::RefuseSpace(int& keyAscii, QWidget* field) {
    if (keyAscii != ' ')
        return;
    m_services.messages.Error(this,
                              Translated("frmExitScreen", "Email Address Cannot Contain Space"));
    keyAscii = 0;
    field->setFocus();
}

void frmExitScreen::txtName_GotFocus() {
    Field_GotFocus(ReferralField::SenderName);
}
void frmExitScreen::txtEmail_GotFocus() {
    Field_GotFocus(ReferralField::SenderEmail);
}
void frmExitScreen::txtFriendName_GotFocus() {
    Field_GotFocus(ReferralField::RecipientName);
}
void frmExitScreen::txtFriendEmail_GotFocus() {
    Field_GotFocus(ReferralField::RecipientEmail);
}
void frmExitScreen::txtMessage_GotFocus() {
    Field_GotFocus(ReferralField::ReferralMessage);
}
void frmExitScreen::txtName_LostFocus() {
    Field_LostFocus(ReferralField::SenderName);
}
void frmExitScreen::txtEmail_LostFocus() {
    Field_LostFocus(ReferralField::SenderEmail);
}
void frmExitScreen::txtFriendName_LostFocus() {
    Field_LostFocus(ReferralField::RecipientName);
}
void frmExitScreen::txtFriendEmail_LostFocus() {
    Field_LostFocus(ReferralField::RecipientEmail);
}
void frmExitScreen::txtMessage_LostFocus() {
    Field_LostFocus(ReferralField::ReferralMessage);
}

void frmExitScreen::Field_GotFocus(ReferralField field) {
    if (TrimBlanks(FieldText(field)) == ReferralPlaceholder(field))
        SetFieldText(field, QString());
}

void frmExitScreen::Field_LostFocus(ReferralField field) {
    if (TrimBlanks(FieldText(field)).isEmpty())
        SetFieldText(field, ReferralPlaceholder(field));
}

QWidget* frmExitScreen::FieldWidget(ReferralField field) const {
    switch (field) {
    case ReferralField::SenderName:
        return m_txtName;
    case ReferralField::SenderEmail:
        return m_txtEmail;
    case ReferralField::ReferralMessage:
        return m_txtMessage;
    case ReferralField::RecipientName:
        return m_txtFriendName;
    case ReferralField::RecipientEmail:
        return m_txtFriendEmail;
    }
    return nullptr;
}

QString frmExitScreen::FieldText(ReferralField field) const {
    if (field == ReferralField::ReferralMessage) {
        // The message box keeps its lines the Windows way, ended by CR LF.
        return m_txtMessage->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    return static_cast<QLineEdit*>(FieldWidget(field))->text();
}

void frmExitScreen::SetFieldText(ReferralField field, const QString& text) {
    if (field == ReferralField::ReferralMessage)
        m_txtMessage->setPlainText(QString(text).remove(QLatin1Char('\r')));
    else
        static_cast<QLineEdit*>(FieldWidget(field))->setText(text);
}

namespace {

// The named focus handlers of each field.
struct FocusHandlers {
    ReferralField field;
    void (frmExitScreen::*got)();
    void (frmExitScreen::*lost)();
};

constexpr FocusHandlers kFocusHandlers[] = {
    {ReferralField::SenderName, &frmExitScreen::txtName_GotFocus,
     &frmExitScreen::txtName_LostFocus},
    {ReferralField::SenderEmail, &frmExitScreen::txtEmail_GotFocus,
     &frmExitScreen::txtEmail_LostFocus},
    {ReferralField::ReferralMessage, &frmExitScreen::txtMessage_GotFocus,
     &frmExitScreen::txtMessage_LostFocus},
    {ReferralField::RecipientName, &frmExitScreen::txtFriendName_GotFocus,
     &frmExitScreen::txtFriendName_LostFocus},
    {ReferralField::RecipientEmail, &frmExitScreen::txtFriendEmail_GotFocus,
     &frmExitScreen::txtFriendEmail_LostFocus},
};

const FocusHandlers& HandlersOf(ReferralField field) {
    for (const FocusHandlers& handlers : kFocusHandlers)
        if (handlers.field == field)
            return handlers;
    return kFocusHandlers[0];
}

} // namespace

bool frmExitScreen::eventFilter(QObject* watched, QEvent* event) {
    for (const ReferralField field : kAllFields) {
        if (watched != FieldWidget(field))
            continue;
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // Moving between windows or opening a menu leaves the focus
            // where it is inside this window.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                break;
            const FocusHandlers& handlers = HandlersOf(field);
            (this->*(event->type() == QEvent::FocusIn ? handlers.got : handlers.lost))();
            break;
        }
        case QEvent::KeyPress: {
            if (field != ReferralField::SenderEmail && field != ReferralField::RecipientEmail)
                break;
            const auto keyPress = [this, field](int& keyAscii) {
                if (field == ReferralField::SenderEmail)
                    txtEmail_KeyPress(keyAscii);
                else
                    txtFriendEmail_KeyPress(keyAscii);
            };
            if (KeyFilterRefuses(*static_cast<QKeyEvent*>(event), keyPress))
                return true;
            break;
        }
        default:
            break;
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmExitScreen::closeEvent(QCloseEvent* event) {
    // Form_Unload: ends the program once, however the screen was closed, and
    // never cancels the close.
    event->accept();
    if (m_ending)
        return;
    m_ending = true;
    if (m_services.endApplication)
        m_services.endApplication();
}
