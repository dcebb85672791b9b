#include "print/pdfdocument.h"

#include "core/language.h"
#include "core/product.h"
#include "print/pagedrawing.h"
#include "print/paper.h"

namespace PrintPage {

namespace {

// Longer names are cut before they are measured: no page shows more.
constexpr qsizetype kLongestTitle = 600;

// A document made in memory, saved safely; nothing is written when it is empty.
SaveResult SavePdf(const QString& path, const QByteArray& pdf) {
    if (pdf.isEmpty())
        return SaveResult{false, Translated("ReadingPage", "The page could not be drawn.")};
    return SaveFileSafely(path, pdf);
}

// A title as a file name: what a file name cannot hold replaced, bounded, ".pdf".
QString PdfFileName(const QString& title) {
    // A file name holds at most 255 bytes; a slash would name a folder.
    constexpr qsizetype kLongestName = 200;
    QString name;
    for (qsizetype i = 0; i < title.size();) {
        const qsizetype size = title.at(i).isHighSurrogate() && i + 1 < title.size() ? 2 : 1;
        const QString character =
            title.at(i) == QLatin1Char('/') ? QString(QChar(u'\u2215')) : title.mid(i, size);
        if ((name + character).toUtf8().size() > kLongestName) {
            name += QChar(u'\u2026');
            break;
        }
        name += character;
        i += size;
    }
    return name + QLatin1String(".pdf");
}

} // namespace

QString BoundedTitle(QString title) {
    if (title.size() > kLongestTitle) {
        qsizetype cut = kLongestTitle;
        if (title.at(cut - 1).isHighSurrogate())
            --cut;
        title.truncate(cut);
        title += QChar(u'\u2026');
    }
    // A PDF's metadata holds no noncharacter (U+FDD0..U+FDEF, U+FFFE and
    // U+FFFF of any plane) and no half of a surrogate pair: each shows as
    // the replacement mark, on the page as in the metadata.
    QString held;
    held.reserve(title.size());
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QChar c = title.at(i);
        if (c.isHighSurrogate() && i + 1 < title.size() && title.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, title.at(i + 1));
            if ((code & 0xFFFE) == 0xFFFE)
                held += QChar(u'\uFFFD');
            else
                held += title.mid(i, 2);
            ++i;
        } else if (c.isSurrogate() || c.isNonCharacter()) {
            held += QChar(u'\uFFFD');
        } else {
            held += c;
        }
    }
    return held;
}

} // namespace PrintPage

QString ReadingCreator() {
    return QStringLiteral("%1 %2").arg(QLatin1String(kProductName), QLatin1String(kProductVersion));
}

QByteArray ReadingPdf(const ReadingSummary& reading, const QLocale& locale) {
    return ReadingPdf(reading, ReadingPageLayout(locale));
}

QByteArray ReadingPdf(const ReadingSummary& reading, const QPageLayout& layout) {
    return DrawnPdf().reading ? DrawnPdf().reading(reading, layout) : QByteArray();
}

QString ReadingPdfFileName(const ReadingSummary& reading) {
    return PrintPage::PdfFileName(PrintPage::BoundedTitle(ReadingTitle(reading)));
}

SaveResult ExportReadingPdf(const QString& path, const ReadingSummary& reading,
                            const QLocale& locale) {
    return PrintPage::SavePdf(path, ReadingPdf(reading, locale));
}

QString ReadingForTwoPageTitle(const ReadingForTwo& pair) {
    return PrintPage::BoundedTitle(ReadingForTwoTitle(pair));
}

QByteArray ReadingForTwoPdf(const ReadingForTwo& pair, const QLocale& locale) {
    return ReadingForTwoPdf(pair, ReadingPageLayout(locale));
}

QByteArray ReadingForTwoPdf(const ReadingForTwo& pair, const QPageLayout& layout) {
    return DrawnPdf().forTwo ? DrawnPdf().forTwo(pair, layout) : QByteArray();
}

QString ReadingForTwoPdfFileName(const ReadingForTwo& pair) {
    return PrintPage::PdfFileName(ReadingForTwoPageTitle(pair));
}

SaveResult ExportReadingForTwoPdf(const QString& path, const ReadingForTwo& pair,
                                  const QLocale& locale) {
    return PrintPage::SavePdf(path, ReadingForTwoPdf(pair, locale));
}
