#include "shell/updatereminder.h"

#include "core/language.h"
#include "files/scramble.h"
#include "shell/datetext.h"
#include "shell/settingsstore.h"
#include "ui/dialogs.h"
#include "web/weblinks.h"

#include <QDateTime>

namespace {

const char kSection[] = "Settings";
const char kKey[] = "Duration";
//: Asked every two weeks at start; a yes opens the download page.
constexpr MarkedText kQuestion =
    Mark("UpdateReminder", "There maybe an update to this software available\r"
                           "Do you want to check for an update?");
constexpr qint64 kDaysBetweenQuestions = 14;

} // namespace

void RunUpdateReminder(UpdateReminderServices services) {
    const QString section = QLatin1String(kSection);
    const QString key = ScrambleText(QLatin1String(kKey));
    const std::optional<QString> stored = services.settings.Read(section, key);
    if (!stored)
        return;
    const QDate today = services.clock.Today();
    const QString todayText = ScrambleText(DateText(today, services.locale));
    const QString storedText = UnscrambleText(*stored);
    if (storedText.isEmpty()) {
        services.settings.Write(section, key, todayText);
        return;
    }
    const QDate storedDate = ReadDateText(storedText);
    if (!storedDate.isValid())
        return;
    const qint64 days = today.daysTo(storedDate);
    if (days >= -kDaysBetweenQuestions && days <= kDaysBetweenQuestions)
        return;
    // An answer whose date could not be kept would bring the question back
    // at every start, and Yes would open nothing: the reminder stops here.
    if (!services.settings.CanWrite())
        return;
    const QMessageBox::StandardButton answer =
        services.messages.Show(nullptr, Translated(kQuestion), MessageBoxes::Icon::Information,
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    const bool written = services.settings.Write(section, key, todayText);
    if (answer == QMessageBox::Yes && written)
        services.web.OpenDownloadPage();
}
