/*
 * Gives a widget or action one text as its tooltip and status tip; widgets also get it as their
 * accessible description.
 */
#include "hints.h"

#include <QAction>
#include <QWidget>

namespace {
constexpr int kTooltipDuration = 20000;
}

void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setToolTipDuration(kTooltipDuration);
    widget->setStatusTip(hint);
    widget->setAccessibleDescription(hint);
}

void setHint(QAction* action, const QString& hint) {
    action->setToolTip(hint);
    action->setStatusTip(hint);
}
