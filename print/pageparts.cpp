#include "print/pageparts.h"

#include "core/language.h"
#include "core/signfields.h"
#include "print/pagetext.h"
#include "print/pdfdocument.h"
#include "resources/signpictures.h"

#include <cairo.h>

#include <QByteArray>
#include <QFile>

#include <optional>

namespace PrintPage {

QString CountLine(int lineCount) {
    //: Under the sign on a printed reading; %n is how many lines were counted (0 to 11).
    return Translated("ReadingPage", "%n line(s) counted on the Mercury (little) finger", nullptr,
                      lineCount);
}

QString PictureText(SignIndex sign) {
    //: What a screen reader says for the sign's picture on a printed reading;
    //: %1 is the sign's name.
    return Translated("ReadingPage", "Picture of %1").arg(SignName(sign));
}

namespace {

struct JpegSize {
    int width = 0;
    int height = 0;
};

// The size a JPEG's frame header gives, without decoding it.
std::optional<JpegSize> SizeOfJpeg(const QByteArray& jpeg) {
    const auto byte = [&jpeg](qsizetype at) { return quint8(jpeg.at(at)); };
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return std::nullopt;
    qsizetype at = 2;
    while (at + 9 < jpeg.size()) {
        if (byte(at) != 0xFF)
            return std::nullopt;
        const quint8 marker = byte(at + 1);
        const qsizetype length = (byte(at + 2) << 8) | byte(at + 3);
        // Start of frame: baseline, extended, progressive or lossless, never
        // the Huffman table (C4), arithmetic conditioning (CC) or JPG (C8).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            const int height = (byte(at + 5) << 8) | byte(at + 6);
            const int width = (byte(at + 7) << 8) | byte(at + 8);
            if (width <= 0 || height <= 0)
                return std::nullopt;
            return JpegSize{width, height};
        }
        if (length < 2)
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

void ReleaseJpeg(void* bytes) {
    delete static_cast<QByteArray*>(bytes);
}

} // namespace

bool PaintPicture(cairo_t* cr, double x, double y, double size, SignIndex sign) {
    QFile file(SignPicturePath(sign, true));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    auto* jpeg = new QByteArray(file.readAll());
    const std::optional<JpegSize> pixels = SizeOfJpeg(*jpeg);
    if (!pixels) {
        delete jpeg;
        return false;
    }
    // The surface only carries the JPEG: a PDF takes the bytes as they are,
    // so its pixels are never filled in.
    cairo_surface_t* picture =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels->width, pixels->height);
    const cairo_status_t attached = cairo_surface_set_mime_data(
        picture, CAIRO_MIME_TYPE_JPEG, reinterpret_cast<const unsigned char*>(jpeg->constData()),
        static_cast<unsigned long>(jpeg->size()), ReleaseJpeg, jpeg);
    if (attached != CAIRO_STATUS_SUCCESS) {
        ReleaseJpeg(jpeg);
        cairo_surface_destroy(picture);
        return false;
    }
    cairo_tag_begin(cr, "Figure", nullptr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / pixels->width, size / pixels->height);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_tag_end(cr, "Figure");
    cairo_surface_destroy(picture);

    SetInk(cr, kAccent);
    cairo_set_line_width(cr, 0.75);
    cairo_rectangle(cr, x, y, size, size);
    cairo_stroke(cr);
    return true;
}

void FillBand(cairo_t* cr, double x, double y, double width, double height, QRgb color) {
    SetInk(cr, color);
    cairo_rectangle(cr, x, y, width, height);
    cairo_fill(cr);
}

void PaintFooterBand(cairo_t* cr, const PageTextContext& text, const PageArea& area, int page,
                     int pages) {
    const double top = area.height - kFooterPt + 8;
    FillBand(cr, 0, top, area.width, 0.6, kRule);
    const TextStyle style{7.5, false, 10, kSoftInk};
    TextBlock(text, ReadingCreator(), style, 0).Draw(cr, 0, top + 3);
    if (pages > 1) {
        //: In a printed reading's footer: %1 is this page's number, %2 how
        //: many pages there are.
        const TextBlock count(
            text, Translated("ReadingPage", "Page %1 of %2").arg(page + 1).arg(pages), style, 0);
        count.Draw(cr, area.width - count.NaturalWidth(), top + 3);
    }
}

} // namespace PrintPage
