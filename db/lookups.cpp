#include "lookups.h"

namespace {

// KOD and OPIS of one dictionary. The dictionary code is written into the text:
// these lookups never read another dictionary.
QStringList dictionarySelect(const char* dictionary, const char* order) {
    return {QStringLiteral("SELECT"),
            QStringLiteral("KOD,OPIS"),
            QStringLiteral("FROM"),
            QStringLiteral("SLOWNIK"),
            QStringLiteral("WHERE IDSLOWNIK='%1'").arg(QLatin1String(dictionary)),
            QStringLiteral("ORDER BY %1").arg(QLatin1String(order))};
}

QList<LookupDefinition> lookups() {
    return {
        // The dictionary window reads any of the dictionaries through this one.
        {QStringLiteral("DBFDictionary"),
         {"SELECT", "KOD,", "OPIS,", "UZUP1,", "UZUP2",
          "FROM SLOWNIK WHERE IDSLOWNIK=", ":IDSLOWNIK", "ORDER BY OPIS"}},
        {QStringLiteral("DBFFirmClass"), dictionarySelect("RDKON", "OPIS")},
        {QStringLiteral("DBFRodzajTerminu"), dictionarySelect("RDTER", "OPIS")},
        {QStringLiteral("DBFRodzajUslugi"), dictionarySelect("RDUSL", "OPIS")},
        {QStringLiteral("DBFTypUslugi"), dictionarySelect("USLTO", "OPIS")},
        {QStringLiteral("DBFRodzajZlecenia"), dictionarySelect("RDZLE", "OPIS")},
        {QStringLiteral("DBFNazwyZlecen"), dictionarySelect("NAZZL", "OPIS")},
        {QStringLiteral("DBFNazwyPozycji"), dictionarySelect("NAZPO", "OPIS")},
        {QStringLiteral("DBFVat"), dictionarySelect("VATST", "OPIS")},
        // Statuses keep the order of their fixed codes, which is the order of work.
        {QStringLiteral("DBFStatZlec"), dictionarySelect("STATU", "KOD")},
        {QStringLiteral("DBFStatPoz"), dictionarySelect("STATP", "KOD")},
        {QStringLiteral("DBFEmployeesPrompt"),
         {"SELECT", "NREWID,(NAZWISKO || ' ' || IMIE || '(' || NREWID || ')') AS PRACOWNIK",
          "FROM OSOBOWA", "ORDER BY PRACOWNIK"}},
        // The own company is no contractor to choose.
        {QStringLiteral("DBFFirmsPrompt"),
         {"SELECT", "IDFIRMY,NAZWA", "FROM FIRMY", "WHERE IDFIRMY<>1", "ORDER BY NAZWA"}},
        // The prices come along: choosing a service may copy them into an order or position.
        {QStringLiteral("DBFUslugiPrompt"),
         {"SELECT", "IDUSLUGI,NAZWA,NETTO,VAT,BRUTTO", "FROM USLUGI", "ORDER BY NAZWA"}},
        {QStringLiteral("DBFUsers"),
         {"SELECT NAZWA, HASLO, OPIS, SUPERVISOR FROM USERZY ORDER BY NAZWA"}},
        {QStringLiteral("DBFRights"), {"SELECT UPR FROM UPRAWNIENIA WHERE NAZWA=:NAZWA"}},
        {QStringLiteral("DBFFindRights"),
         {"SELECT * FROM UPRAWNIENIA WHERE NAZWA=:NAZWA AND UPR=:UPR"}},
        {QStringLiteral("DBFUser"), {"SELECT OPIS, SUPERVISOR FROM USERZY WHERE NAZWA=:NAZWA"}},
        {QStringLiteral("DBFLogin"),
         {"SELECT OPIS FROM USERZY WHERE NAZWA=:NAZWA AND HASLO=:HASLO"}},
        {QStringLiteral("DBFFirm"), {"SELECT * FROM FIRMY", "WHERE IDFIRMY=1"}},
    };
}

}  // namespace

const QList<LookupDefinition>& allLookups() {
    static const QList<LookupDefinition> all = lookups();
    return all;
}

QStringList lookupSelect(const QString& dataSetName) {
    for (const LookupDefinition& lookup : allLookups())
        if (lookup.dataSetName == dataSetName) return lookup.selectSql;
    return {};
}
