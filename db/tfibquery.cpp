/*
 * Wraps an SqlStatement so that one statement follows a database and a transaction that can be
 * swapped or destroyed under it. Each setter closes the open cursor first, hands the new pointer
 * to the statement, and watches the object's destroyed signal to drop the pointer. The query
 * registers as a user of its transaction, and its transactionEnding() hook only frees the cursor.
 * The text, parameters, execution and row reading pass straight to the statement; only the checks
 * for an open result and for field positions are added here.
 */
#include "tfibquery.h"

#include "fbstatus.h"
#include "sqlstatement.h"
#include "tfibdatabase.h"

TFIBQuery::TFIBQuery(TFIBDatabase* database, TFIBTransaction* transaction, QObject* parent)
    : QObject(parent), m_statement(std::make_unique<SqlStatement>()) {
    // Transaction before database: setDatabase then finds a transaction already set and does not
    // swap in the database's default one.
    setTransaction(transaction);
    setDatabase(database);
}

TFIBQuery::~TFIBQuery() {
    // Detaching here means the transaction keeps no pointer to a destroyed query.
    m_statement->closeCursor();
    if (m_transaction) m_transaction->detachUser(this);
}

void TFIBQuery::setDatabase(TFIBDatabase* database) {
    if (database == m_database) return;
    close();
    m_database = database;
    m_statement->setDatabase(database);
    if (!database) return;
    // The check against m_database ignores an earlier database that was replaced but is destroyed
    // later, since its connection to this query was never removed.
    connect(database, &QObject::destroyed, this, [this](QObject* gone) {
        if (gone != static_cast<QObject*>(m_database)) return;
        m_database = nullptr;
        m_statement->setDatabase(nullptr);
    });
    // Only when no transaction was given, so a query built with a database alone runs in that
    // database's default transaction.
    if (!m_transaction) setTransaction(database->defaultTransaction());
}

void TFIBQuery::setTransaction(TFIBTransaction* transaction) {
    if (transaction == m_transaction) return;
    close();
    if (m_transaction) m_transaction->detachUser(this);
    m_transaction = transaction;
    m_statement->setTransaction(transaction);
    if (!transaction) return;
    transaction->attachUser(this);
    connect(transaction, &QObject::destroyed, this, [this](QObject* gone) {
        if (gone != static_cast<QObject*>(m_transaction)) return;
        m_transaction = nullptr;
        m_statement->setTransaction(nullptr);
    });
}

void TFIBQuery::setSql(const QStringList& lines) {
    close();
    m_sql = lines;
    // An empty list gives empty text.
    m_statement->setSql(m_sql.join(u'\n'));
}

void TFIBQuery::clearSql() {
    setSql({});
}

void TFIBQuery::addLine(const QString& line) {
    // Rebuilds the whole text, so each added line also closes the cursor.
    setSql(m_sql + QStringList{line});
}

void TFIBQuery::prepare() {
    m_statement->prepare();
}

bool TFIBQuery::isPrepared() const {
    return m_statement->isPrepared();
}

QStringList TFIBQuery::paramNames() {
    return m_statement->paramNames();
}

void TFIBQuery::setParamText(const QString& name, const QString& value) {
    m_statement->setParamText(name, value);
}

void TFIBQuery::setParamInteger(const QString& name, qint64 value) {
    m_statement->setParamInteger(name, value);
}

void TFIBQuery::setParamFloat(const QString& name, double value) {
    m_statement->setParamFloat(name, value);
}

void TFIBQuery::setParamNull(const QString& name) {
    m_statement->setParamNull(name);
}

void TFIBQuery::execute() {
    m_statement->execute();
    // With the flag on, the first row is current right after execute, so field() reads it without
    // a call to next().
    if (m_goToFirstRecord) m_statement->fetch();
}

int TFIBQuery::rowsAffected() const {
    return m_statement->rowsAffected();
}

bool TFIBQuery::isOpen() const {
    return m_statement->isResultOpen();
}

bool TFIBQuery::eof() const {
    // Also true when no result is open, so a while (!eof()) loop on a closed query does not run at
    // all.
    return !m_statement->isResultOpen() || m_statement->isExhausted();
}

void TFIBQuery::next() {
    if (!isOpen()) fbstatus::raiseLayerError(QStringLiteral("Zapytanie nie jest otwarte."));
    m_statement->fetch();
}

int TFIBQuery::recordCount() const {
    // The rows fetched so far, not the size of the whole result.
    return m_statement->fetchedCount();
}

int TFIBQuery::fieldCount() const {
    return m_statement->columnCount();
}

QString TFIBQuery::fieldName(int index) const {
    return m_statement->columnName(index);
}

int TFIBQuery::fieldIndex(const QString& name) const {
    return m_statement->columnIndex(name);
}

FieldValue TFIBQuery::field(const QString& name) const {
    const int index = fieldIndex(name);
    // fieldIndex gives -1 for an unknown name.
    if (index < 0)
        fbstatus::raiseLayerError(QStringLiteral("Nieznane pole zapytania: %1.").arg(name));
    return m_statement->value(index);
}

FieldValue TFIBQuery::field(int index) const {
    // Valid positions run from 0 to fieldCount() - 1.
    if (index < 0 || index >= fieldCount())
        fbstatus::raiseLayerError(QStringLiteral("Zapytanie nie ma pola o numerze %1.").arg(index));
    return m_statement->value(index);
}

void TFIBQuery::close() {
    m_statement->closeCursor();
}

void TFIBQuery::transactionEnding() {
    close();
}
