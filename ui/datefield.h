#pragma once

#include <QLineEdit>

// A date typed as dd-mm-yyyy (the system's separator in place of "-"), ten characters
// with the separators fixed in place. setText takes the ten characters with their
// separators; the empty date mask empties the field.
class DateField : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(QChar separator, QWidget* parent = nullptr);

    // The ten characters as shown, blanks where nothing was typed, so that an empty
    // field reads as the empty date mask (text() would drop the blanks).
    QString dateText() const { return displayText(); }
};
