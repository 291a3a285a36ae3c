#include "boundstatement.h"

#include "fbstatus.h"
#include "sqlstatement.h"
#include "tfibdatabase.h"

namespace {

// The connection releases what is in its registry: a statement on one connection in a
// transaction of another would be released by neither.
void requireSameConnection(TFIBDatabase* database, TFIBTransaction* transaction) {
    if (database && transaction && transaction->database() != database)
        fbstatus::raiseUsageError(
            QStringLiteral("Transakcja zapytania należy do innego połączenia z bazą danych."));
}

}  // namespace

BoundStatement::BoundStatement(TFIBDatabase* database, TFIBTransaction* transaction,
                               QObject* parent)
    : QObject(parent), m_statement(std::make_unique<SqlStatement>()) {
    // Refused before anything is bound: a statement left half made in a registry would
    // be told of its connection's end after it is gone.
    requireSameConnection(database, transaction);
    // A new statement has nothing open to close. The transaction goes first so that
    // a given one wins over the connection's default.
    bindTransaction(transaction);
    bindDatabase(database);
}

BoundStatement::~BoundStatement() {
    m_statement->closeCursor();
    if (m_registry) m_registry->unregisterStatement(this);
}

void BoundStatement::setDatabase(TFIBDatabase* database) {
    if (database == m_database) return;
    close();
    bindDatabase(database);
}

void BoundStatement::bindDatabase(TFIBDatabase* database) {
    requireSameConnection(database, m_transaction);
    m_database = database;
    m_statement->setDatabase(database);
    // The setter has closed already; the default transaction needs no second close().
    TFIBTransaction* byDefault = database ? database->defaultTransaction() : nullptr;
    if (!m_transaction && byDefault && byDefault->database() == database)
        bindTransaction(byDefault);
    registerWithConnection();
}

void BoundStatement::setTransaction(TFIBTransaction* transaction) {
    if (transaction == m_transaction) return;
    close();
    bindTransaction(transaction);
}

void BoundStatement::bindTransaction(TFIBTransaction* transaction) {
    requireSameConnection(m_database, transaction);
    m_transaction = transaction;
    m_statement->setTransaction(transaction);
    registerWithConnection();
}

void BoundStatement::registerWithConnection() {
    TFIBDatabase* registry = m_database      ? m_database
                             : m_transaction ? m_transaction->database()
                                             : nullptr;
    if (registry == m_registry) return;
    if (m_registry) m_registry->unregisterStatement(this);
    m_registry = registry;
    if (m_registry) m_registry->registerStatement(this);
}

void BoundStatement::releaseHandle() noexcept {
    m_statement->releaseHandle();
}

void BoundStatement::forgetTransaction() {
    m_transaction = nullptr;
    m_statement->setTransaction(nullptr);
    registerWithConnection();
}

void BoundStatement::forgetConnection() {
    // Its registry is going, with every transaction on it.
    m_registry = nullptr;
    m_database = nullptr;
    m_transaction = nullptr;
    m_statement->setDatabase(nullptr);
    m_statement->setTransaction(nullptr);
}

void BoundStatement::setSqlLines(const QStringList& lines) {
    close();
    m_sqlLines = lines;
    m_statement->setSql(m_sqlLines.join(u'\n'));
}

bool BoundStatement::isPrepared() const {
    return m_statement->isPrepared();
}

QStringList BoundStatement::paramNames() {
    return m_statement->paramNames();
}

void BoundStatement::setParamText(const QString& name, const QString& value) {
    m_statement->setParamText(name, value);
}

void BoundStatement::setParamInteger(const QString& name, qint64 value) {
    m_statement->setParamInteger(name, value);
}

void BoundStatement::setParamFloat(const QString& name, double value) {
    m_statement->setParamFloat(name, value);
}

void BoundStatement::setParamNull(const QString& name) {
    m_statement->setParamNull(name);
}

int BoundStatement::fieldCount() const {
    return m_statement->columnCount();
}

QString BoundStatement::fieldName(int index) const {
    return m_statement->columnName(index);
}

int BoundStatement::fieldIndex(const QString& name) const {
    return m_statement->columnIndex(name);
}

void BoundStatement::transactionEnding() {
    close();
}
