/*
 * Drives the program options window TfOpcjeProgramu as a user would, through tab clicks, key
 * presses and check box clicks. It then checks what reached the options ini file, read back with
 * loadOptions, and the SYSTEM table of the database, read and written with plain SQL. The cases
 * cover: defaults shown for a file without options and every option saved back; refused input and
 * Esc; hiding shared settings without the global right; and the extra fields. They also cover the
 * order counter changing underneath the window, the reset period, and an order number pattern that
 * is too long.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>

#include "inifile.h"
#include "numberingoptions.h"
#include "userstest.h"

namespace {

class OptionsWindow : public UsersTest {
protected:
    // Reads WARTOSC from the SYSTEM row with the given RODZAJ and KLUCZ. With no such row,
    // value(0) of the empty result gives a null QString.
    QString stored(const char* kind, const char* key) {
        return columnOf(QStringLiteral("SELECT WARTOSC FROM SYSTEM WHERE RODZAJ = '%1' AND "
                                       "KLUCZ = '%2'")
                            .arg(QString::fromLatin1(kind), QString::fromLatin1(key)))
            .value(0);
    }
    // UPDATE OR INSERT ... MATCHING updates the row with the same RODZAJ and KLUCZ or inserts one,
    // so a test can set a value whether or not it already exists. The values are pasted into the
    // SQL text, so they must hold no quote.
    void store(const char* kind, const char* key, const QString& value) {
        run({QStringLiteral("UPDATE OR INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES "
                            "('%1', '%2', '%3') MATCHING (RODZAJ, KLUCZ)")
                 .arg(QString::fromLatin1(kind), QString::fromLatin1(key), value)});
    }
    // Reads the options from the ini file, not from the running program, so the result shows what
    // was actually written.
    TconfigPP fileOptions() {
        TconfigPP options;
        loadOptions(options, optionsFilePath(appData.dataFolder()), QString());
        return options;
    }
    static QLineEdit* field(QWidget& window, const char* name) {
        return window.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // The field is focused, fully selected and cleared with a Backspace press before typing, so it
    // changes only through keyboard input.
    static void retype(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        type(field, text);
    }
    // Clicks 5 pixels from the box's left edge at half its height.
    static void toggle(QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    }
    // Clicks the centre of the tab on the tab bar, so the page changes through the bar rather than
    // by setting the index.
    static void showPage(TfOpcjeProgramu& window, int page) {
        QTabBar* tabs = window.pages()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    }
};

// Each check box of the first three pages with the option it edits.
struct OptionBox {
    const char* box;
    // A pointer to a TconfigPP member lets one table both read the default and compare the saved
    // value.
    bool TconfigPP::*option;
};
const OptionBox kOptionBoxes[] = {
    {"cbPokazujPoradeDnia", &TconfigPP::pokazujPoradeDnia},
    {"cbPytajPrzedKasowaniem", &TconfigPP::pytajPrzedKasowaniem},
    {"cbPytajPrzedZamknieciem", &TconfigPP::pytajPrzedZamknieciem},
    {"cbAllowChangeOsobowaNREW", &TconfigPP::cbAllowChangeOsobowaNREW},
    {"cbSprawdzajNotatki", &TconfigPP::sprawdzajNotatki},
    {"cbSprawdzajZdarzenia", &TconfigPP::sprawdzajZdarzenia},
    {"cbSprawdzajTerminarz", &TconfigPP::sprawdzajTerminarz},
    {"cbSprawdzajTerminZlecen", &TconfigPP::sprawdzajTerminZlecen},
    {"cbSprawdzajTerminPozycji", &TconfigPP::sprawdzajTerminPozycji},
    {"cbSprawdzajPlatnosciPrzeterminowane", &TconfigPP::sprawdzajPlatnosciPrzeterminowane},
    {"cbSprawdzajStanMagazynowy", &TconfigPP::sprawdzajStanMagazynowy},
    {"cbDodajKwoteDoZlecenia", &TconfigPP::dodajKwoteDoZlecenia},
    {"cbDodajKwoteDoPozycji", &TconfigPP::dodajKwoteDoPozycji},
    {"cbZablokujZleceniaZamkniete", &TconfigPP::zablokujZleceniaZamkniete},
    {"cbKopiujPozycje", &TconfigPP::kopiujPozycje},
};

TEST_F(OptionsWindow, ShowsTheDefaultsOfAnEmptyFileAndSavesEveryOptionBack) {
    // A file that holds only the database settings: no option is stored.
    QFile::remove(optionsFilePath(appData.dataFolder()));
    storeDatabaseConfiguration(appData.dataFolder(),
                               {fresh.location(), QString::fromLatin1(FreshDatabase::kUser),
                                QString::fromLatin1(FreshDatabase::kPassword)});
    IniFile(optionsFilePath(appData.dataFolder()))
        .writeString(QStringLiteral("OPTIONS"), QStringLiteral("lokalizacjaZalacznikow"),
                     QStringLiteral("/srv/załączniki"));
    ASSERT_TRUE(startAs());
    // A default-constructed TconfigPP holds the values the window should show when the file stores
    // no option.
    const TconfigPP defaults;
    withOptions([&](TfOpcjeProgramu& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Opcje programu"));
        for (int page = 0; page < 3; ++page) {
            showPage(window, page);
            // Only boxes visible on the current page are checked and toggled, so each box is
            // handled once, on its own page. The check after saving expects every box in the table
            // flipped, so each must sit on one of the first three pages.
            for (const OptionBox& b : kOptionBoxes) {
                auto* box = window.findChild<QCheckBox*>(QString::fromLatin1(b.box));
                if (!box->isVisible()) continue;
                EXPECT_EQ(box->isChecked(), defaults.*b.option) << b.box;
                toggle(box);
            }
        }
        EXPECT_EQ(field(window, "seDataWsteczna")->text(), QStringLiteral("7"));
        EXPECT_EQ(field(window, "seDataWstecznaMin")->text(), QStringLiteral("0"));
        showPage(window, 1);
        // -3 shows that the second days field takes a negative number.
        retype(field(window, "seDataWsteczna"), QStringLiteral("14"));
        retype(field(window, "seDataWstecznaMin"), QStringLiteral("-3"));
        click(&window, "SBZapisz");
        EXPECT_FALSE(window.isVisible());
    });
    const TconfigPP saved = fileOptions();
    for (const OptionBox& b : kOptionBoxes)
        EXPECT_EQ(saved.*b.option, !(defaults.*b.option)) << b.box;
    EXPECT_EQ(saved.dataWsteczna, 14);
    EXPECT_EQ(saved.dataWstecznaMin, -3);
    // The entry written to the file before start survives the save.
    EXPECT_EQ(saved.lokalizacjaZalacznikow, QStringLiteral("/srv/załączniki"));
    // The running program takes the new days value as well as the file.
    EXPECT_EQ(main().options().dataWsteczna, 14);
}

TEST_F(OptionsWindow, ADaysFieldWithoutAWholeNumberKeepsItsDaysAndEscSavesNothing) {
    storeOptions([](TconfigPP& o) { o.dataWsteczna = 9; });
    ASSERT_TRUE(startAs());
    withOptions([&](TfOpcjeProgramu& window) {
        showPage(window, 1);
        // "1x" is refused without a message, and the file keeps 9.
        retype(field(window, "seDataWsteczna"), QStringLiteral("1x"));
        click(&window, "SBZapisz");
    });
    EXPECT_EQ(fileOptions().dataWsteczna, 9);
    EXPECT_TRUE(messages.shown().isEmpty());

    withOptions([&](TfOpcjeProgramu& window) {
        toggle(window.findChild<QCheckBox*>(QStringLiteral("cbPytajPrzedKasowaniem")));
        // Esc closes the window and drops the toggle, so the file still holds pytajPrzedKasowaniem
        // as true.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_TRUE(fileOptions().pytajPrzedKasowaniem);
}

TEST_F(OptionsWindow, WithoutTheGlobalRightTheSharedSettingsAreNeitherShownNorWritten) {
    QList<int> allButGlobal;
    // Every code from 0 to 18 except 16.
    for (int code = 0; code <= 18; ++code)
        if (code != 16) allButGlobal << code;
    addUser(QStringLiteral("jan"), allButGlobal);
    ASSERT_TRUE(startAs(QStringLiteral("jan"), QStringLiteral("abc")));
    withOptions([&](TfOpcjeProgramu& window) {
        QTabWidget* pages = window.pages();
        EXPECT_EQ(pages->currentIndex(), 0);
        // Only the first three pages are visible, and the window opens on page 0.
        for (int page = 0; page < pages->count(); ++page)
            EXPECT_EQ(pages->isTabVisible(page), page < 3) << page;
        // Another workstation changes them while the window is open.
        store("CONFG", "nazwaInne1", QStringLiteral("Kolor"));
        store("NRZLE", "FORMA", QStringLiteral("[NR]/[RR]"));
        // Saving leaves both values as the other writer set them, so the window wrote none of the
        // shared settings.
        click(&window, "SBZapisz");
    });
    EXPECT_EQ(stored("CONFG", "nazwaInne1"), QStringLiteral("Kolor"));
    EXPECT_EQ(stored("NRZLE", "FORMA"), QStringLiteral("[NR]/[RR]"));
}

TEST_F(OptionsWindow, TheExtraFieldsAreSharedThroughTheDatabase) {
    ASSERT_TRUE(startAs());
    withOptions([&](TfOpcjeProgramu& window) {
        showPage(window, TfOpcjeProgramu::GlobalSettingsMore);
        auto* used2 = window.findChild<QCheckBox*>(QStringLiteral("cbUzyjInne2"));
        EXPECT_TRUE(used2->isChecked());
        EXPECT_EQ(field(window, "fNazwaInne2")->text(), QStringLiteral("Inne 2"));
        // Unticking cbUzyjInne2 is stored as N, and the running options follow.
        toggle(used2);
        retype(field(window, "fNazwaInne3"), QStringLiteral("Numer rejestracyjny"));
        click(&window, "SBZapisz");
    });
    EXPECT_EQ(stored("CONFG", "uzyjInne2"), QStringLiteral("N"));
    EXPECT_EQ(stored("CONFG", "nazwaInne3"), QStringLiteral("Numer rejestracyjny"));
    EXPECT_FALSE(main().options().uzyjInne2);
}

TEST_F(OptionsWindow, ACounterTakenElsewhereMeanwhileIsShownAndOnlyTheRepeatedWishIsStored) {
    // NUMER is 5 at start and shown as such, then set to 6 while the window is open.
    store("NRZLE", "NUMER", QStringLiteral("5"));
    ASSERT_TRUE(startAs());
    withOptions([&](TfOpcjeProgramu& window) {
        showPage(window, TfOpcjeProgramu::GlobalSettings);
        QLineEdit* last = field(window, "fOstatniNumer");
        EXPECT_EQ(last->text(), QStringLiteral("5"));
        store("NRZLE", "NUMER", QStringLiteral("6"));
        retype(last, QStringLiteral("100"));
        // The first save finds the stored counter differs from the one shown. It keeps the window
        // open on the GlobalSettings page, shows 6 with one message, and leaves NUMER at 6.
        click(&window, "SBZapisz");
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(last->text(), QStringLiteral("6"));
        EXPECT_EQ(window.pages()->currentIndex(), int(TfOpcjeProgramu::GlobalSettings));
        EXPECT_EQ(messages.texts(), QStringList{kCounterChangedMessage});
        EXPECT_EQ(stored("NRZLE", "NUMER"), QStringLiteral("6"));

        // Typing 100 again, now against the 6 shown, is stored on this save.
        retype(last, QStringLiteral("100"));
        click(&window, "SBZapisz");
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(stored("NRZLE", "NUMER"), QStringLiteral("100"));
}

TEST_F(OptionsWindow, ChangingOnlyThePeriodAsksForNoResetAtTheNextStart) {
    // With OSTMR at the current month, changing ZERCO from M to R must leave NUMER at 8 and
    // orderNumberResetDue false.
    const QString month = QDate::currentDate().toString(QStringLiteral("yyyyMM"));
    for (const auto& [key, value] :
         {std::pair{"AUTON", QStringLiteral("T")}, std::pair{"ZERUJ", QStringLiteral("T")},
          std::pair{"ZERCO", QStringLiteral("M")}, std::pair{"OSTMR", month},
          std::pair{"NUMER", QStringLiteral("8")}})
        store("NRZLE", key, value);
    ASSERT_TRUE(startAs());
    withOptions([&](TfOpcjeProgramu& window) {
        showPage(window, TfOpcjeProgramu::GlobalSettings);
        auto* period = window.findChild<QComboBox*>(QStringLiteral("cbOkresZerowania"));
        EXPECT_EQ(period->currentText(), QStringLiteral("Co miesiąc"));
        period->setFocus();
        // Key_Down moves the combo box from "Co miesiąc" to its next entry, "Co roku".
        QTest::keyClick(period, Qt::Key_Down);
        EXPECT_EQ(period->currentText(), QStringLiteral("Co roku"));
        click(&window, "SBZapisz");
    });
    EXPECT_EQ(stored("NRZLE", "ZERCO"), QStringLiteral("R"));
    EXPECT_EQ(stored("NRZLE", "NUMER"), QStringLiteral("8"));
    EXPECT_FALSE(main().services().orderNumberResetDue());
}

TEST_F(OptionsWindow, APatternWhoseNumbersOutgrowTheColumnIsRefusedBeforeAnythingIsSaved) {
    ASSERT_TRUE(startAs());
    const QString before = stored("NRZLE", "FORMA");
    withOptions([&](TfOpcjeProgramu& window) {
        // The toggled box gives the window a change besides the pattern. The refused save keeps
        // the window open with exactly one message naming the "Format numeru zlecenia" field.
        toggle(window.findChild<QCheckBox*>(QStringLiteral("cbPytajPrzedKasowaniem")));
        showPage(window, TfOpcjeProgramu::GlobalSettings);
        auto* format = window.findChild<QComboBox*>(QStringLiteral("cbFormatNumeru"));
        retype(format->lineEdit(), QStringLiteral("Zlecenie numer [NR] z [MM]/[RRRR]"));
        click(&window, "SBZapisz");
        EXPECT_TRUE(window.isVisible());
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("\"Format numeru zlecenia\"")));

        // The longest of the ready patterns fits.
        retype(format->lineEdit(), QStringLiteral("Twój dowolny napis - [NR]"));
        EXPECT_EQ(format->currentText(), QStringLiteral("Twój dowolny napis - [NR]"));
        click(&window, "SBZapisz");
        EXPECT_FALSE(window.isVisible()) << messages.texts().join('|').toStdString();
    });
    // FORMA now differs from its value at start and holds the accepted pattern.
    EXPECT_NE(stored("NRZLE", "FORMA"), before);
    EXPECT_EQ(stored("NRZLE", "FORMA"), QStringLiteral("Twój dowolny napis - [NR]"));
}

}  // namespace
