#include "boundstatement.h"

#include "sqlstatement.h"
#include "tfibdatabase.h"

BoundStatement::BoundStatement(TFIBDatabase* database, TFIBTransaction* transaction,
                               QObject* parent)
    : QObject(parent), m_statement(std::make_unique<SqlStatement>()) {
    // A new statement has nothing open to close. The transaction goes first so that
    // a given one wins over the connection's default.
    bindTransaction(transaction);
    bindDatabase(database);
}

BoundStatement::~BoundStatement() {
    m_statement->closeCursor();
    if (m_transaction) m_transaction->detachUser(this);
}

void BoundStatement::setDatabase(TFIBDatabase* database) {
    if (database == m_database) return;
    close();
    bindDatabase(database);
}

void BoundStatement::bindDatabase(TFIBDatabase* database) {
    m_database = database;
    m_statement->setDatabase(database);
    if (!database) return;
    connect(database, &QObject::destroyed, this, [this](QObject* gone) {
        if (gone != static_cast<QObject*>(m_database)) return;
        m_database = nullptr;
        m_statement->setDatabase(nullptr);
    });
    // The setter has closed already; the default transaction needs no second close().
    if (!m_transaction && database->defaultTransaction())
        bindTransaction(database->defaultTransaction());
}

void BoundStatement::setTransaction(TFIBTransaction* transaction) {
    if (transaction == m_transaction) return;
    close();
    bindTransaction(transaction);
}

void BoundStatement::bindTransaction(TFIBTransaction* transaction) {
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
