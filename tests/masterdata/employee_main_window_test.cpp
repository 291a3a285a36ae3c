#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "editingbar.h"
#include "mainmenu.h"
#include "mainwindowtest.h"

namespace {

// The program's windows wired as the program wires them.
class EmployeesInTheMainWindow : public MainWindowTest {};

// The import closes onto the employee list, whatever page was on screen.
TEST_F(EmployeesInTheMainWindow, TheImportClosesOntoTheEmployeeList) {
    ASSERT_TRUE(startAs());
    main().SBUslugiClick();
    QAction* import = main().menu().importEmployees;
    ASSERT_TRUE(import->isEnabled());
    bool shown = false;
    whenModalShows([&](QWidget* modal) {
        shown = modal == &windows->importPracownik;
        messages.answerNext(false);  // the assignment is not remembered
        QTest::mouseClick(modal->findChild<QPushButton*>("SBZamknij"), Qt::LeftButton);
    });
    import->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(main().currentList(), MainList::Employees);
    EXPECT_EQ(messages.shown().last().text, "Czy zapamiętać konfigurację importu?");
}

// Right 9 alone shows the list: changing it is off, and Enter shows the employee.
TEST_F(EmployeesInTheMainWindow, AUserWhoMayOnlyLookSeesThePreview) {
    run({"INSERT INTO OSOBOWA (NREWID, NAZWISKO, IMIE) VALUES ('007', 'Nowak', 'Jan')"});
    addUser(QStringLiteral("jan"), {9});
    ASSERT_TRUE(startAs(QStringLiteral("jan"), QStringLiteral("abc")));
    EXPECT_FALSE(main().menu().importEmployees->isEnabled());
    main().SBSlownikiClick();
    main().SBOsobowaClick();
    EditingBar& bar = main().editingBar();
    for (QPushButton* command : {bar.dodaj, bar.edytuj, bar.usun, bar.kopiuj})
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    EXPECT_TRUE(bar.podglad->isEnabled());
    QString number;
    bool readOnly = false;
    whenModalShows([&](QWidget* modal) {
        auto* field = modal->findChild<QLineEdit*>("fNREWID");
        number = field->text();
        readOnly = field->isReadOnly();
        QTest::keyClick(field, Qt::Key_Escape);
    });
    QTest::keyClick(main().grid(MainList::Employees), Qt::Key_Return);
    EXPECT_EQ(number, "007");
    EXPECT_TRUE(readOnly);
}

}  // namespace
