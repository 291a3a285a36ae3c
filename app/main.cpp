#include <memory>

#include "errorlog.h"
#include "messages.h"
#include "quilvaneapplication.h"
#include "splashwindow.h"
#include "tinfoform.h"
#include "tquestionform.h"
#include "tvxutilities.h"

int main(int argc, char** argv) {
    QuilvaneApplication app(argc, argv);

    auto splash = std::make_unique<SplashWindow>();
    splash->showAndPaint();

    QApplication::setApplicationName(QStringLiteral("Quilvane Norvex "));
    QApplication::setApplicationDisplayName(QStringLiteral("Quilvane Norvex "));

    TVXUtilities utilities;
    utilities.SetDataSubPath(QStringLiteral("/Tervalis/Quilvane"));
    errorlog::setDataFolder(utilities.DataFolder());

    TquestionForm questionForm;
    TinfoForm infoForm;

    splash->closeAfterPause();
    splash.reset();

    // Until the main window arrives the program greets the user and ends.
    showInformation(
        QStringLiteral("Informacja"),
        QStringLiteral("Quilvane Norvex 3.0. Okno główne programu jest w przygotowaniu; "
                       "dane programu są w folderze ") +
            utilities.DataFolder() + QLatin1Char('.'));
    return 0;
}
