#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The data sets that lists, choosers, editors and the login read besides the eight
// lists: the dictionaries, the prompts of the editors, users and rights, and the own
// company. Their texts are fixed; only their parameters change.
struct LookupDefinition {
    QString dataSetName;    // "DBFVat"
    QStringList selectSql;  // the whole select text, one entry per line
};

const QList<LookupDefinition>& allLookups();

// The select text of the named data set; empty for a name that is none of them.
QStringList lookupSelect(const QString& dataSetName);
