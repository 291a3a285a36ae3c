#pragma once

#include <QComboBox>

class TFIBDataSet;

// A drop-down list of a lookup data set whose key is text, as an employee's evidence
// number is: "007" stays "007", which a numeric key would turn into 7.
class TextKeyCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TextKeyCombo(QWidget* parent = nullptr);

    // Fills the list from the open data set's rows; the choice is kept when its key is
    // still there. A closed data set leaves the list empty.
    void fill(TFIBDataSet& dataSet, const QString& keyField, const QString& textField);

    // The key of the row shown; empty when nothing is shown.
    QString textKey() const;
    // An empty key, or one that no row has, shows nothing.
    void setTextKey(const QString& key);
};
