#pragma once

#include <QString>
#include <functional>

#include "fieldtexts.h"
#include "reportslots.h"

struct TconfigPP;

// What the variable resolvers read: the run's slots, title, counters and sums, the forms
// of a field, the options (the extra order fields) and the common resolver that answers
// every name a resolver does not know.
struct ReportValues {
    ReportSlots& run;
    const FieldTexts& fields;
    const TconfigPP& options;
    std::function<QString(const QString& name)> common;
};

// The resolvers of the list reports. Each maps a template's variable to a text of the
// current rows; an amount that is summed adds its value to its sum at each evaluation.
QString OrderValues(const QString& name, ReportValues& values);
QString ContractorValues(const QString& name, ReportValues& values);
QString TermValues(const QString& name, ReportValues& values);
QString PriceListValues(const QString& name, ReportValues& values);

// "SUMA1" to "SUMA4": the sum in the "0.00" form; nullopt for any other name.
std::optional<QString> sumValue(const QString& name, const ReportValues& values);
