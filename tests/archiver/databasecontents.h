#pragma once

#include <QString>
#include <QStringList>

class FreshDatabase;

// Orders with their positions, deadlines and history, contractors and employees, with
// Polish letters in their texts and amounts with cents: what a shop's database holds.
void fillWithOrders(const FreshDatabase& database);

// Everything a database holds for the program: the rows of every table of its own, each
// value with its kind (texts with their padding, floating amounts to the last bit), and
// the value of every generator. Rows of a table are sorted, as a table has no order.
QStringList databaseContents(const QString& location);
