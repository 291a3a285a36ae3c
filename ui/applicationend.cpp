#include "applicationend.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {
bool g_ending = false;
}

void requestApplicationEnd() {
    g_ending = true;
    // Queued, so that it also ends a message loop that has not started yet.
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool applicationEnding() {
    return g_ending;
}

void resetApplicationEnd() {
    g_ending = false;
}
