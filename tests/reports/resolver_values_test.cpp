/*
 * Checks the text that the report module gives for each variable name. It covers every resolver:
 * orders, their detail slots, an employee's assigned positions, contractors, deadlines, the price
 * list and the common names. A test opens a main data set with a sort column, attaches a resolver,
 * moves to a row, and compares tables of names and texts through expectValues. Values are read at
 * the moment of asking, so moving a data set or changing a slot changes the later answers. Amounts
 * print with two decimals and a decimal comma, and dates as dd-mm-yyyy. Evaluating an amount adds
 * it to the running sums SUMA1 to SUMA4.
 */
#include "reportstest.h"

namespace {

using namespace reportstatements;

// Fixture that only adds a name-to-text reader over the inherited module.
class Resolvers : public ReportsTest {
protected:
    // The lambda calls reportValue each time it is used, so each answer reflects the module's
    // resolver, data sets and row at the moment of the call, not when the lambda was made.
    std::function<QString(const QString&)> values() {
        return [this](const QString& name) { return value(name); };
    }
};

// The first row by id is order 2/03/2010. The fixture filled its remarks, materials and extra
// fields, and the fixture's options make INNE1 print with the name "Kolor" in front.
TEST_F(Resolvers, OrderValuesReadTheOrderRow) {
    raporty.MainDataSet = &open(dataModule.DBFSzczegolyZlecen, kOrderDetails, "IDZLECENIA");
    raporty.Tytul = QStringLiteral("Szczegóły zleceń");
    raporty.attachResolver(TDMRaporty::Resolver::OrderValues);
    expectValues(values(), {{"LP", "3"},
                            {"NRZLECENIA", "2/03/2010"},
                            {"ZNAZWA", "Ulotki"},
                            {"O_STATU", "W przygotowaniu"},
                            {"O_RDZLE", "Zwykłe"},
                            {"O_OPIEKUN", "Nowak Jan (E1)"},
                            {"O_IDUSLUGI", "Druk cyfrowy"},
                            {"CZYZAPLACONO", "N"},
                            {"UWAGIKLIENTA", "Dostawa do 10:00"},
                            {"UWAGI", "Bez folii"},
                            {"MATERIALY", "Papier kredowy"},
                            // The first extra field is in use, the second is not.
                            {"INNE1", "Kolor: czerwony"},
                            {"INNE2", ""},
                            {"INNE3", ""},
                            {"TYTUL", "Szczegóły zleceń"},
                            {"DATAZLECENIA", "01-03-2010"},
                            {"TERMIN", "10-03-2010"},
                            {"DATAREALIZACJI", ""},
                            {"TERMINPLAT", "20-03-2010"},
                            {"ZNETTO", "100,00"},
                            {"ZVAT", "23,00"},
                            {"ZBRUTTO", "123,00"},
                            {"DOZAPLATY", "100,00"},
                            // Common names fall through; an unknown one is empty.
                            {"SZ_T_UWAGIKLIENTA", "Uwagi klienta"},
                            {"NIEZNANA", ""}});
    // Order 3 has no order date, no caretaker and no service.
    raporty.MainDataSet->setRecNo(2);
    // A null date, caretaker or service prints as an empty text, not as a placeholder.
    expectValues(values(), {{"NRZLECENIA", "4/04/2010"},
                            {"DATAZLECENIA", ""},
                            {"TERMIN", ""},
                            {"O_OPIEKUN", ""},
                            {"O_IDUSLUGI", ""},
                            {"ZBRUTTO", "40,00"}});
}

// Each detail list is filtered to order 1 and refreshed, so the three slots hold that order's
// rows. POZ_, TER_ and HIS_ names read the current row of the positions, deadlines and history
// slots.
TEST_F(Resolvers, OrderValuesReadTheDetailSlots) {
    raporty.MainDataSet = &open(dataModule.DBFSzczegolyZlecen, kOrderDetails, "IDZLECENIA");
    dataModule.queryParam(ListId::Pozycje).fragments = {QStringLiteral("AND IDZLECENIA=1")};
    dataModule.queryParam(ListId::Pozycje).sortColumn = QStringLiteral("LP");
    dataModule.queryParam(ListId::Terminy).fragments = {QStringLiteral("AND IDZLECENIA=1")};
    dataModule.queryParam(ListId::Terminy).sortColumn = QStringLiteral("DATATERMINU");
    dataModule.queryParam(ListId::Historia).fragments = {QStringLiteral("AND IDZLECENIA=1")};
    dataModule.queryParam(ListId::Historia).sortColumn = QStringLiteral("DATACZYNNOSCI");
    for (ListId list : {ListId::Pozycje, ListId::Terminy, ListId::Historia})
        ASSERT_TRUE(dataModule.refreshList(list));
    raporty.PozycjeDataSet = &dataModule.DBFPozycje;
    raporty.TerminyDataSet = &dataModule.DBFTerminy;
    raporty.HistoriaDataSet = &dataModule.DBFHistoria;
    expectValues(values(), {{"POZ_PNAZWA", "Druk"},
                            {"POZ_O_STATP", "W realizacji"},
                            {"POZ_O_IDUSLUGI", "Papier A4"},
                            {"POZ_O_WYKONAWCA", "Kowalska Anna (A7)"},
                            {"POZ_OPISPOZYCJI", ""},
                            {"POZ_DATAOD", "01-03-2010"},
                            {"POZ_TERMIN", "08-03-2010"},
                            {"POZ_PNETTO", "40,00"},
                            {"POZ_PVAT", "9,20"},
                            {"POZ_PBRUTTO", "49,20"},
                            {"POZ_PILOSC", "2,00"},
                            {"TER_O_RDTER", "Spotkanie"},
                            {"TER_OPISTERMINU", "Spotkanie z klientem"},
                            {"TER_INNE", "sala 2"},
                            {"TER_AKT", "T"},
                            {"TER_DATATERMINU", "05-03-2010"},
                            {"HIS_NAZWA", "Wysyłka"},
                            {"HIS_O_WYKONAWCA", ""},
                            {"HIS_OPISHISTORII", ""},
                            {"HIS_DATACZYNNOSCI", ""}});
    // Position amounts are not summed.
    expectValues(values(), {{"SUMA1", "0,00"}, {"SUMA3", "0,00"}});
    // Moving only the deadlines and history sets changes the TER_ and HIS_ answers, while POZ_
    // still reads the first position.
    dataModule.DBFTerminy.next();
    dataModule.DBFHistoria.next();
    // A deadline without the active mark reads as an empty TER_AKT, not as "N".
    expectValues(values(), {{"TER_AKT", ""},
                            {"TER_DATATERMINU", "20-03-2010"},
                            {"HIS_NAZWA", "Kontakt"},
                            {"HIS_O_WYKONAWCA", "Zieliński  (Z3)"},
                            {"HIS_DATACZYNNOSCI", "02-03-2010"}});

    // Empty slots read as empty texts.
    raporty.PozycjeDataSet = raporty.TerminyDataSet = raporty.HistoriaDataSet = nullptr;
    // Reading from a null slot gives empty texts, not an error.
    expectValues(values(), {{"POZ_PNAZWA", ""}, {"TER_DATATERMINU", ""}, {"HIS_NAZWA", ""}});
}

// PRZYP_ names read the positions slot, filled here with the positions assigned to employee E1.
// They answer without any main data set.
TEST_F(Resolvers, OrderValuesReadAnEmployeesAssignedPositions) {
    TFIBDataSet& positions = dataModule.DBFPozycjePracownika;
    positions.setSelectSql({kEmployeePositions});
    positions.setParamText(QStringLiteral("WYKONAWCA"), QStringLiteral("E1"));
    ASSERT_TRUE(dataModule.refreshDataSet(positions));
    raporty.PozycjeDataSet = &positions;
    expectValues(values(), {{"PRZYP_NRZLECENIA", "2/03/2010"},
                            {"PRZYP_ZNAZWA", "Ulotki"},
                            {"PRZYP_O_STATP", "W przygotowaniu"},
                            {"PRZYP_PNAZWA", "Projekt"},
                            {"PRZYP_O_IDUSLUGI", "Druk cyfrowy"},
                            {"PRZYP_O_ZLECENIODAWCA", "Gamma Serwis"},
                            {"PRZYP_OPISPOZYCJI", "a"},
                            {"PRZYP_DATAOD", "02-03-2010"},
                            {"PRZYP_TERMIN", "05-03-2010"}});
}

// Sums do not remember which rows they have seen. Two ZNETTO reads on the first order give SUMA1 =
// 50 + 50 = 100, and its ZVAT gives SUMA2 = 11,50. On the second order, ZBRUTTO gives SUMA3 = 123
// and DOZAPLATY gives SUMA4 = 100. Reading a SUMA name adds nothing.
TEST_F(Resolvers, EachEvaluationOfAnOrderAmountAddsToItsSum) {
    raporty.MainDataSet = &open(dataModule.DBFZestawienieZlecen, kOrders, "NRZLECENIA");
    // Before any row has been read every sum is zero.
    expectValues(values(), {{"SUMA1", "0,00"}, {"SUMA4", "0,00"}});
    value("ZNETTO");  // 1/03/2010: 50
    value("ZNETTO");
    value("ZVAT");
    raporty.MainDataSet->next();  // 2/03/2010
    value("ZBRUTTO");
    value("DOZAPLATY");
    expectValues(values(), {{"SUMA1", "100,00"},
                            {"SUMA2", "11,50"},
                            {"SUMA3", "123,00"},
                            {"SUMA4", "100,00"},
                            // "SUMA" and one digit from 1 to 4 only.
                            {"SUMA5", ""},
                            {"SUMA12", ""},
                            {"SUMA", ""}});
}

// The contractor list sorts by name, and its first row is "Beta". ADRES joins the postcode, city,
// street, number and country with spaces. Order names such as ZNETTO read empty under this
// resolver.
TEST_F(Resolvers, ContractorValues) {
    raporty.MainDataSet = &open(dataModule.DBFZestawienieKontrahentow, kContractors, "NAZWA");
    raporty.attachResolver(TDMRaporty::Resolver::ContractorValues);
    // Only a line feed followed by a carriage return goes from the address.
    expectValues(values(), {{"NAZWA", "Beta"},
                            {"NIEUCZCIWY", ""},
                            {"ADRES", "38-400 krosno ul. Długa 5lok. 2\r\npiętro 1 7 Polska"},
                            {"NIP", "5551234"},
                            {"TELEFON", "13 200"},
                            {"O_RDKON", ""},
                            {"WWW", ""},
                            {"TYTUL", ""},
                            {"ZNETTO", ""}});
    // The third contractor is marked "!" as dishonest and has a contractor type, an EU tax number
    // and a web page.
    raporty.MainDataSet->setRecNo(2);
    expectValues(values(), {{"NAZWA", "alfa druk"},
                            {"NIEUCZCIWY", "!"},
                            {"O_RDKON", "Hurtownia"},
                            {"NIPUE", "PL1"},
                            {"WWW", "alfa.pl"}});
}

// Deadlines are sorted by date. AKT prints "T" for an active deadline and empty otherwise.
TEST_F(Resolvers, TermValues) {
    raporty.MainDataSet = &open(dataModule.DBFZestawienieTerminow, kDeadlines, "DATATERMINU");
    raporty.attachResolver(TDMRaporty::Resolver::TermValues);
    expectValues(values(), {{"DATATERMINU", "15-02-2010"},
                            {"O_RDTER", "Spotkanie"},
                            {"OPISTERMINU", "Telefon"},
                            {"INNE", "x"},
                            {"NRZLECENIA", "4/04/2010"},
                            {"NAZWA", "Wizytówki"},
                            {"AKT", "T"}});
    raporty.MainDataSet->setRecNo(2);
    expectValues(values(), {{"DATATERMINU", "20-03-2010"}, {"AKT", ""}});
    // The deadline of an order that no longer exists has no order number.
    raporty.MainDataSet->setRecNo(4);
    expectValues(values(), {{"NRZLECENIA", ""}, {"NAZWA", ""}, {"OPISTERMINU", "Archiwum"}});
}

// Amounts under this resolver also feed the sums. Reading NETTO twice on "Druk cyfrowy" gives
// SUMA1 = 100 + 100 = 200. VAT gives SUMA2 = 23. BRUTTO read on two rows gives SUMA3 = 123 + 12,30
// = 135,30. Nothing here feeds SUMA4, so it stays 0,00.
TEST_F(Resolvers, PriceListValuesAndTheirSums) {
    raporty.MainDataSet = &open(dataModule.DBFZestawienieUslug, kServices, "NAZWA");
    raporty.attachResolver(TDMRaporty::Resolver::PriceListValues);
    // USLTO turns the stored type into a word: "Inne", "Usługa" or "Towar". ILOSC and PRZYPOMNIJ
    // print with two decimals.
    expectValues(values(), {{"NAZWA", "Archiwum"},
                            {"USLTO", "Inne"},
                            {"O_RDUSL", ""},
                            {"OPISUSLUGI", "stare"},
                            {"AKT", ""},
                            {"ILOSC", "7,00"},
                            {"PRZYPOMNIJ", "2,00"}});
    raporty.MainDataSet->next();
    expectValues(values(), {{"NAZWA", "Druk cyfrowy"},
                            {"USLTO", "Usługa"},
                            {"O_RDUSL", "Oprawa"},
                            {"AKT", "T"},
                            {"NETTO", "100,00"},
                            {"NETTO", "100,00"},
                            {"VAT", "23,00"},
                            {"BRUTTO", "123,00"}});
    raporty.MainDataSet->next();
    expectValues(values(), {{"USLTO", "Towar"}, {"BRUTTO", "12,30"}});
    raporty.MainDataSet->next();
    // A type outside the three is shown as stored.
    expectValues(values(), {{"USLTO", "9"},
                            {"SUMA1", "200,00"},
                            {"SUMA2", "23,00"},
                            {"SUMA3", "135,30"},
                            {"SUMA4", "0,00"}});
}

// STRONA prints PageNo. WYSTAWIONO prefixes the issue date with "Wystawiono ". FIRMA joins the
// name, postcode, city, street, number and tax id of company 1, as filled by the fixture. The
// label names with _T_ give fixed captions. Under reportValue, TEMAT and the empty name read
// empty.
TEST_F(Resolvers, CommonValues) {
    raporty.PageNo = 7;
    issueDate = QStringLiteral("13-12-2026");
    expectValues(values(), {{"FIRMA", "Drukarnia Zefir 00-950 Warszawa Prosta 5 5250000000"},
                            {"WYSTAWIONO", "Wystawiono 13-12-2026"},
                            {"STRONA", "7"},
                            {"SZ_T_UWAGIKLIENTA", "Uwagi klienta"},
                            {"SZ_T_MATERIALY", "Materia"},
                            {"SZ_T_O_IDUSLUGI", "Usługa"},
                            {"SZ_T_POZ_O_IDUSLUGI", "Usługa"},
                            {"ZP_T_O_IDUSLUGI", "Usługa"},
                            {"ZP_T_PRZYP_O_IDUSLUGI", "Usługa"},
                            {"ZZ_T_O_IDUSLUGI", "Usługa"},
                            {"ZU_T_CENNIK", "Cennik towarów i usług"},
                            {"SZ_T_O_OPIEKUN", "Odpowiedzialny"},
                            {"SZ_T_POZ_O_WYKONAWCA", "Odpowiedzialny"},
                            {"ZZ_T_O_OPIEKUN", "Odpowiedzialny"},
                            {"SZ_T_HIS_O_WYKONAWCA", "Odpowiedzialny"},
                            {"TEMAT", ""},
                            {"", ""}});
    // Without an issue date, WYSTAWIONO prints nothing, not even its prefix.
    issueDate.reset();
    expectValues(values(), {{"WYSTAWIONO", ""}});

    // The printouts answer their subject and text, and everything else in common.
    raporty.Temat = QStringLiteral("Termin");
    raporty.Tresc = QStringLiteral("\rRodzaj terminu: Spotkanie");
    // printoutValue answers TEMAT and TRESC from Temat and Tresc, with TRESC unchanged down to its
    // leading carriage return. Other common names, such as STRONA, still answer, while order names
    // read empty.
    const auto printout = [this](const QString& name) { return raporty.printoutValue(name); };
    expectValues(printout, {{"TEMAT", "Termin"},
                            {"TRESC", "\rRodzaj terminu: Spotkanie"},
                            {"STRONA", "7"},
                            {"ZNETTO", ""}});
}

// With every data set closed, reading the company fails. FIRMA comes back as a null QString, and
// the single message shown is the data module's own.
TEST_F(Resolvers, ACommonValueThatFailsIsEmpty) {
    dataModule.closeAll();
    EXPECT_EQ(value(QStringLiteral("FIRMA")), QString());
    // The data module reports its own failure.
    EXPECT_EQ(messages.shown().size(), 1);
}

}  // namespace
