#pragma once

#include <QString>

#include "employeewrites.h"

class TmyDataBase;

// Deletes the employee of the current row of the employee list. Orders, positions and
// history entries keep the evidence number (there is no foreign key), so an employee
// given that number later would take them over unseen: before an employee that any of
// them names is deleted, the user is always told how many rows that is and asked;
// otherwise the usual question comes first when askFirst is set. false when nothing was
// deleted (empty list, answer no, or an error, which is reported).
bool deleteCurrentEmployee(TmyDataBase& dataModule, bool askFirst);

// The question before deleting an employee that the rows counted (at least one) name.
QString employeeWithReferencesQuestion(const EmployeeReferences& references);

inline const QString kEmployeeDeleteQuestion =
    QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?");
