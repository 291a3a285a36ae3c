#include "modalwindows.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

void whenModalShows(std::function<void(QWidget*)> action) {
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 200) return;
        poll->stop();
        poll->deleteLater();
        if (!modal) {
            ADD_FAILURE() << "no modal window is shown";
            return;
        }
        // A person types once the window is in front. On a busy machine its activation
        // arrives late, and the focus it moves then would land between typed keys.
        (void)QTest::qWaitForWindowActive(modal);
        action(modal);
    });
    poll->start(10);
}

ModalWatchdog::ModalWatchdog() {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [this] {
        if (auto* modal = QApplication::activeModalWidget()) {
            fired = true;
            modal->close();
        }
    });
    timer.start(3000);
}
