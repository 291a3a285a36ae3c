/*
 * Lists rows by key: the order statement yields each key (column 0) with a value to sort by
 * (column 1), and the rows statement reads full rows for one chunk of keys bound as K0, K1 and so
 * on. start() must come first; fetchKeys() collects keys in memory, chunk() reads and caches rows
 * for a range of them, and value() reads through it.
 */
#include "keyedrows.h"

#include <algorithm>

#include "fbstatus.h"
#include "sqlstatement.h"

namespace {

// A screen and the rows a user scrolls back and forth over around it; a search or
// an export passes through, leaving no more than this behind.
constexpr size_t kKeptChunks = 16;

QString keyParameter(int slot) {
    return QStringLiteral("K%1").arg(slot);
}

}  // namespace

KeyedRows::KeyedRows(TFIBDatabase* database, TFIBTransaction* transaction,
                     const QString& orderSql, const QString& rowsSql, const QString& keyField,
                     bool descending)
    : m_order(std::make_unique<SqlStatement>()),
      m_rows(std::make_unique<SqlStatement>()),
      m_keyField(keyField),
      m_descending(descending) {
    for (SqlStatement* statement : {m_order.get(), m_rows.get()}) {
        statement->setDatabase(database);
        statement->setTransaction(transaction);
    }
    m_order->setSql(orderSql);
    m_rows->setSql(rowsSql);
}

KeyedRows::~KeyedRows() = default;

void KeyedRows::start() {
    m_order->prepare();
    m_rows->prepare();
    // Fetched rows are matched to their slots by this column; without it start() throws before the
    // key cursor opens.
    m_keyColumn = m_rows->columnIndex(m_keyField);
    if (m_keyColumn < 0)
        fbstatus::raiseUsageError(
            QStringLiteral("Zapytanie listy nie zwraca klucza %1.").arg(m_keyField));
    m_order->execute();
}

// Keys sharing one order value are sorted by key; order values A, A, B with keys 7, 3, 5 ascending
// give 3, 7 once B arrives, then 5.
void KeyedRows::closeRun() {
    if (m_descending)
        std::sort(m_run.begin(), m_run.end(), std::greater<>());
    else
        std::sort(m_run.begin(), m_run.end());
    m_keys.insert(m_keys.end(), m_run.begin(), m_run.end());
    m_run.clear();
}

// Keys count only when their run closes, so one call can add a whole run, more than n; it returns
// how many it added.
int KeyedRows::fetchKeys(int n) {
    const size_t before = m_keys.size();
    while (!m_exhausted && m_keys.size() < before + size_t(n)) {
        if (!m_order->fetch()) {
            m_exhausted = true;
            break;
        }
        QByteArray value = m_order->comparableBytes(1);
        if (!m_run.empty() && value != m_runValue) closeRun();
        if (m_run.empty()) m_runValue = std::move(value);
        m_run.push_back(m_order->value(0).asInteger());
    }
    if (m_exhausted) {
        closeRun();
        m_order->closeCursor();
    }
    return int(m_keys.size() - before);
}

// A cached chunk is reused only while its key count still matches; a new index evicts the least
// recently used one once kKeptChunks are held.
KeyedRows::Chunk& KeyedRows::chunk(int index) {
    const int first = index * kChunk;
    const int keys = std::min(kChunk, count() - first);
    auto found = m_chunks.find(index);
    if (found != m_chunks.end() && found->second.keys == keys) {
        found->second.used = ++m_uses;
        return found->second;
    }
    if (found == m_chunks.end() && m_chunks.size() >= kKeptChunks) {
        const auto oldest = std::min_element(
            m_chunks.begin(), m_chunks.end(),
            [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        m_chunks.erase(oldest);
    }
    // Slots past the last key repeat the first key: the text stays the one prepared.
    for (int slot = 0; slot < kChunk; ++slot)
        m_rows->setParamInteger(keyParameter(slot), key(first + (slot < keys ? slot : 0)));
    Chunk read{RowBuffer(m_rows->columns()), std::vector<int>(size_t(kChunk), -1), keys, ++m_uses};
    m_rows->execute();
    try {
        while (m_rows->fetch()) {
            const qint64 fetched = m_rows->value(m_keyColumn).asInteger();
            // Each row fills the first still empty slot with its key; rows matching none are
            // dropped.
            for (int slot = 0; slot < keys; ++slot)
                if (key(first + slot) == fetched && read.places[size_t(slot)] < 0) {
                    read.places[size_t(slot)] = read.rows.rowCount();
                    m_rows->appendRow(read.rows);
                    break;
                }
        }
    } catch (...) {
        m_rows->closeCursor();
        throw;
    }
    m_rows->closeCursor();
    return m_chunks.insert_or_assign(index, std::move(read)).first->second;
}

// A key whose row was not returned reads as a null value.
FieldValue KeyedRows::value(int row, int column) {
    const Chunk& read = chunk(row / kChunk);
    const int slot = read.places[size_t(row % kChunk)];
    return slot < 0 ? FieldValue() : read.rows.value(slot, column);
}

// Capacities, not sizes, so the memory actually held is counted.
qsizetype KeyedRows::byteCount() const {
    qsizetype bytes = qsizetype(m_keys.capacity() + m_run.capacity()) * qsizetype(sizeof(qint64));
    for (const auto& [index, read] : m_chunks)
        bytes += read.rows.byteCount() + qsizetype(read.places.capacity() * sizeof(int));
    return bytes;
}

void KeyedRows::closeCursors() noexcept {
    m_order->closeCursor();
    m_rows->closeCursor();
}

void KeyedRows::releaseHandles() noexcept {
    m_order->releaseHandle();
    m_rows->releaseHandle();
}
