/*
 * Builds the TfSprawdzenieDat window on DataModuleTest's database, with every right granted and a
 * clock fixed at 10-03-2010. It then fills the tables with companies, orders, deadlines, positions
 * and goods placed around the check's bounds. The window is built over the fixture's own options,
 * dates and rights, so a test changes what the next CheckTerms run does by editing options or
 * rights before the call. onlySections switches the five sections, and output and button find the
 * window's children by object name. TearDown destroys the window before the base class tears down
 * the data module it was built on.
 */
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "datamoduletest.h"
#include "tconfigpp.h"
#include "tfsprawdzeniedat.h"
#include "tvxutilities.h"
#include "userrights.h"

// The deadline check window over a database holding, on 10-03-2010, deadlines, orders,
// positions and goods on both sides of every bound the check draws.
class DeadlineCheckTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        // Rights are granted before the window exists, so each test starts fully allowed and
        // narrows rights itself, with clear() or load().
        rights.grantAll();
        window = std::make_unique<TfSprawdzenieDat>(dataModule, options, dates);
        window->setRights(&rights);
        // Fixing the clock makes 10-03-2010 the "today" behind every bound, which the row dates
        // and the expected reports rely on.
        window->setClock([] { return QDate(2010, 3, 10); });
        // addOrder writes 3 as every order's client. Code 201 is the kind that deadlines 101, 103
        // and 104 refer to.
        run({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (3, 'Drukarnia Lipa')",
             "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (201, 'RDTER', 'Telefon')"});
        // The arguments are id, number, name, status, due date, payment date, amount and paid
        // flag. Dates are yyyymmdd integers, so order 1 is due 20100315 and payable 20100310.
        addOrder(1, "1/03/2010", "Ulotki", 5, 20100315, 20100310, 123.5, 'N');
        addOrder(2, "2/03/2010", "Plakaty", 4, 20100306, 20100311, 50, 'N');
        addOrder(3, "3/03/2010", "Wizytówki", 6, 20100309, 20100301, 80, 'N');
        addOrder(4, "4/03/2010", "Banery", 5, 20100320, 0, 0, 'N');
        addOrder(5, "5/03/2010", "Naklejki", 5, 20100325, 20100302, 40, 'T');
        addOrder(6, "6/03/2010", "Kalendarze", 7, 20100308, 20100303, 60, 'N');
        run({// The deadline list: in range, without order or kind, inactive, too late.
             "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, RDTER, OPISTERMINU, AKT) "
             "VALUES (101, 1, 20100317, 201, ' Zadzwonić do klienta ', 'T')",
             "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, OPISTERMINU, AKT) "
             "VALUES (102, 0, 20100307, '  ', 'T')",
             "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, RDTER, OPISTERMINU, AKT) "
             "VALUES (103, 2, 20100312, 201, 'Odebrane', 'N')",
             "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, RDTER, OPISTERMINU, AKT) "
             "VALUES (104, 2, 20100318, 201, 'Za tydzień', 'T')",
             // Positions: due, finished, of a finished order.
             "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, NAZWA, STATP, TERMIN) "
             "VALUES (1, 1, 0, 'Projekt', 9, 20100314)",
             "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, NAZWA, STATP, TERMIN) "
             "VALUES (2, 1, 0, 'Druk', 10, 20100313)",
             "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, NAZWA, STATP, TERMIN) "
             "VALUES (3, 3, 0, 'Cięcie', 8, 20100311)",
             // Goods at or under their level, a service, an inactive good, one in stock.
             "INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, ILOSC, PRZYPOMNIJ, AKT) "
             "VALUES (1, 2, 'Papier A4', 0, 0, 'T')",
             "INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, ILOSC, PRZYPOMNIJ, AKT) "
             "VALUES (2, 3, 'Toner', 2.5, 5, 'T')",
             "INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, ILOSC, PRZYPOMNIJ, AKT) "
             "VALUES (3, 1, 'Projekt graficzny', 0, 1, 'T')",
             "INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, ILOSC, PRZYPOMNIJ, AKT) "
             "VALUES (4, 2, 'Folia', 0, 1, 'N')",
             "INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, ILOSC, PRZYPOMNIJ, AKT) "
             "VALUES (5, 2, 'Koperty', 100, 10, 'T')"});
    }
    void TearDown() override {
        // The window was built on dataModule, so it goes first, before the base TearDown.
        window.reset();
        DataModuleTest::TearDown();
    }

    // %1 fills both IDZLECENIA and LP. The number and name are decoded from UTF-8 and quoted, and
    // paid becomes a one-character string.
    void addOrder(int id, const char* number, const char* name, int statu, int termin,
                  int terminplat, double dozaplaty, char paid) {
        run({QStringLiteral("INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, NRZLECENIA, "
                            "NAZWA, STATU, TERMIN, TERMINPLAT, DOZAPLATY, CZYZAPLACONO) VALUES "
                            "(%1, %1, 3, '%2', '%3', %4, %5, %6, %7, '%8')")
                 .arg(id)
                 .arg(QString::fromUtf8(number), QString::fromUtf8(name))
                 .arg(statu)
                 .arg(termin)
                 .arg(terminplat)
                 .arg(dozaplaty)
                 .arg(QLatin1Char(paid))});
    }

    // These are the options read by the next CheckTerms, so this must be called before it.
    void onlySections(bool terminarz, bool zlecenia, bool pozycje, bool platnosci, bool magazyn) {
        options.sprawdzajTerminarz = terminarz;
        options.sprawdzajTerminZlecen = zlecenia;
        options.sprawdzajTerminPozycji = pozycje;
        options.sprawdzajPlatnosciPrzeterminowane = platnosci;
        options.sprawdzajStanMagazynowy = magazyn;
    }

    // findChild looks the widget up by object name and returns null if the window has none of that
    // name.
    QPlainTextEdit* output() const { return window->findChild<QPlainTextEdit*>("output"); }
    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(name); }

    TconfigPP options;
    TVXUtilities dates{QLatin1Char('-')};
    UserRights rights;
    // A unique_ptr lets TearDown destroy the window at a chosen point.
    std::unique_ptr<TfSprawdzenieDat> window;
};
