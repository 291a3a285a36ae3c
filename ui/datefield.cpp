#include "datefield.h"

DateField::DateField(QChar separator, QWidget* parent) : QLineEdit(parent) {
    // Built by hand: "%1" followed by the mask's digits would read as another placeholder.
    const QString sep(separator);
    setInputMask(QStringLiteral("99") + sep + QStringLiteral("99") + sep +
                 QStringLiteral("9999; "));
    setMaxLength(10);
}
