#pragma once

#include <QComboBox>
#include <optional>

class TFIBDataSet;

// A drop-down list of a lookup data set: the user sees a text column and picks a row,
// the program reads and sets the row's key. A key that no row has shows nothing.
class LookupCombo : public QComboBox {
    Q_OBJECT
public:
    explicit LookupCombo(QWidget* parent = nullptr);

    // Whole-number keys (dictionary codes) or text keys, kept as they are stored, as an
    // employee's evidence number is: "007" stays "007".
    enum class KeyKind { Integer, Text };

    // Fills the list from the open data set's rows; the choice is kept when its key is
    // still there. A closed data set leaves the list empty.
    void fill(TFIBDataSet& dataSet, const QString& keyField, const QString& textField,
              KeyKind kind = KeyKind::Integer);

    // The key of the row shown; none when nothing is shown.
    std::optional<qint64> key() const;
    void setKey(qint64 key);
    // The same for text keys: empty when nothing is shown; an empty key shows nothing.
    QString textKey() const;
    void setTextKey(const QString& key);

signals:
    // The user picked a row and the list closed, pressed Enter with the list closed,
    // or left the field: the moments a filter reads the choice again.
    void choiceConfirmed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
