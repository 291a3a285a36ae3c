#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>

#include "datamoduletest.h"
#include "schema.h"

// A data module on a new database that the test turns back to the structure an older
// program left.
class DatabaseUpgradeTest : public DataModuleTest {
public:
    // Older databases lack the columns of later versions; version 1 had no version row.
    // A new database has none beyond the version it is created with.
    void turnBackTo(int version) {
        for (const schema::Table& table : schema::tables())
            for (const schema::Column& column : table.columns)
                if (column.since > version && column.since <= schema::kStructureVersion)
                    run({"ALTER TABLE " + table.name + " DROP " + column.name});
        if (version == 1)
            run({"DELETE FROM SYSTEM WHERE RODZAJ='UPDAT' AND KLUCZ='DBUPDATEDTO'"});
        else
            setStoredVersion(QString::number(version));
    }
    void setStoredVersion(const QString& value) {
        run({"UPDATE SYSTEM SET WARTOSC='" + value +
             "' WHERE RODZAJ='UPDAT' AND KLUCZ='DBUPDATEDTO'"});
    }
    void execute(const QString& statement) { run({statement}); }

protected:
    // Empty when there is no version row.
    QString storedVersion() {
        const QStringList values =
            rows("SELECT WARTOSC FROM SYSTEM WHERE RODZAJ='UPDAT' AND KLUCZ='DBUPDATEDTO'");
        return values.isEmpty() ? QString() : values.first();
    }
    // The VAT entries beyond the fixed ones of a new database, as "KOD OPIS|UZUP1|UZUP2".
    QStringList addedVatEntries() {
        return rows(
            "SELECT KOD || ' ' || OPIS || '|' || UZUP1 || '|' || UZUP2 FROM SLOWNIK "
            "WHERE IDSLOWNIK='VATST' AND KOD > 15 ORDER BY KOD");
    }
    // Each column as "NAME" or "NAME NOT NULL".
    QStringList columnsOf(const QString& table) {
        return rows(
            "SELECT TRIM(TRIM(RDB$FIELD_NAME) || IIF(RDB$NULL_FLAG = 1, ' NOT NULL', '')) "
            "FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME='" +
            table + "' ORDER BY RDB$FIELD_NAME");
    }
    // "NAME ON TABLE [DESCENDING ](COLUMN, ...)" of every active index that is no key.
    QStringList indexes() {
        const QStringList segments = rows(
            "SELECT TRIM(I.RDB$INDEX_NAME) || '|' || TRIM(I.RDB$RELATION_NAME) || '|' || "
            "COALESCE(I.RDB$INDEX_TYPE, 0) || '|' || TRIM(S.RDB$FIELD_NAME) "
            "FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
            "WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 AND COALESCE(I.RDB$UNIQUE_FLAG, 0) = 0 "
            "AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 "
            "ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION");
        QMap<QString, QStringList> columns;
        for (const QString& segment : segments) {
            const QStringList parts = segment.split('|');
            const QString index = parts[0] + " ON " + parts[1] +
                                  (parts[2] == "1" ? QStringLiteral(" DESCENDING") : QString());
            columns[index].append(parts[3]);
        }
        QStringList described;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            described.append(it.key() + " (" + it.value().join(", ") + ")");
        return described;
    }
    QStringList shownMessages() const {
        QStringList shown;
        for (const ShownMessage& message : messages.shown())
            shown.append(message.title + ": " + message.text);
        return shown;
    }
    void forgetReports() {
        messages.clear();
        QFile::remove(appData.errorLogPath());
    }
    void expectNoTransactionLeftActive() {
        EXPECT_FALSE(dataModule.DBFTransaction.isActive());
        EXPECT_FALSE(dataModule.DBFMySqlTransaction.isActive());
    }

    // The first column of every row, read in a transaction of its own.
    QStringList rows(const QString& select) {
        TFIBTransaction transaction(&dataModule.FBDataBase);
        transaction.start();
        TFIBQuery query(&dataModule.FBDataBase, &transaction);
        query.setSql({select});
        query.execute();
        QStringList values;
        for (; !query.eof(); query.next()) values.append(query.field(0).asString());
        query.close();
        transaction.commit();
        return values;
    }
};
