#include "ui/modTavrin.h"
#include "ui/frmMain.h"
#include "ui/tabstrip.h"

#include "core/signprofile.h"

#include <QLabel>

void ShowReading(frmMain& form, SignIndex sign) {
    if (const SignProfile* row = GetSignProfile(sign)) {
        for (int field = 0; field < frmMain::kResultCount; ++field) {
            QLabel* label = form.lblResult[std::size_t(field)];
            label->setText(QString::fromLatin1(SignProfileField(*row, field)));
            // One-line values grow to the right; boxes keep their size.
            if (!label->wordWrap())
                label->adjustSize();
        }
        form.picSunSign->setPixmap(form.IMG.picture(sign + 1));
    }
    form.TS->setSelectedIndex(0);
    form.RaisePage(0);
    form.RaisePanel(form.Frame2);
}
