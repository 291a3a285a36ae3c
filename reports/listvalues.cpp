/*
 * Resolvers for the contractor list, the deadlines list and the price list. Each maps a template
 * variable name to a field of the run's main data set in one of the FieldTexts forms, and hands
 * every name it does not know to the common values. PriceListValues also adds each row's net, VAT
 * and gross amount to the run's Sums as it prints them, so SUMA1 to SUMA3 read after the rows give
 * totals.
 */
#include "reportvalues.h"

#include <QStringList>

namespace {

bool oneOf(const QString& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == QLatin1String(n)) return true;
    return false;
}

}  // namespace

QString ContractorValues(const QString& name, ReportValues& values) {
    const TFIBDataSet* main = values.run.MainDataSet;
    // A "T" in the field shows as "!", anything else as nothing.
    if (name == QLatin1String("NIEUCZCIWY"))
        return values.fields.text(main, name) == QLatin1String("T") ? QStringLiteral("!")
                                                                    : QString();
    if (oneOf(name, {"NAZWA", "KONTAKT", "O_RDKON", "NIP", "NIPUE", "REGON", "BANK", "ROR",
                     "TELEFON", "FAX", "EMAIL", "WWW", "INNE"}))
        return values.fields.text(main, name);
    // The address keeps its lines; only a line feed followed by a carriage return goes.
    if (name == QLatin1String("ADRES"))
        return values.fields.text(main, name).remove(QStringLiteral("\n\r"));
    return values.common(name);
}

QString TermValues(const QString& name, ReportValues& values) {
    const TFIBDataSet* main = values.run.MainDataSet;
    if (name == QLatin1String("DATATERMINU")) return values.fields.date(main, name);
    if (oneOf(name, {"O_RDTER", "OPISTERMINU", "INNE", "NRZLECENIA", "NAZWA"}))
        return values.fields.text(main, name);
    if (name == QLatin1String("AKT")) return values.fields.flag(main, name);
    return values.common(name);
}

QString PriceListValues(const QString& name, ReportValues& values) {
    const TFIBDataSet* main = values.run.MainDataSet;
    if (name == QLatin1String("USLTO")) {
        const QString type = values.fields.text(main, name);
        const QStringList names{QStringLiteral("Usługa"), QStringLiteral("Towar"),
                                QStringLiteral("Inne")};
        bool number = false;
        const int n = type.trimmed().toInt(&number);
        // A stored 1, 2 or 3, blanks around it allowed, becomes its name in that order; any other
        // text, such as "4" or an empty field, is shown as stored.
        return number && n >= 1 && n <= 3 ? names[n - 1] : type;
    }
    if (oneOf(name, {"O_RDUSL", "NAZWA", "OPISUSLUGI"})) return values.fields.text(main, name);
    if (name == QLatin1String("AKT")) return values.fields.flag(main, name);
    const QStringList summed{QStringLiteral("NETTO"), QStringLiteral("VAT"),
                             QStringLiteral("BRUTTO")};
    // NETTO, VAT and BRUTTO add to Sums[0], [1] and [2], read back as SUMA1 to SUMA3; every
    // resolution of the name adds its amount once.
    if (const qsizetype n = summed.indexOf(name); n >= 0) {
        const double amount = values.fields.number(main, name);
        values.run.Sums[n] += amount;
        return values.fields.amount(amount);
    }
    // ILOSC and PRZYPOMNIJ take the amount form without summing.
    if (oneOf(name, {"ILOSC", "PRZYPOMNIJ"})) return values.fields.amount(main, name);
    // Checked after the field names, so a SUMA name that is not a field still reads the running
    // total.
    if (const auto sum = sumValue(name, values)) return *sum;
    return values.common(name);
}
