// The windows in each language the program carries: the texts a person reads,
// the access keys, and whether every text fits the control the layout gives it.

#include "core/language.h"
#include "core/signfields.h"
#include "core/signprofile.h"
#include "tests/ui/harness.h"
#include "tests/ui/outreachharness.h"
#include "ui/applook.h"
#include "ui/controls.h"
#include "ui/frmReadingForTwo.h"
#include "ui/modTavrin.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QResource>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QtMath>

#include <memory>
#include <set>

namespace {

// Passes a caption through CaptionText before the check box and button checks measure it; the
// problem lines still quote the caption as set on the control.
QString Shown(const QString& caption) {
    return CaptionText(caption);
}

// What does not fit, as "name: text" lines; empty when everything fits.
class FitWalk {
public:
    // Checks each descendant widget of the window, at any depth, but not the window itself.
    // Problems pile up across calls, so one walk can cover several windows, and a window walked
    // twice reports its faults twice; everyTextFits removes those repeats at the end.
    void Window(QWidget* window) {
        for (QWidget* widget : window->findChildren<QWidget*>())
            Control(widget);
    }
    // One "objectName (text): why" line per fault found. Nothing here clears it.
    QStringList problems;

private:
    // The three-argument arg fills all placeholders in one pass, so a '%' inside a control's text
    // is not taken as a further placeholder.
    void Problem(const QWidget* widget, const QString& text, const QString& why) {
        problems << QStringLiteral("%1 (%2): %3").arg(widget->objectName(), text, why);
    }

    // A control reaching past its parent is cut off by it.
    void InsideParent(const QWidget* widget, const QString& text) {
        // geometry() is in the parent's coordinates and rect() starts at the parent's origin, so
        // this asks whether the whole control lies inside. For example, a parent 100 px wide
        // holding a label at x 90 that is 20 px wide reaches column 109 and is reported. A widget
        // with no parent is skipped.
        const QWidget* parent = widget->parentWidget();
        if (parent && !parent->rect().contains(widget->geometry()))
            Problem(widget, text, QStringLiteral("leaves its parent"));
    }

    // Sorts the widget by type, and the first cast that succeeds decides its check. Widgets of any
    // other type pass unchecked.
    void Control(QWidget* widget) {
        // Kept below its frame's visible part on purpose: never seen.
        if (widget->objectName() == QLatin1String("txtMessage"))
            return;
        // The brand offer behind the other is laid out when it comes to the
        // front; each is walked in its turn.
        if (widget->parentWidget()->objectName() == QLatin1String("fraFullBrand") &&
            widget->isHidden())
            return;
        // Labels get the wrap-aware checks in Label, including underlines and line height.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            Label(label);
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            const QFontMetrics fm(check->font());
            // The caption starts after the indicator and its spacing. For example, a 13 px
            // indicator, 6 px spacing and a 120 px caption need a box at least 139 px wide.
            const int indicator = check->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                  check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
            if (indicator + fm.horizontalAdvance(Shown(check->text())) > check->width())
                Problem(check, check->text(), QStringLiteral("wider than the box"));
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            const QFontMetrics fm(button->font());
            // Only the style's button margin on each side is added to the text; a caption exactly
            // as wide as the remaining space still passes.
            const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            if (fm.horizontalAdvance(Shown(button->text())) + margins > button->width())
                Problem(button, button->text(), QStringLiteral("wider than the button"));
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            const QFontMetrics fm(frame->font());
            // A fixed 16 px is added to the title's width before it is compared with the frame.
            if (fm.horizontalAdvance(frame->title()) + 16 > frame->width())
                Problem(frame, frame->title(), QStringLiteral("title wider than the frame"));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const QFontMetrics fm(edit->font());
            // Measures only the field's current text plus 8 px, so an empty field always passes.
            if (fm.horizontalAdvance(edit->text()) + 8 > edit->width())
                Problem(edit, edit->text(), QStringLiteral("wider than the field"));
        } else if (auto* tabs = qobject_cast<TabStrip*>(widget)) {
            const QFontMetrics fm(tabs->font());
            // Each caption is measured against its own tab's rectangle, with 4 px to spare, not
            // against the whole strip.
            for (int i = 0; i < tabs->Count(); ++i) {
                if (fm.horizontalAdvance(tabs->Caption(i)) + 4 > tabs->TabRect(i).width())
                    Problem(tabs, tabs->Caption(i), QStringLiteral("wider than its tab"));
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            const QList<QAction*> items = bar->actions();
            // Only the last item is checked, since items run left to right. right() is the last
            // pixel column and so is inclusive: with a bar 400 px wide, an item whose right() is
            // 400 is reported. A bar with no items is skipped.
            if (!items.isEmpty() && bar->actionGeometry(items.last()).right() >= bar->width())
                Problem(bar, items.last()->text(), QStringLiteral("past the window's edge"));
        }
    }

    // A link shows each line's underline: as many bands of rows of unbroken
    // ink, at least nearly as wide as its narrowest line, as it has lines.
    void Underlines(QLabel* label) {
        // Lays the text out again with the label's font and wrap setting, only to learn how many
        // lines it draws and how wide the narrowest one is.
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A wrapping label breaks at its contents width, as the drawn label does.
            if (label->wordWrap())
                line.setLineWidth(label->contentsRect().width());
        }
        layout.endLayout();
        const int lines = layout.lineCount();
        // Starts at the label's width so that the loop can only lower it to the narrowest natural
        // line.
        qreal narrowest = label->width();
        for (int i = 0; i < lines; ++i)
            narrowest = qMin(narrowest, layout.lineAt(i).naturalTextWidth());
        // The image is filled with the label's own background colour, so any pixel of another
        // colour after rendering counts as ink.
        const QRgb ground = label->palette().color(label->backgroundRole()).rgb();
        QImage image(label->size(), QImage::Format_RGB32);
        image.fill(ground);
        // DrawChildren without DrawWindowBackground draws the label's contents onto the filled
        // ground.
        label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int bands = 0;
        bool inBand = false;
        // For each pixel row, finds the longest run of ink pixels. A row whose run reaches 90% of
        // the narrowest line counts as underline, and each new band begins where such a row
        // follows one that is not.
        for (int y = 0; y < image.height(); ++y) {
            int run = 0;
            int longest = 0;
            for (int x = 0; x < image.width(); ++x) {
                run = image.pixel(x, y) == ground ? 0 : run + 1;
                longest = qMax(longest, run);
            }
            // For example, with two lines whose narrowest is 80 px the threshold is 72 px. An
            // underline row 78 px long counts, while letter strokes, broken by gaps, fall short.
            const bool underline = longest >= narrowest * 0.9;
            // Adjacent underline rows form one band, so a thick underline several rows high is
            // counted once.
            bands += underline && !inBand ? 1 : 0;
            inBand = underline;
        }
        // Fewer bands than laid-out lines means at least one line is drawn without its underline.
        if (bands < lines)
            Problem(label, label->text().left(40),
                    QStringLiteral("%1 of %2 underlines seen").arg(bands).arg(lines));
    }

    // A label may grow for a script whose lines are taller, but its text
    // keeps to as many lines as its place was laid out for: a further line
    // would reach into whatever lies below.
    void GrownForTallerLinesOnly(QLabel* label) {
        // Only labels that carry this property take part; all others return at once.
        const QVariant laidOut = label->property(kLaidOutHeight);
        if (!laidOut.isValid())
            return;
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(label->contentsRect().width());
        layout.endLayout();
        // An empty layout has no first line to take a height from.
        if (layout.lineCount() == 0)
            return;
        const int held = qMax(1, qRound(laidOut.toInt() / layout.lineAt(0).height()));
        if (layout.lineCount() > held)
            Problem(label, label->text().left(40),
                    QStringLiteral("%1 lines where its place holds %2")
                        .arg(layout.lineCount())
                        .arg(held));
    }

    void Label(QLabel* label) {
        const QString text = label->text();
        // Rich text and empty labels are skipped. Only plain text is measured here.
        if (text.isEmpty() || label->textFormat() != Qt::PlainText)
            return;
        // An underlined font marks a link, which must show a line under each of its lines.
        if (label->font().underline())
            Underlines(label);
        const QRect box = label->contentsRect();
        if (label->wordWrap()) {
            // heightForWidth gives the height the wrapped text needs at the label's current width,
            // and that is compared with the height it was given.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                Problem(label, text.left(40),
                        QStringLiteral("needs %1 px of %2").arg(needed).arg(label->height()));
            // Runs even when the height fits, because a label that has been grown can still hold
            // more lines than its place allows.
            GrownForTallerLinesOnly(label);
            // One word longer than the line is cut at the side, not wrapped.
            const QFontMetrics fm(label->font());
            // A word longer than the line cannot be broken by word wrap, so each word split on
            // spaces is measured alone.
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (fm.horizontalAdvance(word) > box.width())
                    Problem(label, word, QStringLiteral("word wider than its box"));
            }
        } else {
            const QFontMetrics fm(label->font());
            // A label that does not wrap must fit its text on one line within the contents width.
            if (fm.horizontalAdvance(text) > box.width())
                Problem(label, text.left(40), QStringLiteral("wider than the label"));
            // The line as drawn, in whatever fonts its script falls back to.
            QTextLayout layout(text, label->font());
            // A single line with no width set, used only for its height, which includes any
            // fallback font the script needs.
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            // qCeil rounds up the fractional line height, so a 13.2 px line is taken as 14 px and
            // is reported in a 13 px box.
            if (line.isValid() && qCeil(line.height()) > box.height())
                Problem(label, text.left(40),
                        QStringLiteral("line %1 px high in %2")
                            .arg(qCeil(line.height()))
                            .arg(box.height()));
            // Only one-line labels are checked against their parent's edges.
            InsideParent(label, text.left(40));
        }
    }
};

// Access keys of a group of captions; the ones that repeat.
QStringList RepeatedKeys(const QStringList& captions) {
    // Holds each access key as one combined key-and-modifier number.
    std::set<int> seen;
    QStringList repeated;
    for (const QString& caption : captions) {
        // mnemonic gives the Alt combination for the letter after '&'. A caption with none, such
        // as a separator's empty text, is skipped.
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (key.isEmpty())
            continue;
        // insert fails for a key already seen, so only the second and later captions using a key
        // are listed. For example, "&File" followed by "&Format" lists "&Format" alone.
        if (!seen.insert(key[0].toCombined()).second)
            repeated << caption;
    }
    return repeated;
}

// Every text the windows show or tell a screen reader, by the control's name.
QMap<QString, QString> ShownTexts(const QList<QWidget*>& windows) {
    // The map is keyed "window/object" plus a suffix for tab, tip, name and title texts. Objects
    // sharing a name in one window share a key, and the later text replaces the earlier.
    QMap<QString, QString> texts;
    const auto add = [&texts](const QString& key, const QString& text) {
        if (!text.isEmpty())
            texts.insert(key, text);
    };
    for (QWidget* window : windows) {
        QList<QObject*> objects = window->findChildren<QObject*>();
        // The window itself is added first, so its own title and tips are collected too.
        objects.prepend(window);
        for (QObject* object : objects) {
            const QString key = window->objectName() + QLatin1Char('/') + object->objectName();
            // Languages' own names read the same in every language.
            if (object->objectName().isEmpty() ||
                object->objectName().startsWith(QLatin1String("mnuLanguage_")))
                continue;
            // The else-if chain takes one main text per object, chosen by its first matching type.
            if (auto* label = qobject_cast<QLabel*>(object))
                add(key, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(object))
                add(key, button->text());
            else if (auto* frame = qobject_cast<QGroupBox*>(object))
                add(key, frame->title());
            else if (auto* menu = qobject_cast<QMenu*>(object))
                add(key, menu->title());
            else if (auto* action = qobject_cast<QAction*>(object))
                add(key, action->text());
            // Kept outside the chain, so a tab strip's captions are collected in any case, one key
            // per tab index.
            if (auto* tabs = qobject_cast<TabStrip*>(object))
                for (int i = 0; i < tabs->Count(); ++i)
                    add(key + QString::number(i), tabs->Caption(i));
            // Every widget also gives its tooltip, accessible name and window title, and add drops
            // the empty ones.
            if (auto* widget = qobject_cast<QWidget*>(object)) {
                add(key + QStringLiteral(":tip"), widget->toolTip());
                add(key + QStringLiteral(":name"), widget->accessibleName());
                add(key + QStringLiteral(":title"), widget->windowTitle());
            }
        }
    }
    return texts;
}

// An English word of a text, after what stays the same in every language:
// names, web addresses, the product's version.
bool HasEnglishWord(QString text) {
    // Names, web addresses, versions and "PDF" are cut out first, because they read the same in
    // every language.
    static const QRegularExpression kept(QStringLiteral(
        "Tavrin|Velmora|\\S*www\\.\\S*|\\S*https?://\\S*|v\\d[\\d.]*|\\bPDF\\b|Asha|Ravi"));
    // Three or more ASCII letters in a row count as an English word. For example, "Tavrin के
    // परिणाम" loses "Tavrin" and passes, and the "F" of "(&F)" is too short to count, but "Tavrin
    // Results" still keeps "Results" and is caught.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    // text was taken by value, so remove only changes this copy.
    return word.match(text.remove(kept)).hasMatch();
}

// Collects one text per action, separators included, in the menu's order.
QStringList ActionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->text();
    return texts;
}

} // namespace

// Each test builds its windows in a language chosen through ChooseLanguage. cleanup switches back
// to English so that the next test starts from the same state.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    // As the program does, the application's font follows each choice.
    void cleanup() { ChooseLanguage(QStringLiteral("en")); }

    void textsInTheLanguage_data();
    void textsInTheLanguage();
    void everyTextFits_data();
    void everyTextFits();
    void accessKeysStayUnique_data();
    void accessKeysStayUnique();
    void englishIsTheSourceText();
    void noEnglishLeftAfterALiveChange_data();
    void noEnglishLeftAfterALiveChange();
    void translationsAreStoredAsTheyAre();
};

void TestLanguages::textsInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("noName");
    QTest::addColumn<QString>("vedicCaption");
    QTest::addColumn<QString>("vedicName");
    QTest::addColumn<QString>("signName");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("printButton");

    // The English row is the program's own wording. The trailing space of the calculate caption is
    // part of it, since the comparisons are exact.
    QTest::newRow("English") << "en"
                             << "&Get My Palmistry Ascendant "
                             << "&Open Previously Saved Reading"
                             << "&File"
                             << "Please Enter Your Name"
                             << "Vedic Name"
                             << "Makara"
                             << "Capricorn"
                             << "&Yes"
                             << "&Print";
    // The rows in other scripts keep the English access letter in parentheses after the text, and
    // the sign's own name is written in that script.
    QTest::newRow("Hindi") << "hi"
                           << "हस्तरेखा से मेरा लग्न जानें (&G) "
                           << "पहले सहेजा गया फलादेश खोलें (&O)"
                           << "फ़ाइल (&F)"
                           << "कृपया अपना नाम दर्ज करें"
                           << "वैदिक नाम"
                           << "मकर"
                           << "कैप्रिकॉर्न"
                           << "हाँ (&Y)"
                           << "प्रिंट करें (&P)";
    // Spanish puts its access marks inside the words, so its letters differ from the English ones,
    // for example "&Calcular" where English has "&Get".
    QTest::newRow("Spanish") << "es"
                             << "&Calcular mi ascendente por quiromancia "
                             << "Abrir una &lectura guardada"
                             << "&Archivo"
                             << "Por favor, escribe tu nombre"
                             << "Nombre védico"
                             << "Makara"
                             << "Capricornio"
                             << "&Sí"
                             << "&Imprimir";
    QTest::newRow("Tamil") << "ta"
                           << "கைரேகைப்படி என் லக்னம் காண் (&G) "
                           << "முன்பு சேமித்த பலன்களைத் திற (&O)"
                           << "கோப்பு (&F)"
                           << "உங்கள் பெயரை உள்ளிடுங்கள்"
                           << "வேதப் பெயர்"
                           << "மகர"
                           << "கேப்ரிகார்ன்"
                           << "ஆம் (&Y)"
                           << "அச்சிடு (&P)";
    QTest::newRow("Telugu") << "te"
                            << "హస్తసాముద్రికంతో నా లగ్నం చూపండి (&G) "
                            << "మునుపు భద్రపరచిన ఫలితం తెరవండి (&O)"
                            << "ఫైలు (&F)"
                            << "దయచేసి మీ పేరు ఇవ్వండి"
                            << "వైదిక నామం"
                            << "మకర"
                            << "కాప్రికార్న్"
                            << "అవును (&Y)"
                            << "ముద్రించండి (&P)";
    QTest::newRow("Bengali") << "bn"
                             << "হস্তরেখা থেকে আমার লগ্ন জানুন (&G) "
                             << "আগে সংরক্ষিত ফলাদেশ খুলুন (&O)"
                             << "ফাইল (&F)"
                             << "অনুগ্রহ করে আপনার নাম লিখুন"
                             << "বৈদিক নাম"
                             << "মকর"
                             << "ক্যাপ্রিকর্ন"
                             << "হ্যাঁ (&Y)"
                             << "মুদ্রণ করুন (&P)";
    QTest::newRow("Marathi") << "mr"
                             << "हस्तरेषा पाहून माझी लग्नराशी काढा (&G) "
                             << "पूर्वी साठवलेला फलादेश उघडा (&O)"
                             << "फाइल (&F)"
                             << "कृपया तुमचे नाव लिहा"
                             << "वैदिक नाव"
                             << "मकर"
                             << "कॅप्रिकॉर्न"
                             << "होय (&Y)"
                             << "छापा (&P)";
}

void TestLanguages::textsInTheLanguage() {
    QFETCH(QString, language);
    // The language is chosen before the harness is built, so the window is made in it rather than
    // changed to it.
    ChooseLanguage(language);
    QCOMPARE(Language::Code(), language);

    MainWindowHarness h;
    // A screen reader finds the buttons by the words they show.
    QFETCH(QString, calculate);
    QCOMPARE(h.button("cmdCalculate")->text(), calculate);
    // A screen reader finds it by those words, without the access key's mark.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(h.button("cmdCalculate"));
    QVERIFY(face);
    // Only the '&' is removed, so a caption such as "... (&G) " is expected to be read as "... (G)
    // ", trailing space included.
    QCOMPARE(face->text(QAccessible::Name), QString(calculate).remove(QLatin1Char('&')));
    QFETCH(QString, open);
    QCOMPARE(h.button("cmdOpen")->text(), open);
    QFETCH(QString, fileMenu);
    QCOMPARE(h.child<QMenu>(QStringLiteral("mnuFile"))->title(), fileMenu);

    // Calculating without a name must show exactly one message, the request for a name in this
    // language.
    h.Calculate(QString(), 4);
    QFETCH(QString, noName);
    QCOMPARE(h.messages.shown.size(), std::size_t(1));
    QCOMPARE(h.messages.shown.front().text, noName);

    // With a name, result 0 holds the Vedic name and result 2 the sign name, both in this
    // language.
    h.Calculate(QStringLiteral("Asha Rao"), 4);
    QFETCH(QString, vedicCaption);
    QFETCH(QString, vedicName);
    QFETCH(QString, signName);
    QCOMPARE(h.lblLabels(26)->text(), vedicCaption);
    QCOMPARE(h.Result(0), vedicName);
    QCOMPARE(h.Result(2), signName);

    // Qt's own texts follow: a message box's standard buttons.
    QFETCH(QString, yes);
    // Qt's own standard button text under its own context, which shows that Qt's translations are
    // loaded for the language too.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    // ... and the print dialog's, which Qt's print support asks for.
    QFETCH(QString, printButton);
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "&Print"), printButton);
}

void TestLanguages::everyTextFits_data() {
    QTest::addColumn<QString>("language");
    // Chosen while the windows are open rather than before they are made.
    QTest::addColumn<bool>("live");
    // Every language the build carries, each as a start in it and as a
    // change to it in the open windows.
    QStringList codes = Language::Shipped();
    // English is not among the shipped translations, so it is added here, first.
    codes.prepend(QStringLiteral("en"));
    for (const QString& code : codes) {
        // Each language gives two rows: one for a start in it and one for a change to it while the
        // windows are open.
        QTest::addRow("%s", qPrintable(code)) << code << false;
        QTest::addRow("%s, live", qPrintable(code)) << code << true;
    }
}

// Selects the language, or, live, some other one first and this one once the
// main window and its dialog are open, as the Language menu does.
static void StartIn(const QString& language, bool live, MainWindowHarness*& made,
                    std::unique_ptr<MainWindowHarness>& owner) {
    // A live change first starts in some other language, Hindi when the target is English and
    // English otherwise, so that choosing the target really changes the texts.
    ChooseLanguage(live ? QString::fromLatin1(language == QLatin1String("en") ? "hi" : "en")
                        : language);
    // owner keeps the harness alive for the caller, while made is the pointer the test uses.
    owner = std::make_unique<MainWindowHarness>();
    made = owner.get();
    if (!live)
        return;
    made->form.show();
    // Shows results and opens the reading for two before the change, so both already exist when
    // the language switches.
    made->Calculate(QStringLiteral("Asha"), 0);
    made->action("mnuReadingForTwo")->trigger();
    made->modal->hide();
    ChooseLanguage(language);
    // The windows retranslate on LanguageChange events. Delivering the posted ones now means the
    // checks see the new texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void TestLanguages::everyTextFits() {
    QFETCH(QString, language);
    QFETCH(bool, live);
    FitWalk walk;

    MainWindowHarness* made = nullptr;
    std::unique_ptr<MainWindowHarness> owner;
    StartIn(language, live, made, owner);
    QCOMPARE(Language::Code(), language);
    MainWindowHarness& h = *made;
    h.form.show();
    // The main window is walked once as built and once with the co-brand offer in front, so each
    // brand offer is checked while it is shown.
    walk.Window(&h.form);
    h.form.BringOfferToFront(frmMain::BrandOffer::CoBrand);
    walk.Window(&h.form);
    // Every sign's values, page by page.
    for (int count = 0; count <= kLargestLineCount; ++count) {
        // Counts 0 through kLargestLineCount, inclusive, give every sign's values on the results
        // frame.
        h.Calculate(QStringLiteral("Asha"), count);
        walk.Window(h.Frame2());
    }

    // The reading for two with every sign's love text in each column.
    h.action("mnuReadingForTwo")->trigger();
    auto* forTwo = qobject_cast<frmReadingForTwo*>(h.modal);
    QVERIFY(forTwo);
    for (int count = 0; count <= kLargestLineCount; ++count) {
        forTwo->findChild<QLineEdit*>(QStringLiteral("txtName_0"))->setText(QStringLiteral("Asha"));
        forTwo->findChild<QLineEdit*>(QStringLiteral("txtName_1"))->setText(QStringLiteral("Ravi"));
        // The two columns get mirrored counts. With a largest count of 11, for example, count 3
        // pairs with 8, so each column still sees every count once.
        forTwo->findChild<QComboBox*>(QStringLiteral("cboLines_0"))->setCurrentIndex(count);
        forTwo->findChild<QComboBox*>(QStringLiteral("cboLines_1"))
            ->setCurrentIndex(kLargestLineCount - count);
        forTwo->cmdRead_Click();
        walk.Window(forTwo);
    }

    AboutHarness about;
    about.box.show();
    walk.Window(&about.box);

    // Each of the exit screen's promotions in turn.
    for (int promo = 0; promo < kExitPromoCount; ++promo) {
        // Each promo index gives a fraction just above promo divided by kExitPromoCount, for
        // example 0.01 for the first, to choose each promotion in turn.
        ExitHarness exit(float(promo) / kExitPromoCount + 0.01f);
        exit.screen->ShowModeless();
        walk.Window(exit.screen.get());
    }

    // Walking the same window more than once reports its faults again, so duplicates are removed
    // before the single failure message is built.
    walk.problems.removeDuplicates();
    if (!walk.problems.isEmpty())
        QFAIL(qPrintable(walk.problems.join(QLatin1Char('\n'))));
}

void TestLanguages::accessKeysStayUnique_data() {
    // Uses the same rows: every language, both at start and as a live change.
    everyTextFits_data();
}

void TestLanguages::accessKeysStayUnique() {
    QFETCH(QString, language);
    QFETCH(bool, live);

    MainWindowHarness* made = nullptr;
    std::unique_ptr<MainWindowHarness> owner;
    StartIn(language, live, made, owner);
    QCOMPARE(Language::Code(), language);
    MainWindowHarness& h = *made;
    QMenuBar* bar = h.form.findChild<QMenuBar*>();
    const QStringList barTitles = ActionTexts(bar->actions());
    // Within each menu the entries must not share an access key.
    for (const QMenu* menu : h.form.findChildren<QMenu*>())
        QVERIFY2(RepeatedKeys(ActionTexts(menu->actions())).isEmpty(), qPrintable(menu->title()));
    // Each panel's buttons share the window with the menu bar.
    QVERIFY(RepeatedKeys(barTitles +
                         QStringList{h.button("cmdOpen")->text(), h.button("cmdCalculate")->text()})
                .isEmpty());
    // The saved-reading panel's buttons are checked together with the menu bar titles, just as the
    // start panel's are above.
    QVERIFY(RepeatedKeys(barTitles +
                         QStringList{h.button("cmdSave")->text(), h.button("cmdBack")->text()})
                .isEmpty());

    h.action("mnuReadingForTwo")->trigger();
    QStringList forTwoCaptions;
    for (const QPushButton* button : h.modal->findChildren<QPushButton*>())
        forTwoCaptions << button->text();
    // The dialog must show four push buttons, so the check below cannot pass on an empty list.
    QCOMPARE(forTwoCaptions.size(), 4);
    QVERIFY(RepeatedKeys(forTwoCaptions).isEmpty());

    ExitHarness exit;
    QStringList exitCaptions;
    for (const QPushButton* button : exit.screen->findChildren<QPushButton*>())
        exitCaptions << button->text();
    QVERIFY(RepeatedKeys(exitCaptions).isEmpty());
}

// "fr" is not carried and "" is empty, yet both, like "en", must leave English in use with the
// program's own texts.
void TestLanguages::englishIsTheSourceText() {
    // An unknown language, and English itself, load nothing: the texts are the
    // program's own, byte for byte.
    for (const char* code : {"fr", "en", ""}) {
        Language::Select(QString::fromLatin1(code));
        QCOMPARE(Language::Code(), QStringLiteral("en"));
        QCOMPARE(FieldCaption(8), QStringLiteral("Barren / Fruitful"));
        // A field value holding '&' shows that the text is kept exactly as written.
        QCOMPARE(FieldValue(*GetSignProfile(4), 12), QStringLiteral("Heart & Stomach"));
    }
}

void TestLanguages::noEnglishLeftAfterALiveChange_data() {
    QTest::addColumn<QString>("language");
    // The languages of other scripts, where an English word is plainly a
    // text the change missed.
    for (const QString& code : Language::Shipped())
        if (code != QLatin1String("es"))
            QTest::addRow("%s", qPrintable(code)) << code;
}

// Builds everything in English, records its texts, switches language live, and then lists any text
// that still contains an English word.
void TestLanguages::noEnglishLeftAfterALiveChange() {
    QFETCH(QString, language);
    ChooseLanguage(QStringLiteral("en"));
    MainWindowHarness h;
    h.form.show();
    h.Calculate(QStringLiteral("Asha"), 4);
    h.action("mnuReadingForTwo")->trigger();
    auto* forTwo = qobject_cast<frmReadingForTwo*>(h.modal);
    QVERIFY(forTwo);
    forTwo->findChild<QLineEdit*>(QStringLiteral("txtName_0"))->setText(QStringLiteral("Asha"));
    forTwo->findChild<QLineEdit*>(QStringLiteral("txtName_1"))->setText(QStringLiteral("Ravi"));
    forTwo->cmdRead_Click();
    AboutHarness about;
    about.box.show();
    const QList<QWidget*> windows{&h.form, forTwo, &about.box};
    // The English snapshot is only used to show that enough texts were collected for the check to
    // mean something.
    const QMap<QString, QString> english = ShownTexts(windows);

    ChooseLanguage(language);
    // Delivers the queued LanguageChange events so that the second snapshot sees the retranslated
    // windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QMap<QString, QString> shown = ShownTexts(windows);
    QStringList left;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        if (HasEnglishWord(it.value()))
            left << it.key() + QStringLiteral(": ") + it.value();
    // Each leftover is listed as its key and text, so a failure names the control that kept
    // English.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    // And something was there to change.
    QVERIFY(english.size() > 100);
}

void TestLanguages::translationsAreStoredAsTheyAre() {
    // A start reads its language in place, with nothing to decompress first.
    const QStringList codes = Language::Shipped() << QStringLiteral("en");
    for (const QString& code : codes) {
        // Each language's translation must be built into the program's resources under this name,
        // English included.
        const QResource translation(QStringLiteral(":/i18n/tavrin_%1.qm").arg(code));
        QVERIFY2(translation.isValid(), qPrintable(code));
        // Checks that the translation is stored without compression in the resources.
        QCOMPARE(translation.compressionAlgorithm(), QResource::NoCompression);
    }
}

// QTEST_MAIN creates the application and runs every private slot of the class in order.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
