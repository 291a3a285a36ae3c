#include <QCoreApplication>
#include <memory>

#include "programwindows.h"
#include "quilvaneapplication.h"
#include "splashwindow.h"
#include "terminationsignals.h"

int main(int argc, char** argv) {
    QuilvaneApplication app(argc, argv);
    // Before the first attachment, whose client library would take some of them; a
    // request that comes before the windows exist waits in the pipe until they do.
    platform::TerminationSignals endRequests;

    auto splash = std::make_unique<SplashWindow>();
    splash->showAndPaint();

    // Also closed when making a window failed.
    std::unique_ptr<ProgramWindows> windows;
    try {
        windows = std::make_unique<ProgramWindows>();
    } catch (...) {
        splash->closeAfterPause();
        throw;
    }
    splash->closeAfterPause();
    splash.reset();
    QObject::connect(&endRequests, &platform::TerminationSignals::received, &windows->main,
                     &TfMain::endWithoutQuestion);

    // Showing the window runs the start-up over it; a run that cannot go on (a second
    // copy, no database, no login, a failed upgrade) ends the loop at once.
    windows->main.show();
    return app.exec();
}
