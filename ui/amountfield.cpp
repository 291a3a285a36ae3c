/*
 * A right-aligned line edit capped at kMaxLength characters. It turns either decimal key into the
 * configured separator and reports key presses and real focus departures as signals.
 */
#include "amountfield.h"

#include <QFocusEvent>
#include <QKeyEvent>

AmountField::AmountField(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kMaxLength);
    setAlignment(Qt::AlignRight);
}

void AmountField::keyPressEvent(QKeyEvent* event) {
    emit keyPressed();
    const QString typed = event->text();
    // Ctrl or Alt combinations fall through so shortcuts keep working, and a read-only field takes
    // no insertion.
    if ((typed == QLatin1String(".") || typed == QLatin1String(",")) && !isReadOnly() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        insert(m_separator);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void AmountField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit left();
}
