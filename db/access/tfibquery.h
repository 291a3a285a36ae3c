#pragma once

#include <QObject>
#include <QStringList>

#include "boundstatement.h"
#include "fieldvalue.h"

// A statement with named parameters (":NAME"), run in one transaction: inserts,
// updates, deletes, and selects read row by row. Sent in SQL dialect 1, where
// "T" is a string, not a name.
class TFIBQuery : public BoundStatement {
    Q_OBJECT
public:
    explicit TFIBQuery(TFIBDatabase* database = nullptr, TFIBTransaction* transaction = nullptr,
                       QObject* parent = nullptr);
    ~TFIBQuery() override;

    // The text as lines; sent joined by line breaks. Changing it closes and unprepares;
    // parameter values stay set for the names the new text still uses.
    const QStringList& sql() const { return sqlLines(); }
    void setSql(const QStringList& lines);
    void clearSql();
    void addLine(const QString& line);

    // On by default: a select's first row is read by execute().
    bool goToFirstRecordOnExecute() const { return m_goToFirstRecord; }
    void setGoToFirstRecordOnExecute(bool on) { m_goToFirstRecord = on; }

    // Prepared on first need (execute); explicit calls are allowed.
    void prepare();

    void execute();
    // The rows changed by the last insert, update or delete.
    int rowsAffected() const;

    // Reading a select row by row.
    bool isOpen() const;
    bool eof() const;
    void next();
    int recordCount() const;
    // Unknown names and positions throw DatabaseUsageError; past the last row (eof) the
    // values are NULL.
    FieldValue field(const QString& name) const;
    FieldValue field(int index) const;

    // Frees the server cursor; the statement stays prepared.
    void close() override;

private:
    bool m_goToFirstRecord = true;
};
