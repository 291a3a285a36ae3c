/*
 * Resolves the variables of the order reports from one table, built once, that maps each name to a
 * data-set slot of ReportSlots, a field and a form. OrderValues looks the name up, reads that slot
 * from the run and formats the field through FieldTexts. Order amounts add to the run's Sums as
 * they are printed, and sumValue reads those totals back as SUMA1 to SUMA4. Names prefixed POZ_,
 * TER_, HIS_ and PRZYP_ read the positions, deadlines and history data sets, so one template can
 * print an order with its lists; TYTUL gives the run's title and unknown names go to the common
 * values.
 */
#include "reportvalues.h"

#include <QHash>

#include "tconfigpp.h"

namespace {

enum class Form { Text, Date, SummedAmount, Amount, Flag, Extra };

struct Variable {
    // A pointer to member: the table is shared by every run, and the data set is picked from the
    // current run's slots at lookup.
    TFIBDataSet* ReportSlots::*slot;
    const char* field;
    Form form;
    int sum = 0;  // 1-4 for a summed amount
};

const QHash<QString, Variable>& orderVariables() {
    using S = ReportSlots;
    static const QHash<QString, Variable> variables = [] {
        QHash<QString, Variable> v;
        for (const char* name :
             {"LP", "UWAGIKLIENTA", "UWAGI", "MATERIALY", "NRZLECENIA", "O_STATU", "O_RDZLE",
              "ZNAZWA", "O_ZLECENIODAWCA", "O_IDUSLUGI", "O_OPIEKUN", "CZYZAPLACONO"})
            v.insert(QLatin1String(name), {&S::MainDataSet, name, Form::Text});
        for (const char* name : {"INNE1", "INNE2", "INNE3"})
            v.insert(QLatin1String(name), {&S::MainDataSet, name, Form::Extra});
        for (const char* name : {"DATAZLECENIA", "TERMIN", "DATAREALIZACJI", "TERMINPLAT"})
            v.insert(QLatin1String(name), {&S::MainDataSet, name, Form::Date});
        // ZNETTO, ZVAT, ZBRUTTO and DOZAPLATY get sums 1 to 4 in list order.
        int sum = 1;
        for (const char* name : {"ZNETTO", "ZVAT", "ZBRUTTO", "DOZAPLATY"})
            v.insert(QLatin1String(name), {&S::MainDataSet, name, Form::SummedAmount, sum++});
        // Inserts each pair under prefix plus name, reading the paired field, so a name and its
        // field may differ.
        const auto prefixed = [&v](const char* prefix, TFIBDataSet* S::*slot,
                                   std::initializer_list<std::pair<const char*, const char*>> list,
                                   Form form) {
            for (const auto& [name, field] : list)
                v.insert(QLatin1String(prefix) + QLatin1String(name), {slot, field, form});
        };
        prefixed("POZ_", &S::PozycjeDataSet,
                 {{"O_STATP", "O_STATP"},
                  {"PNAZWA", "PNAZWA"},
                  {"O_IDUSLUGI", "O_IDUSLUGI"},
                  {"O_WYKONAWCA", "O_WYKONAWCA"},
                  {"OPISPOZYCJI", "OPISPOZYCJI"}},
                 Form::Text);
        prefixed("POZ_", &S::PozycjeDataSet, {{"DATAOD", "DATAOD"}, {"TERMIN", "TERMIN"}},
                 Form::Date);
        prefixed(
            "POZ_", &S::PozycjeDataSet,
            {{"PNETTO", "PNETTO"}, {"PVAT", "PVAT"}, {"PBRUTTO", "PBRUTTO"}, {"PILOSC", "PILOSC"}},
            Form::Amount);
        prefixed("TER_", &S::TerminyDataSet,
                 {{"O_RDTER", "O_RDTER"}, {"OPISTERMINU", "OPISTERMINU"}, {"INNE", "INNE"}},
                 Form::Text);
        prefixed("TER_", &S::TerminyDataSet, {{"AKT", "AKT"}}, Form::Flag);
        prefixed("TER_", &S::TerminyDataSet, {{"DATATERMINU", "DATATERMINU"}}, Form::Date);
        prefixed(
            "HIS_", &S::HistoriaDataSet,
            {{"NAZWA", "NAZWA"}, {"O_WYKONAWCA", "O_WYKONAWCA"}, {"OPISHISTORII", "OPISHISTORII"}},
            Form::Text);
        prefixed("HIS_", &S::HistoriaDataSet, {{"DATACZYNNOSCI", "DATACZYNNOSCI"}}, Form::Date);
        // The PRZYP_ names read the positions slot as well; PRZYP_TERMIN reads the field PTERMIN.
        prefixed("PRZYP_", &S::PozycjeDataSet,
                 {{"NRZLECENIA", "NRZLECENIA"},
                  {"ZNAZWA", "ZNAZWA"},
                  {"O_STATP", "O_STATP"},
                  {"PNAZWA", "PNAZWA"},
                  {"O_IDUSLUGI", "O_IDUSLUGI"},
                  {"O_ZLECENIODAWCA", "O_ZLECENIODAWCA"},
                  {"OPISPOZYCJI", "OPISPOZYCJI"}},
                 Form::Text);
        prefixed("PRZYP_", &S::PozycjeDataSet, {{"DATAOD", "DATAOD"}, {"TERMIN", "PTERMIN"}},
                 Form::Date);
        return v;
    }();
    return variables;
}

// The extra order field n: its caption and text when the field is in use.
QString extraField(const QString& name, const ReportValues& values) {
    const TconfigPP& o = values.options;
    // The last character picks the field: INNE2 gives 2, and a non-digit gives 0 and so an empty
    // text.
    const int n = name.right(1).toInt();
    const bool used[] = {o.uzyjInne1, o.uzyjInne2, o.uzyjInne3};
    const QString captions[] = {o.nazwaInne1, o.nazwaInne2, o.nazwaInne3};
    // An unused extra field prints nothing, not even its caption.
    if (n < 1 || n > 3 || !used[n - 1]) return {};
    return captions[n - 1] + QStringLiteral(": ") +
           values.fields.text(values.run.MainDataSet, name);
}

}  // namespace

std::optional<QString> sumValue(const QString& name, const ReportValues& values) {
    // Exactly five characters starting with SUMA; SUMA0, SUMA5, SUMAX or SUMA10 give no value, and
    // callers pass the name on.
    if (name.size() != 5 || !name.startsWith(QLatin1String("SUMA"))) return std::nullopt;
    const int n = name.at(4).digitValue();
    if (n < 1 || n > 4) return std::nullopt;
    return values.fields.amount(values.run.Sums[n - 1]);
}

QString OrderValues(const QString& name, ReportValues& values) {
    if (name == QLatin1String("TYTUL")) return values.run.Tytul;
    if (const auto sum = sumValue(name, values)) return *sum;
    const auto found = orderVariables().constFind(name);
    if (found == orderVariables().constEnd()) return values.common(name);
    const Variable& v = *found;
    // A slot the run left null reads as an empty text or 0 through FieldTexts.
    const TFIBDataSet* dataSet = values.run.*v.slot;
    const QString field = QLatin1String(v.field);
    switch (v.form) {
        case Form::Text:
            return values.fields.text(dataSet, field);
        case Form::Date:
            return values.fields.date(dataSet, field);
        case Form::Amount:
            return values.fields.amount(dataSet, field);
        case Form::Flag:
            return values.fields.flag(dataSet, field);
        case Form::Extra:
            return extraField(name, values);
        // The one-based sum picks the total: ZVAT, sum 2, adds to Sums[1], shown by SUMA2.
        case Form::SummedAmount: {
            const double amount = values.fields.number(dataSet, field);
            values.run.Sums[v.sum - 1] += amount;
            return values.fields.amount(amount);
        }
    }
    return {};
}
