/*
 * Deletes the employee under the list's cursor after counting the orders, positions and history
 * entries that name its evidence number. deleteCurrentEmployee reads NREWID from DBFEmployees,
 * gets the counts from EmployeeWrites, asks the user, removes the row and refreshes the list.
 * employeeWithReferencesQuestion turns the counts into the question text.
 */
#include "employeedeletion.h"

#include <QStringList>

#include "messages.h"
#include "tmydatabase.h"

namespace {

// "w 1 zleceniu", "w 3 zleceniach": the locative plural is the same for every number
// but one.
QString counted(int count, const char* one, const char* many) {
    // A count of 1 takes the singular form and any other count the plural, e.g. counted(3,
    // "zleceniu", "zleceniach") gives "3 zleceniach".
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(count == 1 ? one : many));
}

}  // namespace

QString employeeWithReferencesQuestion(const EmployeeReferences& references) {
    QStringList parts;
    if (references.orders > 0)
        parts << counted(references.orders, "zleceniu", "zleceniach") +
                     QStringLiteral(" jako opiekun");
    if (references.positions > 0)
        parts << counted(references.positions, "pozycji zlecenia", "pozycjach zleceń") +
                     QStringLiteral(" jako wykonawca");
    if (references.history > 0)
        parts << counted(references.history, "wpisie historii", "wpisach historii") +
                     QStringLiteral(" jako wykonawca");
    // Needs at least one count above zero, or parts is empty here; e.g. orders 2 and history 1
    // give "2 zleceniach jako opiekun oraz 1 wpisie historii jako wykonawca".
    QString where = parts.takeLast();
    if (!parts.isEmpty())
        where = parts.join(QStringLiteral(", ")) + QStringLiteral(" oraz ") + where;
    return QStringLiteral(
               "Pracownik występuje w %1. Po jego usunięciu wpisy te zachowają jego "
               "numer ewidencyjny i przejmie je pracownik, który otrzyma ten numer w "
               "przyszłości. ")
               .arg(where) +
           kEmployeeDeleteQuestion;
}

bool deleteCurrentEmployee(TmyDataBase& dataModule, bool askFirst) {
    TFIBDataSet& employees = dataModule.DBFEmployees;
    // Without an open, non-empty set that has a current row, there is nothing to delete.
    if (!employees.isOpen() || employees.isEmpty() || employees.recNo() < 0) return false;
    const QString nrewid = employees.field(QStringLiteral("NREWID")).asString();

    EmployeeWrites writes(dataModule);
    const std::optional<EmployeeReferences> references = writes.referencesOf(nrewid);
    // If the counts cannot be read, nothing is deleted.
    if (!references) return false;
    const QString title = QStringLiteral("Pytanie");
    // When references exist, the user is asked even if askFirst is off.
    if (references->total() > 0) {
        if (!ask(title, employeeWithReferencesQuestion(*references))) return false;
    } else if (askFirst && !ask(title, kEmployeeDeleteQuestion)) {
        return false;
    }
    if (!writes.remove(nrewid)) return false;
    // The list is refreshed only after a successful remove.
    dataModule.refreshList(ListId::Employees);
    return true;
}
