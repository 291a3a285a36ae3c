#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "editorbuttons.h"

class AmountField;
class MemoField;
class QLayout;
class CalendarDateField;
class LookupCombo;
class QComboBox;
class QDialog;
class QGridLayout;
class QLineEdit;
class QToolButton;
class QWidget;
class TFIBDataSet;
class TmyDataBase;

// The pieces the record windows of orders (the order, a position, a deadline, a history
// entry) are built from, alike in each: labelled rows, notes, lookups, amount fields,
// flat buttons beside a field, the drop-down of names from a dictionary, and the keys of
// an editor window.
namespace editorform {

// A row of the form: the label (the field's accessible name) and the field with
// whatever goes beside it.
void addRow(QGridLayout* grid, const QString& caption, QWidget* field,
            const QList<QWidget*>& beside = {}, Qt::Alignment labelAlignment = {});
// A date row: the label names the date field; the calendar comes along beside it.
void addDateRow(QGridLayout* grid, const QString& caption, CalendarDateField* date);
// A field on a row of its own without a label of its own (a check box carries its text).
void addUnlabelled(QGridLayout* grid, QWidget* field);
void addNote(QGridLayout* grid, const QString& text);

LookupCombo* lookup(const char* name, const QString& hint, QWidget* parent);
// A one-line text field of a VARCHAR column: its length, and no character that
// Windows-1250 lacks.
QLineEdit* textField(const char* name, int maxLength, QWidget* parent);
AmountField* amountField(const char* name, QWidget* parent);
// A multi-line field of a long text column: its length and its hint.
MemoField* memoField(const char* name, int maxLength, const QString& hint, QWidget* parent);
// An editable drop-down whose typed text is the value, not a new entry of the list.
QComboBox* nameField(const char* name, int maxLength, QWidget* parent);
// A small button beside a field ("X", "[...]"), reachable by Tab.
QToolButton* flatButton(const QString& caption, const QString& name, const QString& hint,
                        QWidget* parent);

// The window's heading over the body, and "&Zapisz" and "&Anuluj" at its foot.
EditorButtons frameWindow(QDialog& window, const QString& heading, QLayout* body);

// The names of a dictionary data set read again into the drop-down; the typed text stays.
void reloadNames(QComboBox& box, TmyDataBase& dataModule, TFIBDataSet& names);

// Enter in a one-line field saves, in a preview too, where saving only checks and
// closes; Enter in a multi-line field starts a new line; Escape cancels the window.
class EditorKeys : public QObject {
public:
    EditorKeys(QDialog& window, const QList<QWidget*>& fields, std::function<void()> save);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog& m_window;
    std::function<void()> m_save;
};

}  // namespace editorform
