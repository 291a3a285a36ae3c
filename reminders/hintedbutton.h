#pragma once

#include <QPushButton>

#include "hints.h"

// A button of the reminder windows: named for the tests and the layouts, with its hint,
// and never the default, so that Enter stays with the field being typed in.
inline QPushButton* hintedButton(const QString& caption, const QString& name, const QString& hint,
                                 QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    setHint(b, hint);
    return b;
}
