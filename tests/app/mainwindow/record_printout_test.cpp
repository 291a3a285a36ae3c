// "Drukuj" on the main window's lists: the record under the cursor through the generic
// printout, and an order through the order-details report of its number.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "editingbar.h"
#include "listsfixture.h"
#include "mainwindowtest.h"
#include "reportspage.h"

namespace {

// Fixture that loads the list rows, logs in as admin, shows the main window and offers helpers to
// pick a row and print it.
class RecordPrintout : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // listRows supplies the lists' sample rows; the updates add an employee's street and
        // number, and a contractor contact holding a CR LF pair built with ASCII_CHAR(13) and
        // ASCII_CHAR(10).
        run(listRows());
        run({"UPDATE OSOBOWA SET ADRES='Długa', NUMER='5' WHERE NREWID='E1'",
             "UPDATE FIRMY SET KONTAKT='Skrytka 7' || ASCII_CHAR(13) || ASCII_CHAR(10) || "
             "'Kraków' WHERE IDFIRMY=3"});
        // The rows hold a note and deadlines due on the test's day; these tests are not
        // about the reminders a login shows.
        storeOptions([](TconfigPP& o) {
            o.sprawdzajNotatki = false;
            o.sprawdzajZdarzenia = false;
        });
        ASSERT_TRUE(startAs());
        // Points the report module at the folder given at compile time through
        // QUILVANE_PROGRAM_DIR.
        windows->raporty.setProgramFolder(QStringLiteral(QUILVANE_PROGRAM_DIR));
        // Shown so that the mouse clicks below reach real widgets.
        main().show();
    }
    // Clicks the named buttons in order, such as the dictionaries button before the employees one.
    void show(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons)
            QTest::mouseClick(main().findChild<QAbstractButton*>(button), Qt::LeftButton);
    }
    // Clicks the row whose cell in that column shows the text.
    void clickRow(MainList list, const QString& field, const QString& text) {
        QTableView* grid = main().grid(list);
        // Every row is fetched before the search, so a row beyond the first batch can still be
        // found.
        auto* model = grid->model();
        while (model->canFetchMore({})) model->fetchMore({});
        const int column = main().model(list)->fieldColumn(field);
        // A column of -1 means the list has no such field; the ASSERT leaves only this helper.
        ASSERT_GE(column, 0) << field.toStdString();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, column);
            if (model->data(cell).toString() != text) continue;
            // Clicking the cell's centre in the viewport makes that row the current record, which
            // Drukuj prints.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(cell).center());
            return;
        }
        FAIL() << "no row shows " << text.toStdString();
    }
    void clickDrukuj() {
        QPushButton* drukuj = main().editingBar().drukuj;
        // EXPECT, not ASSERT, so the click still happens and the test reports what follows.
        EXPECT_TRUE(drukuj->isVisible() && drukuj->isEnabled());
        QTest::mouseClick(drukuj, Qt::LeftButton);
    }
    // Clicks "Drukuj" and closes the preview that comes up.
    bool printAndClosePreview() {
        bool previewed = false;
        // Escape closes the preview so the modal call returns; if no preview comes up, the failure
        // message shows the scripted message texts.
        whenModalShows([&](QWidget* preview) {
            previewed = true;
            QTest::keyClick(preview, Qt::Key_Escape);
        });
        clickDrukuj();
        EXPECT_TRUE(previewed) << messages.texts().join('|').toStdString();
        return previewed;
    }
    // Swaps the comma for the data module's decimal separator, so '10,00' matches whatever display
    // format is set; date does the same with '-' and the date separator.
    QString amount(const char* text) {
        return QString::fromLatin1(text).replace(
            QLatin1Char(','), windows->dataModule.displayFormat().decimalSeparator);
    }
    QString date(const char* text) {
        return QString::fromLatin1(text).replace(QLatin1Char('-'),
                                                 windows->dataModule.displayFormat().dateSeparator);
    }
    // Collects the text items of the prepared pages, page by page, skipping every other kind.
    QStringList printedTexts(Report& report) {
        QStringList texts;
        for (const PreparedPage& page : report.prepared().pages)
            for (const PageItem& item : page.items)
                if (item.kind == PageItem::Kind::Text) texts << item.text;
        return texts;
    }
};

TEST_F(RecordPrintout, AServiceIsDescribedLineByLineAsItsEditorShowsIt) {
    show({"SBUslugi"});
    clickRow(MainList::Services, "NAZWA", "Papier A4");
    ASSERT_TRUE(printAndClosePreview());
    EXPECT_EQ(windows->raporty.Temat, "Usługi / Towary");
    // Each line of the description starts with a CR, the first one included.
    EXPECT_EQ(windows->raporty.Tresc,
              "\rTyp: Towar\rAktywne?: Tak\rNazwa: Papier A4\rRodzaj: Druk\rWartość netto: " +
                  amount("10,00") + "\rKwota VAT: " + amount("2,30") +
                  "\rBrutto: " + amount("12,30") + "\rIlość: " + amount("3,00") +
                  "\rPrzypomnij przy ilości: " + amount("5,00") + "\rOpis: ryza");
    const QStringList texts = printedTexts(windows->raporty.frDrukujPozycje);
    EXPECT_TRUE(texts.contains("Usługi / Towary"));
    EXPECT_TRUE(texts.join('|').contains("Papier A4"));
}

TEST_F(RecordPrintout, AnEmployeesStreetAndNumberRunTogether) {
    show({"SBSlowniki", "SBOsobowa"});
    clickRow(MainList::Employees, "NREWID", "E1");
    ASSERT_TRUE(printAndClosePreview());
    EXPECT_EQ(windows->raporty.Temat, "Dane pracownika");
    EXPECT_TRUE(windows->raporty.Tresc.startsWith(
        "\rNumer ewidencyjny: E1\rNIP: 333\rNazwisko i imię: Nowak Jan\rEmail: jan@x.pl\r"
        "Ulica: Długa5\rMiasto: Kraków\r"))
        << windows->raporty.Tresc.toStdString();
}

TEST_F(RecordPrintout, AContractorsCorrespondenceAddressFollowsItsOwnLine) {
    show({"SBSlowniki", "SBFirms"});
    clickRow(MainList::Contractors, "NAZWA", "Gamma Serwis");
    ASSERT_TRUE(printAndClosePreview());
    EXPECT_EQ(windows->raporty.Temat, "Informacje o Firmie");
    const QString& text = windows->raporty.Tresc;
    EXPECT_TRUE(
        text.startsWith("\rRodzaj firmy: Detal\rKontrahent nieuczciwy?: Nie\r"
                        "Nazwa firmy: Gamma Serwis\rNIP: 1234567890\r"))
        << text.toStdString();
    // The label line is followed by the stored contact, which keeps its own CR LF between 'Skrytka
    // 7' and 'Kraków'.
    EXPECT_TRUE(text.contains("\rAdres korespondencyjny: \rSkrytka 7\r\nKraków\rInne: "))
        << text.toStdString();
}

TEST_F(RecordPrintout, ADeadlineOfTheDeadlineList) {
    show({"SBTerminarz"});
    clickRow(MainList::Deadlines, "OPISTERMINU", "Telefon");
    ASSERT_TRUE(printAndClosePreview());
    EXPECT_EQ(windows->raporty.Temat, "Termin");
    EXPECT_EQ(windows->raporty.Tresc,
              "\rRodzaj terminu: Spotkanie\rTermin aktywny?: Tak\r"
              "Data terminu: " +
                  date("15-02-2010") + "\rOpis: Telefon\rInne informacje: x");
}

TEST_F(RecordPrintout, AnOrderPrintsEveryOrderOfItsNumberAndLeavesTheReportFiltersAlone) {
    run({"UPDATE ZLECENIA SET NRZLECENIA='2/03/2010' WHERE IDZLECENIA=4"});
    // The report filters are given values before printing and checked afterwards, so the order
    // printout must leave them as it found them.
    ReportsPage& page = *main().reportsPage();
    page.filtrCBSTATUS->setChecked(true);
    page.filtrCBDOLACZHISTORIA->setChecked(false);
    page.filtrNRZLECENIA->setText("typed");
    show({"SBZlecenia"});
    clickRow(MainList::Orders, "NRZLECENIA", "2/03/2010");
    ASSERT_TRUE(printAndClosePreview());
    const QStringList texts = printedTexts(windows->raporty.frReport1);
    EXPECT_TRUE(texts.contains("Szczegóły zlecenia"));
    EXPECT_TRUE(texts.contains("Ulotki"));
    EXPECT_TRUE(texts.contains("Katalog"));
    EXPECT_TRUE(texts.contains("Rozmowa")) << "the history is printed";
    EXPECT_TRUE(page.filtrCBSTATUS->isChecked());
    EXPECT_FALSE(page.filtrCBDOLACZHISTORIA->isChecked());
    EXPECT_FALSE(page.filtrCBNRZLECENIA->isChecked());
    EXPECT_EQ(page.filtrNRZLECENIA->text(), "typed");
}

TEST_F(RecordPrintout, AnOrderWithoutANumberCannotBePrinted) {
    // A number of spaces only counts as no number: a message appears and no preview.
    run({"UPDATE ZLECENIA SET NRZLECENIA='   '"});
    show({"SBZlecenia"});
    clickDrukuj();
    EXPECT_FALSE(watchdog.fired) << "no preview";
    EXPECT_EQ(messages.texts(),
              QStringList{"Wydruk niemożliwy. Wskazana pozycja nie posiada nadanego numeru "
                          "zlecenia."});
}

TEST_F(RecordPrintout, AnEmptyListPrintsNothing) {
    // Only the own company remains, and it is never listed, so the contractor list is empty.
    run({"DELETE FROM FIRMY WHERE IDFIRMY<>1"});
    show({"SBSlowniki", "SBFirms"});
    clickDrukuj();
    EXPECT_FALSE(watchdog.fired) << "no preview";
    // An empty list brings up neither a preview nor a message.
    EXPECT_TRUE(messages.texts().isEmpty());
}

}  // namespace
