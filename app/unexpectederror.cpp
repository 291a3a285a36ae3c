/*
 * Routes errors that reached the message loop. A message containing "Transaction is not active"
 * goes to the lost-connection question, and any other message goes to the error report. Both paths
 * add a detail suffix naming the reporter and the operating system's error number.
 */
#include "unexpectederror.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "errorlog.h"
#include "messages.h"

namespace {

// Suffix shared by both paths: reporter "MainForm" with error 5 gives " (MainForm; 5)".
QString detailOf(const QString& reporterClass, int osError) {
    return QStringLiteral(" (") + reporterClass + QStringLiteral("; ") + QString::number(osError) +
           QLatin1Char(')');
}

}  // namespace

void handleProgramFault(const QString& reporterClass, const QString& message, int osError) {
    errorlog::reportError(message + detailOf(reporterClass, osError), true, 0);
}

void handleUnexpectedError(const QString& reporterClass, const QString& message, int osError) {
    // A case-sensitive substring test, so the phrase counts anywhere in the message.
    if (!message.contains(QLatin1String("Transaction is not active"))) {
        handleProgramFault(reporterClass, message, osError);
        return;
    }
    askAfterLostConnection(reporterClass, message, osError);
}

void askAfterLostConnection(const QString& reporterClass, const QString& message, int osError) {
    const QString detail = detailOf(reporterClass, osError);
    // This path only writes a log line; it never goes through reportError.
    errorlog::writeLine(QStringLiteral("[0000731233]  ") + message + detail);
    const bool close = ask(
        QStringLiteral("Błąd"),
        QStringLiteral(
            "Wystąpił nieoczekiwany błąd który może być spowodowany problemami z siecią i "
            "dostępem do serwera bazy danych. Program może nie działać prawidłowo. Zamknij "
            "program, sprawdź połączenie z serwerem i spróbuj uruchomić go ponownie. Czy chcesz "
            "teraz zamknąć program?"));
    // Answering no returns to the message loop, and the program keeps running.
    if (!close) return;
    QCoreApplication::processEvents();
    // At once: no closing question and no saving of options, which would only meet
    // the same broken connection again.
    std::fflush(nullptr);
    // _Exit skips atexit handlers and static destructors, and need not flush streams, so the
    // fflush(nullptr) above pushes out buffered C stdio output first.
    std::_Exit(1);
}
