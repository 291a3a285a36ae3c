#include "filechoosers.h"

#include <QFileDialog>

namespace stashwell {

namespace {

struct ChooserLook {
    const char* objectName;
    bool save;
    const char* title;
    const char* filter;  // pairs of a description and its patterns, joined by "|"
    const char* suffix;
};

const ChooserLook& lookOf(FileChooser chooser) {
    static const ChooserLook looks[] = {
        {"selectDB1", false, "Wskaż lokalizację pliku bazy danych",
         "Pliki bazy danych (*.fdb)|*.fdb", "fdb"},
        {"selectBak1", true, "Wskaż lokalizację pliku archiwum", "Pliki archiwum (*.fbk)|*.fbk",
         "fbk"},
        {"selectDB2", true, "Wskaż lokalizację pliku bazy danych",
         "Pliki bazy danych (*.fdb)|*.fdb", "fdb"},
        {"selectBak2", false, "Wskaż lokalizację pliku archiwum", "Pliki archiwum (*.fbk)|*.fbk",
         "fbk"},
    };
    return looks[static_cast<int>(chooser)];
}

// Qt's form of a filter: one "description (patterns)" line a pair.
QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns =
            QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << (parts.at(i).contains(QLatin1Char('('))
                        ? parts.at(i)
                        : parts.at(i) + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

}  // namespace

QString chooseFile(QWidget* parent, FileChooser chooser, const QString& initialFile) {
    const ChooserLook& look = lookOf(chooser);
    QFileDialog dialog(parent, QString::fromUtf8(look.title));
    dialog.setObjectName(QString::fromLatin1(look.objectName));
    dialog.setNameFilters(nameFilters(QString::fromUtf8(look.filter)));
    dialog.setDefaultSuffix(QString::fromLatin1(look.suffix));
    if (look.save) {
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
