#pragma once

#include "core/ascendant.h"

class ResultPanel;

// The window a reading is shown in: its result panel, and the switch that
// brings that panel in front of the input panel.
class ReadingDisplay {
public:
    virtual ResultPanel& Results() = 0;
    virtual void RaiseResults() = 0;

protected:
    ~ReadingDisplay() = default;
};

// Fills the result panel for a sign, selects the first tab and page and
// brings the panel to the front. A sign outside 0..11 leaves the labels and
// the picture as they were.
void ShowReading(ReadingDisplay& display, SignIndex sign);
