#pragma once

#include <QString>

#include "displayhooks.h"

// The three forms a field of the current row takes in a report: its text, a stored
// yyyymmdd date as dd-mm-yyyy with the system's separator (empty unless eight digits), and
// an amount in the "0.00" form with the system's decimal separator. An empty slot, and a
// field the slot's data set does not have, read as an empty text and 0: a template the
// user replaced must not bring the program down.
class FieldTexts {
public:
    // The separators are read at each use: the program may set them after making this.
    explicit FieldTexts(const DisplayFormat& format) : m_format(format) {}

    QString text(const TFIBDataSet* dataSet, const QString& field) const;
    QString date(const TFIBDataSet* dataSet, const QString& field) const;
    double number(const TFIBDataSet* dataSet, const QString& field) const;
    QString amount(const TFIBDataSet* dataSet, const QString& field) const;
    QString amount(double value) const;
    // "T" when the field holds 'T', otherwise empty.
    QString flag(const TFIBDataSet* dataSet, const QString& field) const;

private:
    const DisplayFormat& m_format;
};
