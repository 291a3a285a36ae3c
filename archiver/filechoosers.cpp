#include "filechoosers.h"

#include <QFileDialog>

namespace stashwell {

namespace {

struct ChooserSpec {
    const char* objectName;
    bool save;
    const char* title;
    const char* filter;
    const char* suffix;
};

const ChooserSpec& specOf(FileChooser chooser) {
    static const ChooserSpec specs[] = {
        {"selectDB1", false, "Wskaż lokalizację pliku bazy danych", "Pliki bazy danych (*.fdb)",
         "fdb"},
        {"selectBak1", true, "Wskaż lokalizację pliku archiwum", "Pliki archiwum (*.fbk)", "fbk"},
        {"selectDB2", true, "Wskaż lokalizację pliku bazy danych", "Pliki bazy danych (*.fdb)",
         "fdb"},
        {"selectBak2", false, "Wskaż lokalizację pliku archiwum", "Pliki archiwum (*.fbk)", "fbk"},
    };
    return specs[static_cast<int>(chooser)];
}

}  // namespace

QString chooseFile(QWidget* parent, FileChooser chooser, const QString& initialFile) {
    const ChooserSpec& spec = specOf(chooser);
    QFileDialog dialog(parent, QString::fromUtf8(spec.title));
    dialog.setObjectName(QString::fromLatin1(spec.objectName));
    dialog.setNameFilter(QString::fromUtf8(spec.filter));
    dialog.setDefaultSuffix(QString::fromLatin1(spec.suffix));
    if (spec.save) {
        // The archive check refuses an existing archive with its own message, and gbak
        // refuses an existing database: asking here first would only say it twice.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!initialFile.isEmpty()) dialog.selectFile(initialFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace stashwell
