// libFuzzer target for the settings file reader: on any bytes it must give
// what QSettings gives for every key, and the same answers twice.
#include "shell/inireader.h"
#include "tests/shell/inicompare.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // QSettings decodes serialised values as it parses, and a hostile one
    // can make it allocate without bound; the reader declines them.
    if (HasSerialisedValue(bytes))
        return 0;
    const QString disagreement =
        IniDisagreement(bytes, folder.path(), {QStringLiteral("Settings/Language")});
    if (!disagreement.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(disagreement));
        std::abort();
    }
    return 0;
}
