// tavrin-signart-compare: whether two folders hold the same pictures.
// Usage: tavrin-signart-compare <committed folder> <drawn folder> FILE...
// The drawing's anti-aliasing is rounded a little differently on different
// processors, so pictures match when they have the same size and no channel of
// any pixel differs by more than a few steps; SVG files must match byte for byte.
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace {

// JPEG re-encodes small changes in blocks, so it gets a little more room.
int Tolerance(const QString& file) {
    return file.endsWith(QLatin1String(".jpg")) ? 12 : 6;
}

bool SamePicture(const QString& a, const QString& b, int tolerance) {
    const QImage one = QImage(a).convertToFormat(QImage::Format_ARGB32);
    const QImage two = QImage(b).convertToFormat(QImage::Format_ARGB32);
    if (one.isNull() || two.isNull() || one.size() != two.size())
        return false;
    for (int y = 0; y < one.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(two.constScanLine(y));
        for (int x = 0; x < one.width(); ++x) {
            if (std::abs(qRed(p[x]) - qRed(q[x])) > tolerance ||
                std::abs(qGreen(p[x]) - qGreen(q[x])) > tolerance ||
                std::abs(qBlue(p[x]) - qBlue(q[x])) > tolerance ||
                std::abs(qAlpha(p[x]) - qAlpha(q[x])) > tolerance)
                return false;
        }
    }
    return true;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: tavrin-signart-compare COMMITTED DRAWN FILE...\n");
        return 2;
    }
    int failed = 0;
    for (qsizetype i = 3; i < args.size(); ++i) {
        const QString& file = args.at(i);
        const QString a = args.at(1) + QLatin1Char('/') + file;
        const QString b = args.at(2) + QLatin1Char('/') + file;
        const bool same = file.endsWith(QLatin1String(".svg"))
                              ? !Contents(a).isEmpty() && Contents(a) == Contents(b)
                              : SamePicture(a, b, Tolerance(file));
        if (!same) {
            std::fprintf(stderr, "%s is not what tavrin-signart draws; redraw resources/ with it\n",
                         qPrintable(file));
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
