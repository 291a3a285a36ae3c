#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "listdefinitions.h"

// The two statements that read a long list by key (TFIBDataSet::openByKey), made from
// the list's own text with its filters and sort already written in.
struct KeyedStatements {
    // The key and the sort column's expression, from the list's main table joined only
    // to the tables the sort and the filters name, ordered by the sort value alone, so
    // that the server can walk an index of it.
    QStringList order;
    // The list's own text up to its ORDER BY, with "AND <key> IN (:K0, ..., :K31)".
    QStringList rows;
    QString keyField;  // the key's name among the list's columns
    bool descending = false;
};

// Empty when the list is not read by key or its text does not allow the narrow
// order: a sort column that is no column of the select list, a join other than LEFT
// OUTER JOIN, parameters.
std::optional<KeyedStatements> keyedStatements(const ListDefinition& definition,
                                               const QStringList& lines,
                                               const QString& sortColumn, bool ascending);
