#include "readonlymode.h"

#include "hints.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace {

const QString kCancelCaption = QStringLiteral("&Anuluj");
const QString kCloseCaption = QStringLiteral("&OK");

// Qt builds some controls out of smaller ones (the line edit inside a spin box or
// an editable combo box, the scroll buttons of a tab bar, the arrows of a
// calendar); those belong to their owner and follow it. A container Qt names for
// itself (the page stack of a tab widget) holds the window's own controls, which
// must follow the switch.
bool isPartOfAnotherControl(const QWidget* widget) {
    if (widget->objectName().startsWith(QLatin1String("qt_"))) return true;
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QTabBar*>(p) || qobject_cast<const QCalendarWidget*>(p))
            return true;
    }
    return false;
}

void applyToButton(QAbstractButton* button, bool editable) {
    // Captions carry blanks around them for width; compare the words only.
    const QString caption = button->text().trimmed();
    if (!editable && caption == kCancelCaption) {
        button->setText(kCloseCaption);
        setHint(button, QStringLiteral("Zamknij"));
        button->setVisible(true);
        return;
    }
    if (editable && caption == kCloseCaption) {
        button->setText(kCancelCaption);
        setHint(button, QStringLiteral("Anuluj zmiany"));
    }
    button->setVisible(editable);
}

}  // namespace

void setReadOnlyMode(QWidget* editor, bool editable) {
    const auto widgets = editor->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (isPartOfAnotherControl(widget)) continue;
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->setReadOnly(!editable);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            plain->setReadOnly(!editable);
        } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
            rich->setReadOnly(!editable);
        } else if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
                   qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) ||
                   qobject_cast<QCalendarWidget*>(widget)) {
            widget->setEnabled(editable);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            applyToButton(button, editable);
        }
    }
}
