#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What a tagged PDF needs to say of itself to be kept and read aloud: what
// Cairo was told, and what it cannot write.
struct ArchiveFacts {
    QString title;          // as the Info dictionary has it (Cairo's title)
    QString creator;        // e.g. "Tavrin 1.2.0" (Cairo's creator)
    QString language;       // BCP 47: "en", "hi", "es", "ta"...
    QStringList figureAlts; // the alternative text of each Figure element, in document order
    QDateTime created;      // the same instant given to Cairo as the creation date
};

// The PDF Cairo wrote, with an incremental update appended: the catalog gains
// /Lang, /Metadata (XMP naming it PDF/A-2a), /OutputIntents (sRGB) and
// /ViewerPreferences << /DisplayDocTitle true >>; each Figure structure
// element gains /Alt; the Info dictionary's dates get their "D:" prefix. The
// bytes Cairo wrote are kept as they are.
//
// Empty when the input is not a PDF this can read (a classic cross-reference
// table, no object streams, not encrypted, a catalog with a structure tree
// and /MarkInfo << /Marked true >>), and when the facts do not fit it: a title,
// creator or creation date other than the Info dictionary's, a number of
// alternative texts other than the number of Figure elements, an empty
// alternative text, or a language that is not a BCP 47 tag. The caller then
// reports failure rather than writing a half file.
QByteArray FinishTaggedPdf(const QByteArray& cairoPdf, const ArchiveFacts& facts);
