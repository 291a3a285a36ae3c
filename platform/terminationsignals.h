#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// The system's requests to end the program - SIGTERM (a session logout, kill), SIGINT
// (Ctrl+C in a terminal) and SIGHUP (the terminal closed) - turned into a Qt signal that
// the message loop delivers, so that the program ends in its own way instead of dying in
// the middle of a write or leaving its windows up without a connection. A handler may
// do almost nothing, so it only writes the signal's number into a pipe the loop watches.
//
// Only one object at a time; the handlers stay ours until it goes, when the default
// handling comes back.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The signals handled, for whoever has to keep them ours.
    static const int kSignals[3];

signals:
    void received(int signalNumber);

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace platform
