#include "ui/dialogs.h"

#include "core/language.h"
#include "core/product.h"
#include "files/readingfile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

QString AppTitle() {
    return QLatin1String(kProductName);
}

QMessageBox::StandardButton QtMessageBoxes::Show(QWidget* parent, const QString& text, Icon icon,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton) {
    QMessageBox::Icon shown = QMessageBox::Information;
    if (icon == Icon::Error)
        shown = QMessageBox::Critical;
    else if (icon == Icon::Warning)
        shown = QMessageBox::Warning;
    QMessageBox box(shown, AppTitle(), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts.at(i);
        const QString& pattern = parts.at(i + 1);
        // Qt reads the patterns from the parentheses; add them unless the
        // description already shows them.
        if (description.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')')))
            filters << description;
        else
            filters << description + QLatin1String(" (") + pattern + QLatin1Char(')');
    }
    return filters;
}

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Save asks before replacing (Qt's default); open takes only existing files.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setNameFilters(NameFilters(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(save ? request.proposedName : QString());
}

QString CheckChosenFile(const QString& path, const FileDialogRequest& request) {
    if (request.mode == FileDialogRequest::Mode::Open) {
        const bool refused =
            IsWriteProtected(path) || IsWriteProtected(QFileInfo(path).absolutePath());
        return refused ? SaveRefusalText(SaveTargetProblem::FileWriteProtected, RefusalFor::Dialog)
                       : QString();
    }
    return SaveRefusalText(CheckSaveTarget(path), RefusalFor::Dialog);
}

QString QtFileDialogs::Ask(QWidget* parent, const FileDialogRequest& request) {
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    // Start where the user keeps documents, then wherever a choice was last accepted.
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (;;) {
        if (!QFileInfo(m_folder).isDir())
            m_folder = QDir::homePath();
        QFileDialog dialog(parent);
        dialog.setDirectory(m_folder);
        ConfigureFileDialog(dialog, request);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        const QString selected = dialog.selectedFiles().constFirst();
        // Qt adds the suffix only to a name without a dot; "J.Smith" needs it too.
        const QString chosen = save && !request.defaultSuffix.isEmpty()
                                   ? WithSuffix(selected, QLatin1Char('.') + request.defaultSuffix)
                                   : selected;
        const QString problem = CheckChosenFile(chosen, request);
        if (!problem.isEmpty()) {
            // Refused like the dialog itself would: say why and ask again, away
            // from the refused folder (in /proc the dialog would read for ever).
            m_messages.Error(parent, problem);
            continue;
        }
        m_folder = QFileInfo(chosen).absolutePath();
        // The dialog asked before replacing only the name it was given.
        if (save && chosen != selected && QFileInfo::exists(chosen) &&
            m_messages.Show(
                parent,
                Translated("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                    .arg(QFileInfo(chosen).fileName()),
                MessageBoxes::Icon::Warning, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No) != QMessageBox::Yes)
            continue;
        return chosen;
    }
}

bool ConfirmNameForReadingFile(MessageBoxes& messages, QWidget* parent, const QString& name) {
    const QStringList lost = CharactersLostInReadingFile(name);
    if (lost.isEmpty())
        return true;
    //: Asked before saving. %1 lists the characters a reading file cannot keep, %2
    //: is the name as it would be saved.
    const QString question =
        Translated("Dialogs", "A reading file cannot keep these characters of the name:\n%1\n\n"
                              "The name would be saved as \"%2\".\n"
                              "Save the reading anyway?")
            .arg(lost.join(QLatin1Char(' ')), KeptInReadingFile(name));
    return messages.Show(parent, question, MessageBoxes::Icon::Warning,
                         QMessageBox::Save | QMessageBox::Cancel,
                         QMessageBox::Cancel) == QMessageBox::Save;
}
