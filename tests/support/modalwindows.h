#pragma once

#include <QTimer>
#include <functional>

class QWidget;

// Acts on the next modal window once it is up, as a person would. A window may
// process events before it opens, so this waits for it rather than acting at once;
// no modal window within two seconds fails the test.
void whenModalShows(std::function<void(QWidget*)> action);

// Closes any modal window still open after three seconds, so that a fault fails
// the test instead of hanging it.
struct ModalWatchdog {
    QTimer timer;
    bool fired = false;
    ModalWatchdog();
};
