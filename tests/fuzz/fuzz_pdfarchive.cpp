// libFuzzer target for the archival finish of a tagged PDF.
#include "print/pdfarchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// abort() so libFuzzer keeps the input that broke a property.
void Require(bool condition) {
    if (!condition)
        std::abort();
}

// What the seed files were made with, so that mutations of them get far.
ArchiveFacts Facts(int figures) {
    ArchiveFacts facts;
    facts.title = QStringLiteral("Asha");
    facts.creator = QStringLiteral("Tavrin 1.2.0");
    facts.language = QStringLiteral("en");
    for (int i = 0; i < figures; ++i)
        facts.figureAlts.append(QStringLiteral("A palm ") + QString::number(i));
    facts.created = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::OffsetFromUTC, 19800);
    return facts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int figures = 0; figures <= 3; ++figures) {
        const ArchiveFacts facts = Facts(figures);
        const QByteArray finished = FinishTaggedPdf(bytes, facts);
        if (finished.isEmpty())
            continue;
        // An update after the bytes as they were, which can itself be finished again.
        Require(finished.startsWith(bytes));
        Require(finished.endsWith("%%EOF\n"));
        const QByteArray again = FinishTaggedPdf(finished, facts);
        Require(again.startsWith(finished));
        Require(FinishTaggedPdf(bytes, facts) == finished);
    }
    return 0;
}
