/*
 * Drives the service and goods list end to end. Rows go into USLUGI by SQL, and the list is
 * refreshed through the data module. Each edit runs inside an EditorScript, which types into the
 * TfUslugi editor's fields by object name while the command under test holds it open. Results are
 * read back three ways: from the table model the grid shows, from the database through stored(),
 * and from the messages and reports the fixture collects. ServiceList ties grid, model, editor,
 * options and rights together, and its last argument tells it whether the next add is a copy.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "amountfield.h"
#include "datamoduletest.h"
#include "datasettablemodel.h"
#include "editorscript.h"
#include "servicelist.h"
#include "servicewrites.h"
#include "tconfigpp.h"
#include "tfuslugi.h"
#include "typing.h"
#include "userrights.h"

namespace {

// The row addService writes for Papier, in stored()'s format; a refused or cancelled edit must
// leave it exactly so.
const QString kPapier = QStringLiteral("2|Papier|10.00|2.30|12.30|3.00|5.00|T");

// The list of services and goods as the main window holds it, for a user with every
// right; amounts show with "," (DataModuleTest).
class ServiceTest : public DataModuleTest {
protected:
    // The base SetUp runs first so the data module exists before rights, editor and commands are
    // wired. fillCommands comes last so the add, edit and remove commands act on this list.
    void SetUp() override {
        DataModuleTest::SetUp();
        rights.grantAll();
        editor.setRights(&rights);
        // Any request from the editor to open a dictionary is answered false, so no dictionary
        // window appears during these tests.
        editor.setDictionaryEditor([](const QString&) { return false; });
        list.fillCommands(commands);
    }

    // Every row gets USLTO 2, RDUSL 0 and the same amounts, which the list shows as 10,00, 2,30,
    // 12,30, 3,00 and 5,00; only key, name and AKT differ. The name goes into the SQL text as is,
    // so it must hold no quote.
    void addService(int key, const QString& name, const QString& akt = "T") {
        run({QStringLiteral("INSERT INTO USLUGI (IDUSLUGI, USLTO, RDUSL, NAZWA, NETTO, VAT, "
                            "BRUTTO, ILOSC, PRZYPOMNIJ, AKT) VALUES (%1, 2, 0, '%2', 10, 2.3, "
                            "12.3, 3, 5, '%3')")
                 .arg(key)
                 .arg(name, akt)});
    }
    void showList() { ASSERT_TRUE(dataModule.refreshList(ListId::Uslugi)); }
    QStringList names() {
        QStringList shown;
        // Column 3 is Nazwa in the caption order checked in the first test.
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.data(model.index(row, 3), Qt::DisplayRole).toString();
        return shown;
    }
    // The stored row: "USLTO|NAZWA|NETTO|VAT|BRUTTO|ILOSC|PRZYPOMNIJ|AKT".
    QString stored(const QString& name) {
        // Each column is read by its own query keyed on NAZWA, so this assumes one row per name.
        const auto value = [&](const char* column) {
            return valueOf(QStringLiteral("SELECT %1 FROM USLUGI WHERE NAZWA='%2'")
                               .arg(QLatin1String(column), name));
        };
        QStringList values = {value("USLTO").asString(), value("NAZWA").asString()};
        // Amounts as the list shows them, to the cent: a database of the first version
        // keeps them in single precision.
        for (const char* amount : {"NETTO", "VAT", "BRUTTO", "ILOSC", "PRZYPOMNIJ"})
            values << QString::number(value(amount).asFloat(), 'f', 2);
        values << value("AKT").asString();
        return values.join('|');
    }

    // findChild returns null when no child has that object name, and every caller relies on the
    // name existing.
    template <typename T = QLineEdit>
    T* field(const char* name) {
        return editor.findChild<T*>(name);
    }
    void typeInto(const char* name, const QString& text) {
        QLineEdit* edit = field(name);
        // Focus, select-all and Backspace empty the field by keystrokes, so the editor's change
        // handlers see the blank text before the new one is typed key by key.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        type(edit, text);
    }
    // Picks the rate as a person does with the keyboard: the list's items are the blank
    // one and the rates in text order (0, 23, 5, 8).
    void chooseRate(const QString& rate) {
        auto* rates = field<QComboBox>("stawkaVAT");
        rates->setFocus();
        // With the items blank, 0, 23, 5, 8, the rate 8 is index 4. Down is pressed from the
        // current index until that index is reached, and each press fires the editor's rate
        // change.
        const int target = rates->findText(rate);
        ASSERT_GE(target, 0);
        while (rates->currentIndex() < target) QTest::keyClick(rates, Qt::Key_Down);
    }
    void pressEnter(const char* name) { QTest::keyClick(field(name), Qt::Key_Return); }

    UserRights rights;
    TconfigPP options;
    TfUslugi editor{dataModule};
    QTableView grid;
    DataSetTableModel model{&dataModule.DBFUslugi};
    bool copyFlag = false;
    // ServiceList takes references to members declared above it, which C++ constructs first. The
    // callback hands back copyFlag and clears it in one step, so one true marks only the next add
    // as a copy.
    ServiceList list{dataModule, grid,   model, options,
                     &rights,    editor, &grid, [this] { return std::exchange(copyFlag, false); }};
    ListCommands commands;
    EditorScript script{editor};
};

TEST_F(ServiceTest, TheListShowsItsCaptionsTypesAndAmounts) {
    addService(101, "Papier");
    showList();
    const QStringList captions = {
        "Akt.",  "Typ",       "Rodzaj usługi / towaru", "Nazwa", "Opis", "Netto", "VAT", "Brutto",
        "Ilość", "Przypomnij"};
    ASSERT_EQ(model.columnCount(), captions.size());
    QStringList shown;
    for (int column = 0; column < captions.size(); ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  captions[column]);
        shown << model.data(model.index(0, column), Qt::DisplayRole).toString();
    }
    // Amounts come out with a comma and two decimals, Typ shows Towar for USLTO 2, and the empty
    // Rodzaj and Opis columns show blank.
    EXPECT_EQ(shown, QStringList({"T", "Towar", "", "Papier", "", "10,00", "2,30", "12,30", "3,00",
                                  "5,00"}));
}

// A rate works VAT and brutto out from netto, and the entry is stored as shown.
TEST_F(ServiceTest, ANewEntryWithARateIsStoredToTheCent) {
    showList();
    // Netto 100 at 23 gives VAT 100 × 0.23 = 23,00 and brutto 123,00. The quantity typed as 7,5 is
    // stored as 7.50, the reminder, never typed, as 0.00, and USLTO for a new entry as 1.
    script.run({[this] {
                   typeInto("fNAZWA", "Skanowanie");
                   typeInto("fNETTO", "100");
                   EXPECT_EQ(field("fNETTO")->text(), "100");
                   chooseRate("23");
                   EXPECT_EQ(field("fVAT")->text(), "23,00");
                   EXPECT_EQ(field("fBRUTTO")->text(), "123,00");
                   typeInto("fILOSC", "7,5");
                   pressEnter("fILOSC");
               }},
               [this] { commands.add(); });
    EXPECT_EQ(stored("Skanowanie"), "1|Skanowanie|100.00|23.00|123.00|7.50|0.00|T");
    EXPECT_EQ(names(), QStringList{"Skanowanie"});
    expectNoReport();
}

TEST_F(ServiceTest, BruttoTypedMovesNettoUnlessItWouldBeNegative) {
    addService(101, "Papier");
    showList();
    QStringList seen;
    script.run({[&, this] {
                   // Brutto 12,31 less the VAT 2,30 moves netto to 10,01. Brutto 2,00 would need
                   // netto -0,30, so netto keeps 10,01 and the three amounts disagree. Enter
                   // refuses this with one message while the editor stays open, and Escape then
                   // leaves the row as kPapier.
                   typeInto("fBRUTTO", "12,31");
                   seen << field("fNETTO")->text();
                   typeInto("fBRUTTO", "2,00");
                   seen << field("fNETTO")->text();
                   pressEnter("fBRUTTO");
                   seen << (editor.isVisible() ? "open" : "closed");
                   QTest::keyClick(field("fNAZWA"), Qt::Key_Escape);
               }},
               [this] { commands.edit(); });
    EXPECT_EQ(seen, QStringList({"10,01", "10,01", "open"}));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "Wprowadzone kwoty nie zgadzają się. Popraw pola");
    EXPECT_EQ(stored("Papier"), kPapier);
}

// A quantity typed empties the rate, as netto does, and brings brutto back to netto + VAT.
TEST_F(ServiceTest, AQuantityTypedEmptiesTheRateAndMendsBrutto) {
    addService(101, "Papier");
    showList();
    QStringList seen;
    script.run(
        {[&, this] {
            // Rate 8 on netto 10 gives VAT 0,80 and brutto 10,80. Typing the quantity 4 blanks the
            // rate but leaves brutto. Brutto 0,50 is below the VAT, so netto stays 10,00, and
            // typing the reminder sets brutto back to 10,00 + 0,80 = 10,80, which is then saved.
            chooseRate("8");
            seen << field<QComboBox>("stawkaVAT")->currentText() + " " + field("fBRUTTO")->text();
            typeInto("fILOSC", "4");
            seen << field<QComboBox>("stawkaVAT")->currentText() + " " + field("fBRUTTO")->text();
            // Below the VAT: netto cannot follow, and the three disagree.
            typeInto("fBRUTTO", "0,50");
            typeInto("fPRZYPOMNIJ", "1");
            seen << field("fNETTO")->text() + " " + field("fBRUTTO")->text();
            pressEnter("fPRZYPOMNIJ");
        }},
        [this] { commands.edit(); });
    EXPECT_EQ(seen, QStringList({"8 10,80", " 10,80", "10,00 10,80"}));
    EXPECT_EQ(stored("Papier"), "2|Papier|10.00|0.80|10.80|4.00|1.00|T");
    expectNoReport();
}

// One refused input: the field it is typed into, the text, and the message expected; name labels
// the test case.
struct Refusal {
    const char* name;
    const char* field;
    QString text;
    QString message;
};
// gtest prints a parameter through PrintTo, so a failure names the case instead of dumping the
// struct's bytes.
void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}

class ServiceRefusal : public ServiceTest, public ::testing::WithParamInterface<Refusal> {};

// What the user typed into one field of a valid entry is refused with the field named;
// the window stays open on that field and nothing is written, nor left open.
TEST_P(ServiceRefusal, TheWindowStaysOpenOnTheField) {
    const Refusal& r = GetParam();
    addService(101, "Papier");
    showList();
    QString focused;
    script.run({[&, this] {
                   typeInto(r.field, r.text);
                   pressEnter(r.field);
                   // Read before Escape: the focus after the refusal shows which field the editor
                   // went back to.
                   focused = QApplication::focusWidget()->objectName();
                   EXPECT_TRUE(editor.isVisible());
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
               }},
               [this] { commands.edit(); });
    ASSERT_EQ(messages.shown().size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_EQ(messages.shown()[0].title, "Uwaga");
    EXPECT_EQ(messages.shown()[0].text, r.message);
    EXPECT_EQ(focused, r.field);
    EXPECT_EQ(stored("Papier"), kPapier);
    // No transaction may stay active after the refusal and the cancel, and nothing reaches the
    // log.
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    EXPECT_TRUE(logged().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceRefusal,
    ::testing::Values(
        Refusal{"BlankName", "fNAZWA", "  ", TfUslugi::kNoNameMessage},
        Refusal{"NettoNotANumber", "fNETTO", "1x", "Niepoprawna wartość netto. Popraw pole"},
        Refusal{"QuantityNotANumber", "fILOSC", "dużo", TfUslugi::kBadQuantityMessage},
        Refusal{"QuantityOutOfRange", "fILOSC", "1e300", TfUslugi::kBadQuantityMessage},
        Refusal{"ReminderNotANumber", "fPRZYPOMNIJ", "5 szt", TfUslugi::kBadReminderMessage},
        Refusal{"ReminderOutOfRange", "fPRZYPOMNIJ", "-9e15", TfUslugi::kBadReminderMessage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceTest, AnEntryMadeInactiveLeavesTheListOfActiveOnes) {
    addService(101, "Papier");
    addService(102, "Toner");
    dataModule.setOnlyActive(true);
    showList();
    ASSERT_EQ(names().size(), 2);
    // Making row 101 current lets the edit command open Papier. Space clears the fAKT box and
    // Return saves. With only active entries shown, the refreshed list keeps Toner alone, while
    // the row stays in the table with AKT N.
    ASSERT_TRUE(dataModule.locateInteger(dataModule.DBFUslugi, "IDUSLUGI", 101));
    script.run({[this] {
                   auto* active = field<QCheckBox>("fAKT");
                   active->setFocus();
                   QTest::keyClick(active, Qt::Key_Space);
                   QTest::keyClick(active, Qt::Key_Return);
               }},
               [this] { commands.edit(); });
    EXPECT_EQ(names(), QStringList{"Toner"});
    EXPECT_EQ(valueOf("SELECT AKT FROM USLUGI WHERE IDUSLUGI=101").asString(), "N");
}

TEST_F(ServiceTest, ACopyIsANewEntryAndDeletionAsksFirst) {
    addService(101, "Papier");
    showList();
    // The copy flag makes add start from the current row's values, so saving it unchanged gives a
    // second Papier with ILOSC 3. With pytajPrzedKasowaniem set, remove asks first, and the
    // scripted yes lets it delete one row.
    copyFlag = true;
    script.run({[this] { pressEnter("fNAZWA"); }}, [this] { commands.add(); });
    EXPECT_EQ(valueOf("SELECT COUNT(*) FROM USLUGI WHERE NAZWA='Papier' AND ILOSC=3").asInteger(),
              2)
        << messages.texts().join('|').toStdString();
    options.pytajPrzedKasowaniem = true;
    messages.answerNext(true);
    commands.remove();
    EXPECT_EQ(valueOf("SELECT COUNT(*) FROM USLUGI").asInteger(), 1);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "Czy na pewno usunąć zaznaczoną pozycję?");
}

TEST_F(ServiceTest, AnEntryDeletedElsewhereIsNotReportedAsSaved) {
    addService(101, "Papier");
    showList();
    script.run({[this] {
                   // The row is deleted behind the open editor; saving must then report
                   // kRowGoneText under kUpdateErrorCode rather than count as saved.
                   run({"DELETE FROM USLUGI"});
                   pressEnter("fNAZWA");
               }},
               [this] { commands.edit(); });
    expectOneReport(ServiceWrites::kUpdateErrorCode, ServiceWrites::kRowGoneText);
}

}  // namespace
