#include "ui/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

QString AppTitle() {
    return QStringLiteral("Tavrin");
}

QMessageBox::StandardButton QtMessageBoxes::Show(QWidget* parent, const QString& text, Icon icon,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    AppTitle(), text, buttons, parent);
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
    dialog.selectFile(QString());
}

namespace {

bool ownerMayWrite(const QFileInfo& info) {
    // Permission bits rather than access(): an administrator's session must
    // respect a write-protected file too.
    return info.permission(QFileDevice::WriteOwner);
}

} // namespace

QString CheckChosenFile(const QString& path, const FileDialogRequest& request) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (request.mode == FileDialogRequest::Mode::Save && !folder.isDir())
        return QStringLiteral("The folder of this file does not exist.\n"
                              "Please choose another folder.");
    if ((file.exists() && !ownerMayWrite(file)) || (folder.isDir() && !ownerMayWrite(folder)))
        return QStringLiteral("This file or its folder is write-protected.\n"
                              "Please choose another file.");
    return QString();
}

QString QtFileDialogs::Ask(QWidget* parent, const FileDialogRequest& request) {
    // Start where the user keeps documents, then wherever they went last.
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (;;) {
        if (!QFileInfo(m_folder).isDir())
            m_folder = QDir::homePath();
        QFileDialog dialog(parent);
        ConfigureFileDialog(dialog, request);
        dialog.setDirectory(m_folder);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        const QString chosen = dialog.selectedFiles().constFirst();
        m_folder = QFileInfo(chosen).absolutePath();
        const QString problem = CheckChosenFile(chosen, request);
        if (problem.isEmpty())
            return chosen;
        // Refused like the dialog itself would: say why and ask again.
        m_messages.Error(parent, problem);
    }
}
