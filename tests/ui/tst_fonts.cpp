#include "tests/ui/harness.h"
#include "ui/applook.h"
#include "ui/twips.h"

#include "core/signfields.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

// The fixed layouts hold with the font the program draws with (DejaVu Sans,
// which its package brings, where Verdana is missing): every caption and
// one-line value fits its box.
class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void faces_data();
    void faces();
    void buttons_data();
    void buttons();
    void captions_data();
    void captions();
    void oneLineValues_data();
    void oneLineValues();

private:
    std::unique_ptr<QStyle> m_fusion;
};

namespace {

// Value labels sit at left 2760 on pages 0 and 6, at 210 elsewhere; a page is
// 6100 wide, and the sign picture starts right after it.
constexpr int kPageWidth = 6100;
constexpr int kCaptionLeft = 210;
constexpr int kValueLeft = 2760;

int TextWidth(const QFont& font, const QString& caption) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, caption).width();
}

} // namespace

void TestFonts::initTestCase() {
    m_fusion.reset(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(m_fusion);
}

void TestFonts::faces_data() {
    QTest::addColumn<FontFace>("face");
    QTest::addColumn<QString>("family");
    QTest::newRow("Verdana") << FontFace::Verdana << QStringLiteral("Verdana");
    QTest::newRow("MS Sans Serif") << FontFace::MsSansSerif << QStringLiteral("MS Sans Serif");
}

// A face is drawn by its own name where installed, else by its registered
// substitute DejaVu Sans, and the font engine really uses that family; the
// pixel size keeps 96 dots per inch whatever the screen says.
void TestFonts::faces() {
    QFETCH(FontFace, face);
    QFETCH(QString, family);
    UiFont(8.25, false, false, face); // registers the substitutes
    // Qt keeps substitutes in lower case; families match regardless of case.
    QCOMPARE(QFont::substitute(family).toLower(), QStringLiteral("dejavu sans"));
    const bool installed = QFontDatabase::families().contains(family);
    for (const auto& [points, pixels] : {std::pair{8.25, 11}, {9.0, 12}, {9.75, 13}, {18.0, 24}}) {
        const QFont font = UiFont(points, true, true, face);
        QCOMPARE(font.family().toLower(),
                 (installed ? family : QStringLiteral("DejaVu Sans")).toLower());
        QCOMPARE(QFontInfo(font).family().toLower(), font.family().toLower());
        QCOMPARE(font.pixelSize(), pixels);
        QVERIFY(font.bold());
        QVERIFY(font.underline());
    }
}

void TestFonts::buttons_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("boxWidth");
    QTest::newRow("cmdOpen") << QStringLiteral("&Open Previously Saved Reading") << 9.75 << 4455;
    QTest::newRow("cmdCalculate") << QStringLiteral("&Get My Palmistry Ascendant ") << 9.0 << 4455;
    QTest::newRow("cmdSave") << QStringLiteral("&Save") << 8.25 << 1000;
    QTest::newRow("cmdBack") << QStringLiteral("&Back") << 8.25 << 1000;
}

// A bold button caption fits inside the button's frame and margins.
void TestFonts::buttons() {
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(int, boxWidth);
    const int chrome = 2 * m_fusion->pixelMetric(QStyle::PM_ButtonMargin) +
                       2 * m_fusion->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int width = TextWidth(UiFont(points, true), caption) + chrome;
    QVERIFY2(width <= Twips(boxWidth),
             qPrintable(QStringLiteral("%1 px in %2 px").arg(width).arg(Twips(boxWidth))));
}

void TestFonts::captions_data() {
    QTest::addColumn<QString>("caption");
    // The captions as the window shows them.
    for (int field = 0; field < kSignFieldCount; ++field) {
        // Pages 0 and 6 put the value beside the caption.
        const SignField& facts = kSignFields[std::size_t(field)];
        if (facts.page != 0 && facts.page != 6)
            continue;
        QTest::newRow(facts.caption) << QString::fromLatin1(facts.caption);
    }
}

// A bold caption ends before its value column starts.
void TestFonts::captions() {
    QFETCH(QString, caption);
    const int width = TextWidth(UiFont(8.25, true), caption);
    const int room = Twips(kValueLeft) - Twips(kCaptionLeft);
    QVERIFY2(width < room, qPrintable(QStringLiteral("%1 px in %2 px").arg(width).arg(room)));
}

void TestFonts::oneLineValues_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("left");
    for (int field = 0; field < kSignFieldCount; ++field) {
        const int page = kSignFields[std::size_t(field)].page;
        int left = kCaptionLeft;
        if (page == 0 || page == 6)
            left = kValueLeft;
        // Physique and the two compatibility lists are the one-line values
        // on the other pages; the rest there wrap in boxes.
        else if (field != 13 && field != 18 && field != 19)
            continue;
        QTest::addRow("field %d", field) << field << left;
    }
}

// The longest value of a one-line field, in every sign, stays on the page.
void TestFonts::oneLineValues() {
    QFETCH(int, field);
    QFETCH(int, left);
    // Only the Vedic name is bold.
    const QFontMetrics metrics(UiFont(8.25, field == 0));
    const int room = Twips(kPageWidth) - Twips(left);
    for (const SignProfile& row : SignProfileTable) {
        const QString value = QString::fromLatin1(SignProfileField(row, field));
        const int width = metrics.horizontalAdvance(value);
        QVERIFY2(
            width < room,
            qPrintable(QStringLiteral("\"%1\": %2 px in %3 px").arg(value).arg(width).arg(room)));
    }
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
