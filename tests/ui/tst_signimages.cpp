#include "resources/signpictures.h"
#include "ui/signimages.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <cmath>

// Runs once at the normal scale and once with QT_SCALE_FACTOR=2 (see CMakeLists.txt).
class TestSignImages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void files_data();
    void files();
    void pictureFollowsScreen_data();
    void pictureFollowsScreen();
};

void TestSignImages::initTestCase() {
    // The doubled run must really see a doubled screen.
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0;
    QCOMPARE(qGuiApp->devicePixelRatio(), scale);
}

void TestSignImages::files_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    // Picture number n is sign n - 1 in zodiac order.
    const char* const names[] = {"aries",       "taurus",    "gemini",   "cancer",
                                 "leo",         "virgo",     "libra",    "scorpio",
                                 "sagittarius", "capricorn", "aquarius", "pisces"};
    int number = 0;
    for (const char* name : names)
        QTest::newRow(name) << ++number << QString::fromLatin1(name);
}

// Both drawings exist for every sign, at their own sizes, and show the same picture.
void TestSignImages::files() {
    QFETCH(int, number);
    QFETCH(QString, name);
    const QString path = SignPicturePath(SignIndex(number - 1));
    const QString path2x = SignPicturePath(SignIndex(number - 1), true);
    QCOMPARE(path, QStringLiteral(":/signs/%1.jpg").arg(name));
    QCOMPARE(path2x, QStringLiteral(":/signs/%1@2x.jpg").arg(name));
    QVERIFY(SignPicturePath(SignIndex(number - 1 + kSignCount)).isEmpty());

    QImageReader one(path);
    QImageReader two(path2x);
    QCOMPARE(one.format(), QByteArray("jpeg"));
    QCOMPARE(two.format(), QByteArray("jpeg"));
    const QImage small = one.read().convertToFormat(QImage::Format_RGB32);
    const QImage large = two.read().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(small.size(), QSize(200, 200));
    QCOMPARE(large.size(), QSize(400, 400));

    // Averaged down, the large drawing matches the small one; another sign's
    // picture would differ by far more.
    const QImage down = large.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double diff = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QRgb a = small.pixel(x, y);
            const QRgb b = down.pixel(x, y);
            diff += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b));
        }
    }
    const double meanPerChannel = diff / (200.0 * 200.0 * 3.0);
    QVERIFY2(meanPerChannel < 6.0, qPrintable(QString::number(meanPerChannel)));
}

void TestSignImages::pictureFollowsScreen_data() {
    files_data();
}

// 200 x 200 on the screen either way; twice the pixels where a pixel is two.
void TestSignImages::pictureFollowsScreen() {
    QFETCH(int, number);
    QFETCH(QString, name);
    Q_UNUSED(name);
    SignImageList list;
    const QPixmap picture = list.Picture(number);
    const int ratio = qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
    QCOMPARE(picture.devicePixelRatio(), qreal(ratio));
    QCOMPARE(picture.size(), QSize(200, 200) * ratio);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(200, 200));
    // Asked again, the same decoded picture comes back.
    QCOMPARE(list.Picture(number).cacheKey(), picture.cacheKey());
}

QTEST_MAIN(TestSignImages)
#include "tst_signimages.moc"
