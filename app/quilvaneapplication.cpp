/*
 * Every event passes through QApplication::notify inside a try block, so an exception thrown by a
 * handler is reported instead of ending the program. Database usage errors go to the program-fault
 * handler. Other database errors are first offered to the connection-loss handling and are
 * reported as unexpected only if it declines. Every other exception goes to the unexpected-error
 * handler, with the receiver's class name as the reporter.
 */
#include "quilvaneapplication.h"

#include <cerrno>
#include <exception>

#include "connectionloss.h"
#include "databaseerror.h"
#include "databaseusageerror.h"
#include "errorwindow.h"
#include "qttranslations.h"
#include "unexpectederror.h"

QuilvaneApplication::QuilvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Before anything can fail: the layers below the windows report through it.
    installErrorWindow();
    // No display name: Qt would append it to every window title.
    setApplicationName(QStringLiteral("Quilvane Norvex "));
    loadPolishQtTexts();
}

bool QuilvaneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        // The watch runs inside the try block, so an exception it throws is caught and reported
        // like one thrown during delivery.
        if (m_watch && event) m_watch(*event);
        return QApplication::notify(receiver, event);
    } catch (const DatabaseUsageError& error) {
        // errno is read first in each handler, before building strings or other calls can
        // overwrite it.
        const int osError = errno;
        handleProgramFault(QString::fromLatin1(receiver->metaObject()->className()), error.text(),
                           osError);
    } catch (const DatabaseError& error) {
        const int osError = errno;
        const QString reporter = QString::fromLatin1(receiver->metaObject()->className());
        // When the connection-loss handling takes the error over, nothing else is reported.
        if (!connectionloss::takeOver(error, reporter))
            handleUnexpectedError(reporter, error.text(), osError);
    } catch (const std::exception& error) {
        const int osError = errno;
        handleUnexpectedError(QString::fromLatin1(receiver->metaObject()->className()),
                              QString::fromUtf8(error.what()), osError);
    } catch (...) {
        const int osError = errno;
        handleUnexpectedError(QString::fromLatin1(receiver->metaObject()->className()),
                              QStringLiteral("Nieznany błąd"), osError);
    }
    // Reached only after a caught exception, so the event counts as not handled.
    return false;
}
