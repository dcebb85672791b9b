#include "ui/frmAbout.h"

#include "core/language.h"
#include "core/product.h"
#include "ui/applook.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/linklabel.h"
#include "ui/twips.h"

#include "web/weblinks.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

//: The about box's description. %1 is the maker's name, after the copyright sign.
constexpr MarkedText kDescription = Mark(
    "frmAbout",
    "Tavrin calculates your ascendant based on the lines on your Mercury fingers. This method "
    "is based on Indian Palmistry or Hasta Rekha. This software gives you different attributes "
    "that represent your personality. \u00A9\u00A0%1. All rights reserved.");
//: An offer in the about box, followed by a link to its details.
constexpr MarkedText kFullBrandOffer =
    Mark("frmAbout",
         "Home Business Opportunity. Start your own Internet business and make money online. Get "
         "this software fully branded for your website.");

const QColor kDescriptionColor(255, 255, 192);
const QColor kOfferColor(255, 255, 0);
const QColor kLinkColor(0, 255, 255);
const QColor kLineColor(Qt::white);
// The separator is drawn two pixels thick whatever the twips scale.
constexpr int kLinePixels = 2;

// Where a link lies, laid out afresh for its text: a taller script grows it.
const QRect kHomePageRect = TwipsRect(2835, 1365, 4050, 195);
const QRect kCobrandRect = TwipsRect(4530, 2535, 2355, 195);

// A link is announced by the words it shows; what it opens is its description.
void SetLinkText(LinkLabel* link, const QRect& rect, const QString& text,
                 const QString& description) {
    link->setGeometry(rect);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setText(text);
    KeepWholeLine(link);
    link->setAccessibleDescription(description);
}

LinkLabel* MakeLink(const char* name, QWidget* parent) {
    auto* link = Named(new LinkLabel(QString(), parent), name);
    link->setFont(UiFont(8.25, false, true));
    // Reached with Tab after OK, pressed with Space or Enter.
    link->setFocusPolicy(Qt::TabFocus);
    SetColors(link, Theme::Window(), kLinkColor, false);
    return link;
}

} // namespace

frmAbout::frmAbout(WebLinks& web, QWidget* parent) : QDialog(parent), m_web(web) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QLatin1String(kProductCaption));
    setWindowIcon(AppIcon());
    // Fixed dialog border: a close box, no minimise or maximise, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips(6960), Twips(3510));
    setFont(UiFont(8.25));
    SetColors(this, Theme::Window(), Theme::Text(), true);

    auto* picIcon = Named(new QLabel(this), "picIcon");
    picIcon->setGeometry(TwipsRect(120, 120, 480, 480));
    picIcon->setPixmap(AppIcon().pixmap(Twips(480), Twips(480)));
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    KeepLatinFont(MakeTextLabel("Label2", QLatin1String(kProductCaption),
                                TwipsRect(720, 120, 4725, 345), LatinFont(14.25, true),
                                Theme::Text(), this));
    m_description = MakeTextLabel("Label1", QString(), TwipsRect(720, 510, 6165, 855), UiFont(8.25),
                                  kDescriptionColor, this);
    auto* lblHomePage = m_homePage = MakeLink("lblHomePage", this);
    m_offer = MakeTextLabel("Label3", QString(), TwipsRect(120, 1920, 6765, 615),
                            UiFont(8.25, true), kOfferColor, this);
    auto* lblCobrand = m_cobrand = MakeLink("lblCobrand", this);

    auto* Line2 = Named(new QFrame(this), "Line2");
    Line2->setGeometry(QRect(TwipsPoint(0, 3000), QSize(Twips(7320), kLinePixels)));
    Line2->setFrameShape(QFrame::NoFrame);
    SetColors(Line2, kLineColor, kLineColor, true);

    m_cmdOK = MakeButton("cmdOK", QString(), 8.25, TwipsRect(5625, 3120, 1260, 345), this);
    RetranslateUi();
    QPushButton* cmdOK = m_cmdOK;
    cmdOK->setDefault(true);

    setTabOrder(cmdOK, lblHomePage);
    setTabOrder(lblHomePage, lblCobrand);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(lblHomePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    connect(lblCobrand, &LinkLabel::clicked, this, &frmAbout::lblCobrand_Click);

    // Centred on the screen, not on the window that opened it.
    const QScreen* screen = parent ? parent->screen() : this->screen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

void frmAbout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void frmAbout::RetranslateUi() {
    m_description->setText(WithMakerName(Translated(kDescription)));
    SetLinkText(m_homePage, kHomePageRect,
                //: A link; %1 is the maker's web address (http://www.velmora.example).
                Translated("frmAbout", "Click here to visit %1").arg(HomeSiteAddress()),
                //: Read out for the link above; %1 is the maker's name (Velmora).
                WithMakerName(Translated("frmAbout", "Opens the %1 home page")));
    m_offer->setText(Translated(kFullBrandOffer));
    SetLinkText(m_cobrand, kCobrandRect,
                //: A link after the offer: opens the offer's details in the web browser.
                Translated("frmAbout", "Click here for more details."),
                //: Read out for the link above.
                Translated("frmAbout", "Opens the offer of a fully branded copy"));
    //: The button that closes the about box.
    m_cmdOK->setText(Translated("frmAbout", "OK"));
}

void frmAbout::cmdOK_Click() {
    accept();
}

void frmAbout::lblHomePage_Click() {
    m_web.OpenHomePage();
}

void frmAbout::lblCobrand_Click() {
    m_web.OpenFullBrandPage();
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // OK is the cancel button too: Esc presses it rather than rejecting.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowAboutBox(QWidget* parent, WebLinks& web) {
    frmAbout box(web, parent);
    box.exec();
}
