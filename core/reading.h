#pragma once

#include "core/ascendant.h"

#include <QString>

// The current reading: the person's name and their sign. Written only by Update().
class Reading {
public:
    const QString& Name() const { return m_name; }
    SignIndex Sign() const { return m_signIndex; }

    // Stores the trimmed name, then the sign for the line-count text. If the
    // count is not a 16-bit number or the rule overflows, the name is kept
    // and the previous sign stays.
    void Update(const QString& nameBoxText, const QString& lineCountText);

private:
    QString m_name;
    SignIndex m_signIndex = 0;
};

// The one reading of the process.
Reading& CurrentReading();
