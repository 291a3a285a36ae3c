#pragma once

#include <QLineEdit>

class TVXUtilities;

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
    // Something typed that is no whole date: taken as it stands it would quietly become
    // no date at all, so its readers refuse it and name the field.
    bool incomplete(const TVXUtilities& dates) const;

signals:
    // Enter pressed in the field, or the focus moved from it to another control of its
    // window. QLineEdit reports neither while the mask is not filled, so an emptied or
    // half-typed date would never reach its reader.
    void committed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
