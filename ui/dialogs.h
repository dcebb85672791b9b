#pragma once

#include <QMessageBox>
#include <QString>

class QFileDialog;
class QWidget;

// Every message box of the program carries this title.
QString AppTitle();

// Modal message boxes, behind an interface so tests can answer them.
class MessageBoxes {
public:
    enum class Icon { Error, Information, Warning };
    virtual ~MessageBoxes() = default;
    virtual QMessageBox::StandardButton Show(QWidget* parent, const QString& text, Icon icon,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton) = 0;

    // A refusal: error icon, one OK button.
    void Error(QWidget* parent, const QString& text) {
        Show(parent, text, Icon::Error, QMessageBox::Ok, QMessageBox::Ok);
    }
};

class QtMessageBoxes : public MessageBoxes {
public:
    QMessageBox::StandardButton Show(QWidget* parent, const QString& text, Icon icon,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton) override;
};

struct FileDialogRequest {
    enum class Mode { Save, Open };
    Mode mode = Mode::Open;
    QString title;
    // Description and pattern pairs separated by '|', e.g. "Text (*.txt)|*.txt".
    QString filter;
    QString defaultSuffix;
    // The file name a save dialog proposes, without a folder; may be empty.
    QString proposedName;
};

// A modal file dialog; an empty answer means the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString Ask(QWidget* parent, const FileDialogRequest& request) = 0;
};

// Qt's file dialog. A save answer carries the default suffix unless it ends in
// it already. A refused choice is explained and the dialog opens again in the
// last folder that was accepted, never in the refused one.
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(MessageBoxes& messages) : m_messages(messages) {}
    QString Ask(QWidget* parent, const FileDialogRequest& request) override;

private:
    MessageBoxes& m_messages;
    QString m_folder;
};

// Name filters for Qt from a "description|pattern|..." list.
QStringList NameFilters(const QString& filter);

// Sets up a file dialog for a request (kept apart so it can be checked without showing it).
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

// Why a chosen path cannot be used for the request, or an empty text if it can:
// a save needs an existing folder and takes a new name or a regular file, and
// neither a save nor an open takes a write-protected file or folder.
QString CheckChosenFile(const QString& path, const FileDialogRequest& request);

// Before a reading is saved: when the file cannot keep every character of the
// name, says which and asks whether to save anyway (cancel is the default).
// True when the save should go on.
bool ConfirmNameForReadingFile(MessageBoxes& messages, QWidget* parent, const QString& name);
