#pragma once

#include <QString>
#include <optional>

#include "hook.h"
#include "reportslots.h"

class TmyDataBase;

// The variables every report and printout offers, and the answer to every name the other
// resolvers do not know: the own company's details, the issue date of the reports page,
// the page number and the captions of the templates' column headers. Any other name, and
// any failure on the way, is an empty text.
class CommonValues {
public:
    CommonValues(TmyDataBase& database, const ReportSlots& run);

    QString value(const QString& name) const;
    // A new report run: the own company's details are read again, once.
    void startRun() { m_company.reset(); }

    // The reports page's "Data wystawienia:": the date field's text when its box is ticked,
    // none otherwise.
    Hook<std::optional<QString>()> issueDate{"CommonValues::issueDate"};

private:
    QString computed(const QString& name) const;

    TmyDataBase& m_database;
    const ReportSlots& m_run;
    // Read once a run: a page header that shows them would otherwise read them per page.
    mutable std::optional<QString> m_company;
};
