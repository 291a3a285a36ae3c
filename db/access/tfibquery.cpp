/*
 * Runs a single inherited statement() for the query's text, execution, cursor and field reads.
 * execute() runs it and, with first-record mode on, fetches once so that a select's first row can
 * be read at once. next(), eof() and field() then read that cursor's state.
 */
#include "tfibquery.h"

#include "fbstatus.h"
#include "sqlstatement.h"

TFIBQuery::TFIBQuery(TFIBDatabase* database, TFIBTransaction* transaction, QObject* parent)
    : BoundStatement(database, transaction, parent) {}

TFIBQuery::~TFIBQuery() = default;

void TFIBQuery::setSql(const QStringList& lines) {
    setSqlLines(lines);
}

void TFIBQuery::clearSql() {
    setSql({});
}

void TFIBQuery::addLine(const QString& line) {
    // Rebuilds the whole list through setSql, so each added line goes through setSqlLines like any
    // other text change.
    setSql(sqlLines() + QStringList{line});
}

void TFIBQuery::prepare() {
    statement().prepare();
}

void TFIBQuery::execute() {
    statement().execute();
    // With the flag off nothing is fetched here, and the first row comes from the first next().
    if (m_goToFirstRecord) statement().fetch();
}

int TFIBQuery::rowsAffected() const {
    return statement().rowsAffected();
}

bool TFIBQuery::isOpen() const {
    return statement().isResultOpen();
}

bool TFIBQuery::eof() const {
    // A query never opened, or already closed, counts as at eof, so a loop on !eof() ends at once.
    return !statement().isResultOpen() || statement().isExhausted();
}

void TFIBQuery::next() {
    if (!isOpen()) fbstatus::raiseUsageError(QStringLiteral("Zapytanie nie jest otwarte."));
    statement().fetch();
}

int TFIBQuery::recordCount() const {
    return statement().fetchedCount();
}

FieldValue TFIBQuery::field(const QString& name) const {
    // A negative index means the name is unknown. It is caught here so that the error names the
    // field.
    const int index = fieldIndex(name);
    if (index < 0)
        fbstatus::raiseUsageError(QStringLiteral("Nieznane pole zapytania: %1.").arg(name));
    return statement().value(index);
}

FieldValue TFIBQuery::field(int index) const {
    if (index < 0 || index >= fieldCount())
        fbstatus::raiseUsageError(QStringLiteral("Zapytanie nie ma pola o numerze %1.").arg(index));
    return statement().value(index);
}

void TFIBQuery::close() {
    statement().closeCursor();
}
