/*
 * Sends every file choice through chooseFile. While a test has installed a FileDialogScript,
 * chooseFile returns the script's answer and shows no dialog; otherwise it builds a modal
 * QFileDialog from the request.
 */
#include "filedialogs.h"

#include <QDir>
#include <QFileDialog>

namespace {
FileDialogScript* g_script = nullptr;
}

void installFileDialogScript(FileDialogScript* script) {
    g_script = script;
}

FileDialogScript* installedFileDialogScript() {
    return g_script;
}

QString chooseFile(QWidget* parent, const FileDialogRequest& request) {
    if (g_script) return g_script->answer(request);
    QFileDialog dialog(parent, request.title);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // An empty folder starts the dialog in the user's home folder.
    dialog.setDirectory(request.folder.isEmpty() ? QDir::homePath() : request.folder);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (request.kind == FileDialogRequest::Kind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    // Cancel, or an accept with nothing selected, gives the empty text that callers take as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}
