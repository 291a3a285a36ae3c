#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "fieldvalue.h"
#include "rowbuffer.h"

class SqlStatement;
class TFIBDatabase;
class TFIBTransaction;

// The rows of a long list held as their keys alone. The order comes from a narrow
// statement that returns each row's key and sort value ordered by the sort value;
// rows of equal values are put in the order of their keys here, so the server may
// walk an index and stop early. A row's texts are read when first asked for, with
// the rows around it, by the list's own select limited to a chunk of keys; only a
// few chunks are kept.
class KeyedRows {
public:
    static constexpr int kChunk = 32;

    // orderSql: key, sort value. rowsSql: the list's select with "IN (:K0, ..., :K31)"
    // on the key; keyField its name in that select's columns.
    KeyedRows(TFIBDatabase* database, TFIBTransaction* transaction, const QString& orderSql,
              const QString& rowsSql, const QString& keyField, bool descending);
    ~KeyedRows();

    // Executes the order statement; no key is read yet.
    void start();
    // Reads keys until at least n more are placed or none are left; the number placed.
    int fetchKeys(int n);
    int count() const { return int(m_keys.size()); }
    bool allKeys() const { return m_exhausted && m_run.empty(); }
    qint64 key(int row) const { return m_keys[size_t(row)]; }

    // A row that is gone since the keys were read shows as NULLs.
    FieldValue value(int row, int column);
    qsizetype byteCount() const;

    void closeCursors() noexcept;
    void releaseHandles() noexcept;

private:
    struct Chunk {
        RowBuffer rows;
        std::vector<int> places;  // row in `rows` of each key of the chunk, -1 none
        int keys = 0;            // how many keys the chunk had when it was read
        quint64 used = 0;
    };
    void closeRun();
    Chunk& chunk(int index);

    std::unique_ptr<SqlStatement> m_order;
    std::unique_ptr<SqlStatement> m_rows;
    QString m_keyField;
    bool m_descending;
    bool m_exhausted = false;
    std::vector<qint64> m_keys;
    std::vector<qint64> m_run;  // keys of equal sort value not placed yet
    QByteArray m_runValue;
    std::map<int, Chunk> m_chunks;
    quint64 m_uses = 0;
    int m_keyColumn = -1;
};
