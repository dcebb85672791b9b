#pragma once

#include "core/ascendant.h"

class frmMain;

// Fills the result panel for a sign, selects the first tab and page and
// brings the panel to the front. A sign outside 0..11 leaves the labels and
// the picture as they were.
void ShowReading(frmMain& form, SignIndex sign);
