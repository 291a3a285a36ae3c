#pragma once

#include <QString>

class QWidget;

// The records "Drukuj" prints through the one generic template: the subject and the text
// describing the record, read from its editor window once the record is loaded into it.
enum class PrintedRecord { Service, Deadline, Employee, Contractor, Position, HistoryEntry };

QString printoutSubject(PrintedRecord record);

// A carriage return before every line, then the line's label and the value the window
// shows: a drop-down's shown text, an amount's and a date's text (an empty date none), a
// tick box "Tak" or "Nie", a memo with its own line breaks.
QString printoutText(PrintedRecord record, const QWidget& window);
