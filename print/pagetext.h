#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPaintDevice;

// The text of the printed page: its font, the characters no font draws, and
// lines laid out on fixed baselines. Shared by the page of one reading and
// the page for two.
namespace PrintPage {

// DejaVu Sans comes with the program's package; any sans stands in, and
// for scripts it lacks (Devanagari, Tamil, Arabic shaping, emoji) the
// system's fallback fonts draw them and are embedded too. One family in two
// weights for our own text: every font embedded costs a PDF its own table of
// glyphs, which is most of the time it takes to write.
QFont PageFont(qreal points, bool bold = false);

// The text with each character (a whole cluster: a letter with its marks,
// an emoji sequence) that no installed font draws replaced by U+FFFD, so
// that nothing of a name vanishes or turns into a bar.
QString DrawableText(const QString& text, const QFont& font, QPaintDevice* device);

// A text laid out in lines of `width` device pixels, `leadingPt` apart. Every
// line's baseline sits where the page's own font puts it, so a taller fallback
// font (Tamil, Devanagari) cannot push a line down into the next one.
std::shared_ptr<QTextLayout> LayOutText(QPaintDevice& device, const QString& text,
                                        const QFont& font, qreal width, qreal leadingPt,
                                        const QList<QTextLayout::FormatRange>& formats = {},
                                        int maxLines = 0);

} // namespace PrintPage
