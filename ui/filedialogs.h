#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What the program asks of a file dialog. Every file dialog of the program goes
// through chooseFile(), so that tests can answer it in place of a person.
struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QStringList filters;    // "Baza danych (*.fdb)"
    QString defaultSuffix;  // "fdb": added to a typed name without one
    QString folder;         // where the dialog starts
    QString fileName;       // the name it proposes
};

class FileDialogScript {
public:
    virtual ~FileDialogScript() = default;
    // The chosen path, or an empty text for a cancelled dialog.
    virtual QString answer(const FileDialogRequest& request) = 0;
};

void installFileDialogScript(FileDialogScript* script);
FileDialogScript* installedFileDialogScript();

// The chosen file's path, or an empty text when the user cancelled. An open dialog
// accepts only existing files; a save dialog only names in an existing folder.
QString chooseFile(QWidget* parent, const FileDialogRequest& request);
