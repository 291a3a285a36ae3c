/*
 * Wraps one client-library statement handle and its parameters, descriptions and fetched row. When
 * the SQL is set it is parsed for named parameters. It is prepared lazily against the current
 * transaction and described into output and input descriptor areas. On each execute it is bound
 * from the stored parameter values, and rows are read one by one into a buffer that the output
 * descriptors point into. Changing the database drops the handle; changing the transaction or text
 * closes the cursor, and a new text also clears the description so the next execute prepares
 * again.
 */
#include "sqlstatement.h"

#include <cstdlib>
#include <cstring>

#include "fbstatus.h"
#include "sqlcolumn.h"
#include "tfibdatabase.h"
#include "tfibtransaction.h"
#include "win1250.h"

namespace {

// The server takes SQL_TEXT parameters of at most this many bytes.
constexpr qsizetype kMaxTextParameter = 32767;

// At least one slot is allocated, so a statement with no parameters still gets an area. calloc
// zeroes every field, and SqldaDeleter frees the memory with the matching free.
XSQLDA* newSqlda(int variables) {
    variables = std::max(1, variables);
    auto* sqlda = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(variables)));
    if (!sqlda) throw std::bad_alloc();
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = static_cast<ISC_SHORT>(variables);
    return sqlda;
}

// A sink for sqlcolumn::read that keeps a single value instead of appending a row. addNull leaves
// the empty FieldValue, the same value RowBuffer gives for NULL.
struct ValueSink {
    const RowBuffer::Column& column;
    FieldValue result;

    void addNull() {}
    void addText(QByteArrayView bytes) { result = FieldValue::text(win1250::decode(bytes)); }
    void addNumber(qint64 value) {
        result = column.kind == RowBuffer::Kind::Decimal
                     ? FieldValue::decimal(value, column.decimals)
                     : FieldValue::integer(value);
    }
    void addFloat(double value) { result = FieldValue::floating(value); }
};

}  // namespace

void SqlStatement::SqldaDeleter::operator()(XSQLDA* sqlda) const {
    std::free(sqlda);
}

SqlStatement::SqlStatement() = default;

SqlStatement::~SqlStatement() {
    releaseHandle();
}

void SqlStatement::setDatabase(TFIBDatabase* database) {
    if (database == m_database) return;
    releaseHandle();
    m_database = database;
}

void SqlStatement::setTransaction(TFIBTransaction* transaction) {
    if (transaction == m_transaction) return;
    closeCursor();
    m_transaction = transaction;
}

void SqlStatement::setSql(const QString& sql) {
    if (sql == m_sql) return;
    closeCursor();
    m_sql = sql;
    m_parsed = parseNamedParameters(sql);
    // Values for names the new text no longer uses are dropped. Values for names it still uses are
    // kept, so they need not be set again after a text change.
    m_params.removeIf([this](const auto& entry) { return !m_parsed.names.contains(entry.key()); });
    m_prepared = false;
    clearDescription();
}

void SqlStatement::clearDescription() {
    m_output.reset();
    m_input.reset();
    m_outputData.clear();
    m_outputNulls.clear();
    m_columnNames.clear();
    m_columns.clear();
    m_unsupported.clear();
    m_type = 0;
}

SqlStatement::Parameter& SqlStatement::parameter(const QString& name) {
    QString key = name.trimmed().toUpper();
    // Names are matched as the parser stores them, so " :cust " becomes CUST. A name missing from
    // the parsed text is a usage error rather than being ignored.
    if (key.startsWith(u':')) key.remove(0, 1);
    if (!m_parsed.names.contains(key))
        fbstatus::raiseUsageError(QStringLiteral("Nieznany parametr zapytania: %1.").arg(key));
    // operator[] creates the entry on its first use.
    return m_params[key];
}

void SqlStatement::setParamText(const QString& name, const QString& value) {
    Parameter& target = parameter(name);
    if (!win1250::canEncode(value))
        fbstatus::raiseLayerError(
            QStringLiteral("Wartość parametru %1 zawiera znaki, których nie można zapisać w bazie "
                           "danych (spoza strony kodowej Windows-1250): %2.")
                .arg(name.trimmed().toUpper(), win1250::unencodableCharacters(value)));
    QByteArray bytes = win1250::encode(value);
    if (bytes.size() > kMaxTextParameter)
        fbstatus::raiseLayerError(
            QStringLiteral("Wartość parametru %1 jest za długa (najwyżej %2 znaków).")
                .arg(name.trimmed().toUpper())
                .arg(kMaxTextParameter));
    target.type = Parameter::Type::Text;
    target.text = std::move(bytes);
}

void SqlStatement::setParamInteger(const QString& name, qint64 value) {
    Parameter& target = parameter(name);
    target.type = Parameter::Type::Integer;
    target.integer = value;
}

void SqlStatement::setParamFloat(const QString& name, double value) {
    Parameter& target = parameter(name);
    target.type = Parameter::Type::Float;
    target.floating = value;
}

void SqlStatement::setParamNull(const QString& name) {
    parameter(name).type = Parameter::Type::Null;
}

void SqlStatement::requireTransaction() const {
    if (!m_database)
        fbstatus::raiseUsageError(QStringLiteral("Zapytanie nie ma połączenia z bazą danych."));
    if (!m_database->isConnected())
        fbstatus::raiseLayerError(QStringLiteral("Brak połączenia z bazą danych."));
    if (!m_transaction) fbstatus::raiseNotActive(false);
    m_transaction->requireActive();
}

void SqlStatement::markUsed() const {
    if (m_transaction) m_transaction->markUsed();
}

void SqlStatement::prepare() {
    if (isPrepared()) return;
    requireTransaction();
    if (m_parsed.text.trimmed().isEmpty())
        fbstatus::raiseUsageError(QStringLiteral("Zapytanie nie ma tekstu."));
    closeCursor();
    clearDescription();
    if (!win1250::canEncode(m_parsed.text))
        fbstatus::raiseLayerError(
            QStringLiteral("Tekst zapytania zawiera znaki spoza strony kodowej Windows-1250: %1.")
                .arg(win1250::unencodableCharacters(m_parsed.text)));
    const QByteArray text = win1250::encode(m_parsed.text);

    ISC_STATUS_ARRAY status;
    auto* database = static_cast<isc_db_handle*>(m_database->nativeHandle());
    auto* transaction = static_cast<isc_tr_handle*>(m_transaction->nativeHandle());
    // The handle is allocated once and kept across later prepares; only releaseHandle drops it.
    if (!m_handle) {
        isc_dsql_allocate_statement(status, database, &m_handle);
        markUsed();
        fbstatus::check(status);
    }
    // The area starts with 16 output slots. describeOutput enlarges it and describes again when
    // the statement returns more columns.
    m_output.reset(newSqlda(16));
    // Length 0: the text ends at its terminating zero, so texts over 64 KB pass too.
    isc_dsql_prepare(status, transaction, &m_handle, 0, text.constData(), 1, m_output.get());
    markUsed();
    fbstatus::check(status);

    const char item[] = {isc_info_sql_stmt_type};
    char answer[16] = {};
    // Asks the server for the statement's type. The answer is the item code, a two-byte length,
    // then an integer of that length, each read with isc_vax_integer.
    isc_dsql_sql_info(status, &m_handle, sizeof item, item, sizeof answer, answer);
    markUsed();
    fbstatus::check(status);
    if (answer[0] == isc_info_sql_stmt_type) {
        const int length = isc_vax_integer(answer + 1, 2);
        m_type = isc_vax_integer(answer + 3, static_cast<short>(length));
    }
    if (m_type == isc_info_sql_stmt_start_trans || m_type == isc_info_sql_stmt_commit ||
        m_type == isc_info_sql_stmt_rollback)
        fbstatus::raiseUsageError(QStringLiteral(
            "Transakcję rozpoczyna i kończy obiekt transakcji, nie tekst zapytania."));

    describeOutput();
    describeInput();
    m_prepared = true;
}

void SqlStatement::describeOutput() {
    ISC_STATUS_ARRAY status;
    // sqld is the number of columns the statement returns and sqln the number of slots allocated.
    // A statement with 20 columns prepared into 16 slots is described again into a 20-slot area.
    if (m_output->sqld > m_output->sqln) {
        m_output.reset(newSqlda(m_output->sqld));
        isc_dsql_describe(status, &m_handle, 1, m_output.get());
        markUsed();
        fbstatus::check(status);
    }
    const int count = m_output->sqld;
    std::vector<qsizetype> offsets(count);
    qsizetype size = 0;
    for (int i = 0; i < count; ++i) {
        const XSQLVAR& var = m_output->sqlvar[i];
        offsets[i] = size;
        // Each buffer's size is rounded up to a multiple of eight, so every buffer starts at an
        // 8-byte offset. A VARYING(10) needs 12 bytes and takes 16.
        size += (sqlcolumn::bufferSize(var) + 7) / 8 * 8;
    }
    // The extra element beyond size/8 keeps the vector non-empty even when there are no columns.
    m_outputData.assign(size / 8 + 1, 0);
    m_outputNulls.assign(count, 0);
    for (int i = 0; i < count; ++i) {
        XSQLVAR& var = m_output->sqlvar[i];
        // The descriptors point into these vectors. They must not be reassigned or resized until
        // the description is cleared or rebuilt.
        var.sqldata = reinterpret_cast<char*>(m_outputData.data()) + offsets[i];
        // With the flag set on every column the server always reports NULL through
        // the indicator, also for columns declared NOT NULL.
        var.sqltype |= 1;
        var.sqlind = &m_outputNulls[i];
        m_columnNames.append(win1250::decode(QByteArrayView(var.aliasname, var.aliasname_length)));

        bool supported = true;
        m_columns.push_back(sqlcolumn::describe(var, supported));
        if (!supported) m_unsupported.push_back(i);
    }
}

void SqlStatement::describeInput() {
    ISC_STATUS_ARRAY status;
    // The area is sized from the parser's count of "?" marks. The check below requires the server
    // to have found the same number.
    const int expected = int(m_parsed.placeholders.size());
    m_input.reset(newSqlda(expected));
    isc_dsql_describe_bind(status, &m_handle, 1, m_input.get());
    markUsed();
    fbstatus::check(status);
    if (m_input->sqld > m_input->sqln) {
        m_input.reset(newSqlda(m_input->sqld));
        isc_dsql_describe_bind(status, &m_handle, 1, m_input.get());
        markUsed();
        fbstatus::check(status);
    }
    if (m_input->sqld != expected)
        fbstatus::raiseUsageError(
            QStringLiteral("Liczba parametrów zapytania (%1) nie zgadza się z liczbą nazw "
                           "parametrów w jego tekście (%2).")
                .arg(m_input->sqld)
                .arg(expected));
}

// Each value goes in the type it has in the program; the server converts it to
// the column's type as it converts literals (text "12" into an INTEGER column).
void SqlStatement::bindInput() {
    // Runs on every execute, so values set since the last run are used without preparing again.
    const int count = m_input->sqld;
    m_inputNulls.assign(count, 0);
    m_inputNumbers.assign(count, 0);
    for (int i = 0; i < count; ++i) {
        XSQLVAR& var = m_input->sqlvar[i];
        var.sqlind = &m_inputNulls[i];
        // Each descriptor's scale, subtype, type, length and data are rewritten here. Whatever
        // describeInput stored for the variable is replaced by the kind of value that was set.
        var.sqlscale = 0;
        var.sqlsubtype = 0;
        // By default the data points at this slot's eight-byte number. A text parameter repoints
        // it into the parameter's own bytes, which must stay unchanged until the execute call
        // returns.
        var.sqldata = reinterpret_cast<char*>(&m_inputNumbers[i]);
        const auto found = m_params.constFind(m_parsed.placeholders.at(i));
        // A placeholder whose name was never given a value is bound from a default-constructed
        // Parameter.
        const Parameter none;
        const Parameter& value = found == m_params.cend() ? none : *found;
        switch (value.type) {
            case Parameter::Type::Null:
                var.sqltype = SQL_TEXT | 1;
                var.sqllen = 0;
                m_inputNulls[i] = -1;
                break;
            case Parameter::Type::Text:
                var.sqltype = SQL_TEXT | 1;
                // The length fits ISC_SHORT because setParamText refuses texts over 32767 bytes.
                var.sqllen = static_cast<ISC_SHORT>(value.text.size());
                var.sqldata = const_cast<char*>(value.text.constData());
                break;
            case Parameter::Type::Integer:
                var.sqltype = SQL_INT64 | 1;
                var.sqllen = sizeof(ISC_INT64);
                m_inputNumbers[i] = value.integer;
                break;
            case Parameter::Type::Float:
                var.sqltype = SQL_DOUBLE | 1;
                var.sqllen = sizeof(double);
                // The double's bits are copied into the eight-byte slot, not converted.
                std::memcpy(&m_inputNumbers[i], &value.floating, sizeof(double));
                break;
        }
    }
}

// A procedure counts as giving rows only when it has output columns. Its single row arrives
// through execute2, not through a cursor.
bool SqlStatement::producesRows() const {
    return m_prepared &&
           (m_type == isc_info_sql_stmt_select || m_type == isc_info_sql_stmt_select_for_upd ||
            (m_type == isc_info_sql_stmt_exec_procedure && m_output->sqld > 0));
}

void SqlStatement::execute() {
    requireTransaction();
    prepare();
    // Any earlier cursor is closed before binding, so a select run again starts from its first
    // row.
    closeCursor();
    bindInput();
    m_rowsAffected = 0;

    ISC_STATUS_ARRAY status;
    auto* transaction = static_cast<isc_tr_handle*>(m_transaction->nativeHandle());
    // A statement with no parameters passes no input area.
    const XSQLDA* input = m_input->sqld > 0 ? m_input.get() : nullptr;
    if (m_type == isc_info_sql_stmt_exec_procedure && m_output->sqld > 0) {
        // A procedure's values arrive with the call itself; fetch() hands them out
        // as a result of one row.
        isc_dsql_execute2(status, transaction, &m_handle, 1, input, m_output.get());
        markUsed();
        fbstatus::check(status);
        m_resultOpen = true;
    } else {
        isc_dsql_execute(status, transaction, &m_handle, 1, input);
        markUsed();
        fbstatus::check(status);
        if (producesRows())
            m_resultOpen = m_cursor = true;
        else
            readRowsAffected();
    }
}

void SqlStatement::readRowsAffected() {
    ISC_STATUS_ARRAY status;
    const char item[] = {isc_info_sql_records};
    char answer[64] = {};
    isc_dsql_sql_info(status, &m_handle, sizeof item, item, sizeof answer, answer);
    markUsed();
    fbstatus::check(status);
    // After the item comes a two-byte total length, then one entry per counter, each with its own
    // code, two-byte length and value. Only insert, update and delete counts are summed, so an
    // UPDATE that changed 3 rows gives 3 and selected rows count for nothing.
    if (answer[0] != isc_info_sql_records) return;
    const char* p = answer + 3;
    const char* end = answer + sizeof answer;
    qint64 total = 0;
    // The loop stops at isc_info_end, when fewer than three bytes remain for a counter's code and
    // length, or when a value would run past the answer buffer.
    while (p + 3 <= end && *p != isc_info_end) {
        const char counter = *p++;
        const short length = static_cast<short>(isc_vax_integer(p, 2));
        p += 2;
        if (p + length > end) break;
        const ISC_INT64 count = isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(p), length);
        p += length;
        if (counter == isc_info_req_insert_count || counter == isc_info_req_update_count ||
            counter == isc_info_req_delete_count)
            total += count;
    }
    m_rowsAffected = int(total);
}

bool SqlStatement::fetch() {
    if (!m_resultOpen || m_exhausted) return false;
    // Without a cursor, the single row from execute2 is already in the output buffers. The first
    // fetch reports it, and the second ends the result.
    if (!m_cursor) {
        m_hasRow = m_fetched == 0;
        m_exhausted = !m_hasRow;
        if (m_hasRow) ++m_fetched;
        return m_hasRow;
    }
    ISC_STATUS_ARRAY status;
    const ISC_STATUS result = isc_dsql_fetch(status, &m_handle, 1, m_output.get());
    markUsed();
    // 100 is the library's end-of-rows result. Any other outcome goes through fbstatus::check.
    if (result == 100) {
        m_exhausted = true;
        m_hasRow = false;
        return false;
    }
    // m_hasRow is cleared before the check, so that if check throws, value() reports no stale row.
    m_hasRow = false;
    fbstatus::check(status);
    m_hasRow = true;
    ++m_fetched;
    return true;
}

void SqlStatement::closeCursor() noexcept {
    // Only a real cursor is closed on the server. DSQL_close keeps the prepared statement so it
    // can be executed again.
    if (m_cursor && m_handle) {
        ISC_STATUS_ARRAY status;
        isc_dsql_free_statement(status, &m_handle, DSQL_close);
        markUsed();
    }
    m_resultOpen = m_cursor = m_exhausted = m_hasRow = false;
    m_fetched = 0;
}

void SqlStatement::releaseHandle() noexcept {
    closeCursor();
    if (m_handle) {
        ISC_STATUS_ARRAY status;
        // DSQL_drop frees the handle on the server. Its status is not checked, which keeps the
        // method from throwing.
        isc_dsql_free_statement(status, &m_handle, DSQL_drop);
        m_handle = 0;
    }
    m_prepared = false;
    clearDescription();
}

int SqlStatement::columnIndex(const QString& name) const {
    const QString wanted = name.trimmed();
    // Returns the first column whose alias matches without regard to case, or -1 when none does.
    for (int i = 0; i < m_columnNames.size(); ++i)
        if (m_columnNames.at(i).compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void SqlStatement::checkSupported(int column) const {
    // A NULL in an unsupported column passes. Only a non-NULL BLOB or array value is refused.
    if (m_outputNulls[column] < 0) return;
    for (int unsupported : m_unsupported)
        if (unsupported == column)
            fbstatus::raiseLayerError(
                QStringLiteral("Pole %1 ma typ, którego program nie obsługuje (BLOB lub tablica).")
                    .arg(m_columnNames.at(column)));
}

FieldValue SqlStatement::value(int column) const {
    if (!m_hasRow) return {};
    checkSupported(column);
    ValueSink sink{m_columns[column], {}};
    sqlcolumn::read(m_output->sqlvar[column], sink);
    return sink.result;
}

QByteArray SqlStatement::comparableBytes(int column) const {
    const XSQLVAR& var = m_output->sqlvar[column];
    // No row, or NULL, gives an empty array. That is distinct from every non-NULL value, because
    // those all start with the 'v' marker byte.
    if (!m_hasRow || *var.sqlind < 0) return {};
    QByteArrayView bytes(var.sqldata, var.sqllen);
    switch (var.sqltype & ~1) {
        case SQL_VARYING:
            bytes = QByteArrayView(var.sqldata + 2, sqlcolumn::readRaw<ISC_SHORT>(var.sqldata));
            [[fallthrough]];
        case SQL_TEXT:
            while (!bytes.isEmpty() && bytes.back() == ' ') bytes.chop(1);
            break;
        default:
            break;
    }
    QByteArray comparable(1, 'v');
    comparable.append(bytes);
    return comparable;
}

void SqlStatement::appendRow(RowBuffer& rows) const {
    // Checked before the row is begun, so that a refused value leaves no half row.
    for (int column : m_unsupported) checkSupported(column);
    rows.beginRow();
    for (int column = 0; column < columnCount(); ++column)
        sqlcolumn::read(m_output->sqlvar[column], rows);
    rows.endRow();
}
