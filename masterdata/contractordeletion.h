#pragma once

#include <QString>

class TmyDataBase;

// Deletes the contractor of the current row of the contractor list. Orders keep their
// client's key (there is no foreign key, and other workstations' lists simply show no
// client for it), so before a contractor that orders name is deleted the user is always
// told how many orders that is and asked; otherwise the usual question comes first
// when askFirst is set. false when nothing was deleted (empty list, the own company,
// answer no, or an error, which is reported).
bool deleteCurrentContractor(TmyDataBase& dataModule, bool askFirst);

// The question before deleting a contractor that `orders` orders (at least one) name.
QString contractorWithOrdersQuestion(int orders);

inline const QString kContractorDeleteQuestion =
    QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?");
