#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "boundstatement.h"
#include "fieldvalue.h"

class KeyedRows;
class RowBuffer;

// A buffered select that feeds a list: rows are fetched on demand in chunks of 32,
// kept compactly (a row costs the bytes it holds, not its columns' declared
// sizes), and walked with a current row. Without a connection a data set is only
// an update holder carrying the insert, update and delete texts of a list.
class TFIBDataSet : public BoundStatement {
    Q_OBJECT
public:
    static constexpr int kChunkSize = 32;
    using DisplayHook = std::function<QString(const FieldValue&)>;

    explicit TFIBDataSet(TFIBDatabase* database = nullptr, TFIBTransaction* transaction = nullptr,
                         QObject* parent = nullptr);
    ~TFIBDataSet() override;

    // The select text; its lines are replaced by number (filters, sort column).
    // Changing it closes and unprepares the data set; parameter values stay set for
    // the names the new text still uses.
    const QStringList& selectSql() const { return sqlLines(); }
    void setSelectSql(const QStringList& lines);
    // Lines past the end are added as empty lines first.
    void setSelectLine(int index, const QString& line);

    // Texts that the write operations copy into their statement.
    QStringList insertSql, updateSql, deleteSql, refreshSql;

    void prepare();

    // Executes the select with the current parameters and fetches the first chunk;
    // the first row becomes current. An open data set is closed and opened again.
    // Throws when the transaction is not active (TFIBTransaction::requireActive).
    void open();
    void close() override;
    bool isOpen() const;

    // Opens the list read by key (KeyedRows): orderSql gives each row's key and sort
    // value in the list's order, rowsSql is the data set's own select limited by
    // "IN (:K0, ..., :K31)" on keyField. The data set's own text names the fields and
    // is not executed. Rows come as from open(): a chunk of keys at a time.
    void openByKey(const QStringList& orderSql, const QStringList& rowsSql,
                   const QString& keyField, bool descending);
    bool readsByKey() const { return m_keyed != nullptr; }

    // Rows fetched so far, and whether the server has no more.
    int recordCount() const;
    bool allFetched() const;
    // Fetches up to one more chunk; false when no row was added.
    bool fetchNextChunk();
    void fetchAll();
    // The memory the fetched rows take.
    qsizetype rowBytes() const;

    // The current row, 0-based; -1 when the data set is empty or closed.
    int recNo() const { return m_current; }
    bool setRecNo(int row);  // fetches as far as needed; false when the row does not exist
    // first() leaves bof() true; last() fetches everything and leaves eof() true.
    void first();
    void last();
    // Past the last row: the last row stays current and eof() is true.
    void next();
    void prior();
    // Moves by n rows (negative: back), stopping at the first and last row;
    // returns the number of rows actually moved.
    int moveBy(int n);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const;

    // Fields of the current row. Unknown names throw DatabaseUsageError; with no current
    // row the values are NULL.
    FieldValue field(const QString& name) const;
    FieldValue field(int index) const;
    // Any fetched row.
    FieldValue value(int row, int column) const;

    // The text a list shows for a value: the column's hook when it has one, else asString().
    void setDisplayHook(const QString& fieldName, DisplayHook hook);
    void clearDisplayHooks();
    QString displayText(int row, int column) const;

    // While disabled (calls nest), lists bound to the data set are not told of
    // fetched rows and row moves; enabling tells them once where things stand.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabledControls > 0; }

    void releaseHandle() noexcept override;
    void forgetTransaction() override;
    void forgetConnection() override;

signals:
    void opened();
    void aboutToClose();
    void closed();
    void rowsFetched(int first, int last);
    void currentRowChanged(int row);
    void controlsEnabled();

private:
    void setCurrent(int row);
    void opening();

    std::unique_ptr<RowBuffer> m_rows;
    std::unique_ptr<KeyedRows> m_keyed;
    QHash<QString, DisplayHook> m_hooks;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    int m_disabledControls = 0;
};
