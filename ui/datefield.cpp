#include "datefield.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "tvxutilities.h"

DateField::DateField(QChar separator, QWidget* parent) : QLineEdit(parent) {
    // Built by hand: "%1" followed by the mask's digits would read as another placeholder.
    const QString sep(separator);
    setInputMask(QStringLiteral("99") + sep + QStringLiteral("99") + sep +
                 QStringLiteral("9999; "));
    setMaxLength(10);
}

void DateField::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) emit committed();
}

void DateField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Only the user moving on counts: a popup (the field's own context menu) or another
    // window (a message, another program, the window closing) takes the focus while the
    // field stays where it was.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) emit committed();
}

bool DateField::incomplete(const TVXUtilities& dates) const {
    const QString text = dateText();
    const bool typed = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    return typed && !dates.IsDateText(text);
}
