#include "lostconnection.h"

#include <QKeyEvent>
#include <cerrno>

#include "connectionloss.h"
#include "errorlog.h"
#include "tmydatabase.h"
#include "unexpectederror.h"

namespace {

// A second attempt soon after one that failed would only wait for the same answer.
constexpr qint64 kAttemptPauseMs = 2000;

// What the user does to make the program work, as against typing into a field.
bool isAction(const QEvent& event) {
    if (!event.spontaneous()) return false;
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick)
        return true;
    if (event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.modifiers() & Qt::ControlModifier) return true;
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Insert:
        case Qt::Key_Delete:
            return true;
        default:
            return key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12;
    }
}

}  // namespace

LostConnection::LostConnection(TmyDataBase& dataModule) : m_dataModule(dataModule) {
    connectionloss::setHandler([this](const QString& message, const QString& reporterClass) {
        lost(message, reporterClass);
    });
}

LostConnection::~LostConnection() {
    connectionloss::setHandler({});
}

void LostConnection::lost(const QString& message, const QString& reporterClass) {
    const int osError = errno;
    m_lost = true;
    if (m_told) return;
    m_told = true;
    m_busy = true;
    // Ends the program when the user says yes; returns on no.
    askAfterLostConnection(reporterClass, message, osError);
    m_busy = false;
}

void LostConnection::beforeEvent(const QEvent& event) {
    if (!m_lost || m_busy || !isAction(event)) return;
    if (m_lastAttempt.isValid() && m_lastAttempt.elapsed() < kAttemptPauseMs) return;
    reconnect();
}

void LostConnection::reconnect() {
    m_busy = true;
    const bool connected = m_dataModule.reconnect();
    m_busy = false;
    m_lastAttempt.start();
    // Told again if this action meets the loss once more.
    m_told = false;
    if (!connected) return;
    m_lost = false;
    errorlog::writeLine(
        QStringLiteral("[0000731234]  Połączenie z bazą danych zostało przywrócone."));
}
