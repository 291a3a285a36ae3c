/*
 * Runs a select for a list and keeps its fetched rows, either in a RowBuffer filled from the data
 * set's own statement or in a KeyedRows that reads keys first and rows by key. While the data set
 * is open exactly one of the two is set, and isOpen tests for either. Opening prepares, fetches
 * one chunk of kChunkSize rows and then places the current row; navigation fetches further chunks
 * on demand. rowsFetched and currentRowChanged are emitted only while controls are enabled. The
 * release callbacks also release or close the keyed reader before passing on to BoundStatement.
 */
#include "tfibdataset.h"

#include "fbstatus.h"
#include "keyedrows.h"
#include "rowbuffer.h"
#include "sqlstatement.h"

namespace {

// Stops after limit rows or at the end; with 20 rows left and a limit of 32 it returns 20, and the
// next call returns 0.
int fetchRows(SqlStatement& statement, RowBuffer& rows, int limit) {
    int added = 0;
    while (added < limit && statement.fetch()) {
        statement.appendRow(rows);
        ++added;
    }
    return added;
}

}  // namespace

TFIBDataSet::TFIBDataSet(TFIBDatabase* database, TFIBTransaction* transaction, QObject* parent)
    : BoundStatement(database, transaction, parent) {}

TFIBDataSet::~TFIBDataSet() = default;

void TFIBDataSet::setSelectSql(const QStringList& lines) {
    setSqlLines(lines);
}

void TFIBDataSet::setSelectLine(int index, const QString& line) {
    if (index < 0)
        fbstatus::raiseUsageError(
            QStringLiteral("Tekst zapytania zbioru danych nie ma wiersza o numerze %1.")
                .arg(index));
    // Missing lines are padded with empty strings: index 3 on a two-line text gives the two lines,
    // an empty one, then the new line.
    QStringList lines = sqlLines();
    while (lines.size() <= index) lines.append(QString());
    lines[index] = line;
    setSelectSql(lines);
}

void TFIBDataSet::prepare() {
    if (!database())
        fbstatus::raiseUsageError(
            QStringLiteral("Zbiór danych bez połączenia z bazą danych nie wykonuje zapytań."));
    statement().prepare();
}

void TFIBDataSet::open() {
    // An open set is closed first, so its listeners get aboutToClose and closed before the new
    // rows come.
    close();
    prepare();
    // A statement without rows is rejected after prepare and before any execute.
    if (!statement().producesRows())
        fbstatus::raiseUsageError(
            QStringLiteral("Zapytanie zbioru danych nie zwraca wierszy (oczekiwano SELECT)."));
    statement().execute();
    auto rows = std::make_unique<RowBuffer>(statement().columns());
    // If the first chunk fails, the cursor is closed and m_rows stays null, so the set remains
    // closed rather than half open.
    try {
        fetchRows(statement(), *rows, kChunkSize);
    } catch (...) {
        statement().closeCursor();
        throw;
    }
    m_rows = std::move(rows);
    opening();
}

void TFIBDataSet::openByKey(const QStringList& orderSql, const QStringList& rowsSql,
                            const QString& keyField, bool descending) {
    close();
    // The own text is prepared but never executed; the keyed statements do the reading.
    prepare();
    auto keyed = std::make_unique<KeyedRows>(database(), transaction(), orderSql.join(u'\n'),
                                             rowsSql.join(u'\n'), keyField, descending);
    // m_keyed is set only after both calls succeed; a throw destroys the reader and the set stays
    // closed.
    keyed->start();
    keyed->fetchKeys(kChunkSize);
    m_keyed = std::move(keyed);
    opening();
}

void TFIBDataSet::opening() {
    // With 0 rows, current is -1 and both flags are true; otherwise row 0 is current, bof is true
    // and eof is false.
    m_current = recordCount() > 0 ? 0 : -1;
    m_bof = true;
    m_eof = m_current < 0;
    emit opened();
}

void TFIBDataSet::close() {
    if (!isOpen()) return;
    emit aboutToClose();
    // aboutToClose is sent while the rows are still readable; the cursor closes before the buffers
    // go.
    statement().closeCursor();
    m_rows.reset();
    m_keyed.reset();
    m_current = -1;
    m_eof = m_bof = true;
    emit closed();
}

bool TFIBDataSet::isOpen() const {
    return m_rows != nullptr || m_keyed != nullptr;
}

int TFIBDataSet::recordCount() const {
    if (m_keyed) return m_keyed->count();
    return m_rows ? m_rows->rowCount() : 0;
}

bool TFIBDataSet::allFetched() const {
    if (m_keyed) return m_keyed->allKeys();
    // A plain set counts as fully fetched when closed, when no cursor is open, or after fetch has
    // hit the end.
    return !isOpen() || !statement().isResultOpen() || statement().isExhausted();
}

bool TFIBDataSet::fetchNextChunk() {
    if (allFetched()) return false;
    // first is the index of the first new row: with 32 rows fetched and 10 more added,
    // rowsFetched(32, 41).
    const int first = recordCount();
    const int added =
        m_keyed ? m_keyed->fetchKeys(kChunkSize) : fetchRows(statement(), *m_rows, kChunkSize);
    if (added > 0 && !controlsDisabled()) emit rowsFetched(first, first + added - 1);
    return added > 0;
}

void TFIBDataSet::fetchAll() {
    while (fetchNextChunk()) {
    }
}

qsizetype TFIBDataSet::rowBytes() const {
    if (m_keyed) return m_keyed->byteCount();
    return m_rows ? m_rows->byteCount() : 0;
}

void TFIBDataSet::setCurrent(int row) {
    // Every move clears both flags, even one to the same row; callers set bof or eof afterwards.
    // No signal is sent when the row is unchanged.
    m_eof = m_bof = false;
    if (row == m_current) return;
    m_current = row;
    if (!controlsDisabled()) emit currentRowChanged(row);
}

bool TFIBDataSet::setRecNo(int row) {
    if (!isOpen() || row < 0) return false;
    // Fetches chunk by chunk until the row is fetched or nothing more comes; setRecNo(70) with 32
    // rows fetched fetches up to 96.
    while (row >= recordCount() && fetchNextChunk()) {
    }
    if (row >= recordCount()) return false;
    setCurrent(row);
    return true;
}

void TFIBDataSet::first() {
    if (isEmpty()) {
        m_eof = m_bof = true;
        return;
    }
    setCurrent(0);
    m_bof = true;
}

void TFIBDataSet::last() {
    fetchAll();
    if (isEmpty()) {
        m_eof = m_bof = true;
        return;
    }
    setCurrent(recordCount() - 1);
    m_eof = true;
}

void TFIBDataSet::next() {
    if (isEmpty()) {
        m_eof = true;
        return;
    }
    // At the last fetched row, one more chunk is tried before the end is decided; at the end the
    // current row stays.
    if (m_current + 1 >= recordCount()) fetchNextChunk();
    if (m_current + 1 < recordCount())
        setCurrent(m_current + 1);
    else
        m_eof = true;
}

void TFIBDataSet::prior() {
    if (isEmpty()) {
        m_bof = true;
        return;
    }
    if (m_current > 0)
        setCurrent(m_current - 1);
    else
        m_bof = true;
}

// Example: with 40 rows all fetched and current 35, moveBy(10) stops at 39, sets eof and returns
// 4. From row 2, moveBy(-5) stops at 0, sets bof and returns -2.
int TFIBDataSet::moveBy(int n) {
    if (isEmpty() || n == 0) return 0;
    const int from = m_current;
    int target = from + n;
    bool stopped = false;
    if (n > 0) {
        while (target >= recordCount() && fetchNextChunk()) {
        }
        stopped = target >= recordCount();
        if (stopped) target = recordCount() - 1;
    } else {
        stopped = target < 0;
        if (stopped) target = 0;
    }
    setCurrent(target);
    if (stopped && n > 0) m_eof = true;
    if (stopped && n < 0) m_bof = true;
    return target - from;
}

bool TFIBDataSet::isEmpty() const {
    return recordCount() == 0;
}

FieldValue TFIBDataSet::field(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0)
        fbstatus::raiseUsageError(QStringLiteral("Nieznane pole zbioru danych: %1.").arg(name));
    return field(index);
}

FieldValue TFIBDataSet::field(int index) const {
    if (index < 0 || index >= fieldCount())
        fbstatus::raiseUsageError(
            QStringLiteral("Zbiór danych nie ma pola o numerze %1.").arg(index));
    // The index check above still throws for a bad index when the set is closed; a valid one gives
    // NULL.
    if (m_current < 0 || !isOpen()) return {};
    return m_keyed ? m_keyed->value(m_current, index) : m_rows->value(m_current, index);
}

FieldValue TFIBDataSet::value(int row, int column) const {
    if (column < 0 || column >= fieldCount())
        fbstatus::raiseUsageError(
            QStringLiteral("Zbiór danych nie ma pola o numerze %1.").arg(column));
    if (row < 0 || row >= recordCount())
        fbstatus::raiseUsageError(
            QStringLiteral("Zbiór danych nie ma pobranego wiersza o numerze %1.").arg(row));
    return m_keyed ? m_keyed->value(row, column) : m_rows->value(row, column);
}

void TFIBDataSet::setDisplayHook(const QString& fieldName, DisplayHook hook) {
    // Keys are trimmed and upper-cased; displayText looks up the upper-cased field name, and an
    // empty hook falls back to asString.
    m_hooks.insert(fieldName.trimmed().toUpper(), std::move(hook));
}

void TFIBDataSet::clearDisplayHooks() {
    m_hooks.clear();
}

QString TFIBDataSet::displayText(int row, int column) const {
    const FieldValue v = value(row, column);
    const auto hook = m_hooks.constFind(fieldName(column).toUpper());
    return hook != m_hooks.cend() && *hook ? (*hook)(v) : v.asString();
}

void TFIBDataSet::disableControls() {
    ++m_disabledControls;
}

void TFIBDataSet::enableControls() {
    // Extra enables are ignored; two disables need two enables before controlsEnabled is emitted
    // once.
    if (m_disabledControls == 0) return;
    if (--m_disabledControls == 0) emit controlsEnabled();
}

void TFIBDataSet::releaseHandle() noexcept {
    // The keyed reader's statements let go of their handles before the data set's own.
    if (m_keyed) m_keyed->releaseHandles();
    BoundStatement::releaseHandle();
}

void TFIBDataSet::forgetTransaction() {
    // The keyed statements hold the transaction too; their cursors end with it.
    if (m_keyed) close();
    BoundStatement::forgetTransaction();
}

void TFIBDataSet::forgetConnection() {
    if (m_keyed) {
        // Handles are released while the keyed reader still exists; close then destroys it.
        m_keyed->releaseHandles();
        close();
    }
    BoundStatement::forgetConnection();
}
