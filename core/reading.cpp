/*
 * Keeps the process's one reading: Update always replaces the name, but the sign changes only for
 * a 16-bit count the ascendant rule accepts.
 */
#include "core/reading.h"

#include "core/text.h"

void Reading::Update(const QString& nameBoxText, const QString& lineCountText) {
    m_name = TrimBlanks(nameBoxText);

    bool ok = false;
    const int count = lineCountText.toInt(&ok);
    if (!ok || count < -32768 || count > 32767)
        return;
    if (const auto sign = ComputeAscendant(static_cast<std::int16_t>(count)))
        m_signIndex = *sign;
}

Reading& CurrentReading() {
    static Reading reading;
    return reading;
}
