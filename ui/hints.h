#pragma once

class QAction;
class QString;
class QWidget;

// A control's hint: the tooltip, which stays 20 seconds, the text the main window's
// status bar shows while the pointer is over the control, and the description a
// screen reader gives.
void setHint(QWidget* widget, const QString& hint);
void setHint(QAction* action, const QString& hint);
