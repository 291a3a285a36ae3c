/*
 * Factory helpers that create editor widgets already named, hinted, length-limited and validated.
 * They place the widgets in a two-column grid, appending each row at the grid's current rowCount.
 * frameWindow stacks the heading, body and button row in the dialog. reloadNames refills a combo
 * from a data set while keeping the typed text. EditorKeys filters key presses on the given
 * fields, sending Escape to reject and Enter to the save callback.
 */
#include "editorform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "amountfield.h"
#include "calendardatefield.h"
#include "datefield.h"
#include "hints.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "tmydatabase.h"
#include "windowheading.h"
#include "windows1250validator.h"

namespace editorform {

void addRow(QGridLayout* grid, const QString& caption, QWidget* field,
            const QList<QWidget*>& beside, Qt::Alignment labelAlignment) {
    // rowCount is taken as the next free row, so rows appear in call order, with the label in
    // column 0 and the field in column 1.
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    field->setAccessibleName(caption);
    grid->addWidget(label, row, 0, labelAlignment);
    auto* line = new QHBoxLayout;
    // Stretch 1 lets the field take the spare width while the widgets beside it keep their size.
    line->addWidget(field, 1);
    for (QWidget* w : beside) line->addWidget(w);
    grid->addLayout(line, row, 1);
}

void addDateRow(QGridLayout* grid, const QString& caption, CalendarDateField* date) {
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    label->setBuddy(date->field());
    date->field()->setAccessibleName(caption);
    // The suffix lets screen readers tell the calendar apart from the date field.
    date->calendar()->setAccessibleName(caption + QStringLiteral(" - kalendarz"));
    grid->addWidget(label, row, 0);
    grid->addWidget(date, row, 1);
}

void addUnlabelled(QGridLayout* grid, QWidget* field) {
    grid->addWidget(field, grid->rowCount(), 1);
}

void addNote(QGridLayout* grid, const QString& text) {
    auto* note = new QLabel(text);
    QFont small = note->font();
    small.setItalic(true);
    note->setFont(small);
    grid->addWidget(note, grid->rowCount(), 1);
}

LookupCombo* lookup(const char* name, const QString& hint, QWidget* parent) {
    auto* combo = new LookupCombo(parent);
    combo->setObjectName(QString::fromLatin1(name));
    setHint(combo, hint);
    return combo;
}

QLineEdit* textField(const char* name, int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    // The validator is parented to the edit and is deleted with it.
    edit->setValidator(new Windows1250Validator(edit));
    return edit;
}

AmountField* amountField(const char* name, QWidget* parent) {
    auto* field = new AmountField(parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

MemoField* memoField(const char* name, int maxLength, const QString& hint, QWidget* parent) {
    auto* field = new MemoField(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaxLength(maxLength);
    setHint(field, hint);
    return field;
}

QComboBox* nameField(const char* name, int maxLength, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // NoInsert keeps typed text out of the list, so the value is simply the edit text.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(maxLength);
    box->setValidator(new Windows1250Validator(box));
    return box;
}

QToolButton* flatButton(const QString& caption, const QString& name, const QString& hint,
                        QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setObjectName(name);
    button->setAutoRaise(true);
    // Reachable by Tab: the window is used without a mouse too.
    button->setFocusPolicy(Qt::StrongFocus);
    setHint(button, hint);
    button->setAccessibleName(hint);
    return button;
}

EditorButtons frameWindow(QDialog& window, const QString& heading, QLayout* body) {
    const EditorButtons buttons = makeEditorButtons(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(windowHeading(heading, &window));
    layout->addLayout(body, 1);
    layout->addLayout(buttons.row);
    return buttons;
}

void reloadNames(QComboBox& box, TmyDataBase& dataModule, TFIBDataSet& names) {
    // The typed text is saved first because clear() on an editable combo also empties its edit
    // text.
    const QString typed = box.currentText();
    dataModule.refreshDataSet(names);
    // Blocked so that clearing and refilling reports no index or text changes to the window's
    // handlers.
    const QSignalBlocker quiet(&box);
    box.clear();
    // If the data set is not open after the refresh, the box stays empty but still gets the typed
    // text back.
    if (names.isOpen()) {
        names.fetchAll();
        const int text = names.fieldIndex(QStringLiteral("OPIS"));
        for (int row = 0; row < names.recordCount(); ++row)
            box.addItem(names.value(row, text).asString());
    }
    // No item is selected, so the first name does not replace the typed text.
    box.setCurrentIndex(-1);
    box.setEditText(typed);
}

EditorKeys::EditorKeys(QDialog& window, const QList<QWidget*>& fields, std::function<void()> save)
    : QObject(&window), m_window(window), m_save(std::move(save)) {
    for (QWidget* field : fields) {
        // A date's keys go to its field and its calendar, which answer them alike.
        if (auto* date = qobject_cast<CalendarDateField*>(field)) {
            date->field()->installEventFilter(this);
            date->calendar()->installEventFilter(this);
        } else {
            field->installEventFilter(this);
        }
    }
}

bool EditorKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        m_window.reject();
        return true;
    }
    // A QPlainTextEdit keeps Enter for a new line. Any other watched widget, a date's calendar
    // included, saves. Returning true consumes the key, so the widget itself never receives it.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        !qobject_cast<QPlainTextEdit*>(watched)) {
        m_save();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace editorform
