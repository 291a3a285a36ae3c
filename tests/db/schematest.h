#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

#include "creationscript.h"
#include "databasecreator.h"
#include "fieldvalue.h"
#include "freshdatabase.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

// How a NULL reads in the rows below, apart from an empty text.
inline const QString kNull = QStringLiteral("<NULL>");

// Every row of a select, read in a transaction of its own; values as text without the
// blanks CHAR pads them with, NULL as kNull.
inline QList<QStringList> rowsOf(TFIBDatabase& database, const QString& select) {
    TFIBTransaction transaction(&database);
    transaction.start();
    TFIBQuery query(&database, &transaction);
    query.setSql({select});
    query.execute();
    QList<QStringList> rows;
    for (; !query.eof(); query.next()) {
        QStringList row;
        for (int i = 0; i < query.fieldCount(); ++i) {
            const FieldValue value = query.field(i);
            QString text = value.asString();
            while (text.endsWith(QLatin1Char(' '))) text.chop(1);
            row.append(value.isNull() ? kNull : text);
        }
        rows.append(row);
    }
    transaction.commit();
    return rows;
}

// The first column of every row.
inline QStringList columnOf(TFIBDatabase& database, const QString& select) {
    QStringList values;
    for (const QStringList& row : rowsOf(database, select)) values.append(row.value(0));
    return values;
}

inline void PrintTo(const QList<QStringList>& rows, std::ostream* os) {
    *os << '{';
    for (const QStringList& row : rows) {
        *os << "\n  ";
        PrintTo(row, os);
    }
    *os << "\n}";
}

// A database made by the database window's creation from the program's script, once
// per test process; every test works on a copy of its own, as GET_KEY moves generators
// outside any transaction. Made here rather than taken from FreshDatabase, so that
// these tests see the creation itself.
class ProgramDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = std::make_unique<QTemporaryDir>();
        const QString location = s_folder->filePath(QStringLiteral("created.fdb"));
        TFIBDatabase DB;
        TFIBTransaction Trans(&DB);
        TFIBQuery sql(&DB, &Trans);
        if (!createDatabaseFromScript(DB, Trans, sql,
                                      {location, FreshDatabase::kUser, FreshDatabase::kPassword},
                                      creationScript()))
            throw std::runtime_error("the creation script failed");
        DB.closeByForce();
        s_created = location;
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    void SetUp() override { reopenAsNew(); }

    // Attaches to a new copy of the created database, as it was after the script.
    void reopenAsNew() {
        database.closeByForce();
        const QString copy = m_folder.filePath(QStringLiteral("test.fdb"));
        QFile::remove(copy);
        if (!QFile::copy(s_created, copy)) throw std::runtime_error("cannot copy the database");
        database.setLocation(copy);
        database.parameters() = FreshDatabase::connectionParameters();
        database.setConnected(true);
    }

    QList<QStringList> rows(const QString& select) { return rowsOf(database, select); }
    QStringList column(const QString& select) { return columnOf(database, select); }

    inline static std::unique_ptr<QTemporaryDir> s_folder;
    inline static QString s_created;
    QTemporaryDir m_folder;
    TFIBDatabase database;
};
