#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Statements the program sends besides its lists and its saving of an order, as it
// sends them: the deadline check after the login and the start page's order summary.
namespace otherstatements {

struct Statement {
    QString name;
    QStringList lines;
};

// The deadline check's five data sets, in the order of the report's sections. The first
// three take the reminder range as :IDATAOD (upper bound, included) and :IDATADO (lower
// bound, excluded); the payments take today as :IDATAOD; the stock takes nothing.
const QList<Statement>& deadlineChecks();

// The start page's counts of the orders in preparation and in progress, finished this
// month and this year, and the unpaid and overdue ones, for a day yyyymmdd.
QList<Statement> orderSummary(int today);

// The count of one contractor's orders that precedes deleting the contractor.
Statement contractorOrders(int idfirmy);

}  // namespace otherstatements
