/*
 * Shows a sign's reading in the display's result panel and brings it to the front.
 */
#include "ui/modTavrin.h"

#include "core/signprofile.h"
#include "ui/resultpanel.h"

void ShowReading(ReadingDisplay& display, SignIndex sign) {
    ResultPanel& panel = display.Results();
    if (const SignProfile* row = GetSignProfile(sign)) {
        panel.ShowFields(*row);
        // Pictures count from 1, so sign 0 shows picture 1.
        panel.ShowPicture(sign + 1);
    }
    panel.SelectTab(0);
    panel.RaisePage(0);
    display.RaiseResults();
}
