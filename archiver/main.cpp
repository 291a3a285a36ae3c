#include <QApplication>
#include <QScreen>

#include "archiverinstance.h"
#include "qttranslations.h"
#include "tfarchiwizacja.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Archiwizacja bazy danych"));

    // Qt's own texts (the file choosers, the fields' context menu) in Polish, as in the
    // main program.
    loadPolishQtTexts();

    const auto guard = stashwell::claimSingleInstance();
    if (!guard) return 0;

    stashwell::TfArchiwizacja window(QCoreApplication::applicationDirPath());
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    if (!window.startForProduct(QCoreApplication::arguments())) return 0;
    return app.exec();
}
