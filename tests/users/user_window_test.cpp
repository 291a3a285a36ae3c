/*
 * Exercises the users window from end to end against the database: adding an account, refusing a
 * taken name, deleting with its protections, editing an account removed meanwhile, showing and
 * storing rights boxes, and applying the logged-in user's changes on close. Each test seeds
 * accounts with addUser, logs in with startAs, and acts inside withUsers, which opens the modal
 * window from its menu entry and closes it after the steps. Dialogs that a click will open are
 * answered by handlers queued before that click. Results are read through columnOf over a separate
 * connection, as another workstation would see them, and through the recorded message texts.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include "editingbar.h"
#include "userstest.h"

namespace {

// Codes 1 to 18 in the order the query returns them, text order, so 10 to 18 sit between 1 and 2;
// code 0 is absent.
const QString kEveryGrantedCode = QStringLiteral("1,10,11,12,13,14,15,16,17,18,2,3,4,5,6,7,8,9");

// typeIntoEditor is queued before the click, so its handler is already waiting when SBDodaj opens
// the editor; the new account must then be the grid's current row.
TEST_F(UsersTest, ANewAccountMayDoEverythingButManageUsersAndDeleteInBulk) {
    ASSERT_TRUE(startAs());
    withUsers([&](TfUserzy& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Zarządzanie użytkownikami"));
        typeIntoEditor({QStringLiteral("jan"), QStringLiteral("hasło 1"), QStringLiteral("hasło 1"),
                        QStringLiteral("Jan Kowalski")});
        click(&window, "SBDodaj");
        EXPECT_EQ(window.grid()->currentIndex().data().toString(), QStringLiteral("jan"));
    });
    // A new account must be stored with SUPERVISOR set to N and with the password exactly as
    // typed, blank included.
    EXPECT_EQ(columnOf("SELECT NAZWA || '|' || HASLO || '|' || OPIS || '|' || SUPERVISOR FROM "
                       "USERZY WHERE NAZWA = 'jan'"),
              QStringList{QStringLiteral("jan|hasło 1|Jan Kowalski|N")});
    EXPECT_EQ(columnOf("SELECT UPR FROM UPRAWNIENIA WHERE NAZWA = 'jan' ORDER BY UPR")
                  .join(QLatin1Char(',')),
              kEveryGrantedCode);
}

// addUser gives jan the description "Opis jan", and the final check shows that the refused add
// left it unchanged.
TEST_F(UsersTest, ATakenNameIsToldAndTheEditorComesBackWithWhatWasTyped) {
    addUser(QStringLiteral("jan"), {});
    ASSERT_TRUE(startAs());
    withUsers([&](TfUserzy& window) {
        // The editor, shown again, still holds the name; the user gives up.
        typeIntoEditor({QStringLiteral("jan"), QStringLiteral("abc"), QStringLiteral("abc"),
                        QStringLiteral("Drugi")},
                       true, [](QWidget* shown) {
                           // Escape here ends the editor's second showing, so the add is abandoned
                           // and nothing more is written.
                           auto* editor = qobject_cast<TfUserEdit*>(shown);
                           ASSERT_NE(editor, nullptr);
                           EXPECT_EQ(editor->name(), QStringLiteral("jan"));
                           QTest::keyClick(editor->findChild<QLineEdit*>("fNAZWA"),
                                           Qt::Key_Escape);
                       });
        click(&window, "SBDodaj");
    });
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Istnieje już osoba o podanej nazwie login")});
    EXPECT_EQ(columnOf("SELECT OPIS FROM USERZY WHERE NAZWA = 'jan'"),
              QStringList{QStringLiteral("Opis jan")});
}

// refusal holds the exact warning expected in place of the confirmation question.
struct DeletionCase {
    const char* name;
    const char* account;
    // Empty: asked, answered yes, and deleted with its rights.
    QString refusal;
};

// Combines the users fixture with parameters, so each row gets a fresh fixture with its own seeded
// accounts.
class AccountDeletion : public UsersTest, public ::testing::WithParamInterface<DeletionCase> {};

// Logged in as szef, with admin, szef, jan and root present, the table expects only jan to be
// deletable.
TEST_P(AccountDeletion, KeepsTheAdministratorAndTheLoggedInUser) {
    const DeletionCase& c = GetParam();
    addUser(QStringLiteral("szef"), {0, 1});
    addUser(QStringLiteral("jan"), {1, 2});
    // A second administrator-like account is protected by its flag, not its name.
    run({"INSERT INTO USERZY (NAZWA, HASLO, OPIS, SUPERVISOR) VALUES ('root', 'abc', '', 'T')"});
    ASSERT_TRUE(startAs(QStringLiteral("szef"), QStringLiteral("abc")));
    // The confirmation is answered yes only when deletion is expected; a refused row must show its
    // warning without asking.
    if (c.refusal.isEmpty()) messages.answerNext(true);
    const QString account = QString::fromLatin1(c.account);
    withUsers([&](TfUserzy& window) {
        chooseRow(window, account);
        EXPECT_EQ(window.grid()->currentIndex().data().toString(), account);
        // Delete is pressed on the grid itself rather than on a button, so the keyboard path is
        // what gets tested.
        QTest::keyClick(window.grid(), Qt::Key_Delete);
    });
    // Both reads run after the window has closed, over a separate connection.
    const QStringList left = columnOf("SELECT NAZWA FROM USERZY WHERE NAZWA = '" + account + "'");
    const QStringList rights =
        columnOf("SELECT UPR FROM UPRAWNIENIA WHERE NAZWA = '" + account + "'");
    if (c.refusal.isEmpty()) {
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("Czy usunąć wskazanego użytkownika?")});
        EXPECT_TRUE(left.isEmpty());
        EXPECT_TRUE(rights.isEmpty());
    } else {
        // For refusals only the account row is checked to remain; its rights are not checked.
        EXPECT_EQ(messages.texts(), QStringList{c.refusal});
        EXPECT_EQ(left, QStringList{account});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, AccountDeletion,
    ::testing::Values(
        DeletionCase{"Administrator", "admin", QStringLiteral("Nie można usunąć konta admin")},
        DeletionCase{"SupervisorFlag", "root", QStringLiteral("Nie można usunąć konta admin")},
        DeletionCase{"LoggedInUser", "szef",
                     QStringLiteral("Nie można usunąć konta dla zalogowanego użytkownika.")},
        DeletionCase{"AnotherUser", "jan", QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// The row is deleted by a separate statement while the window still shows it, so saving the edit
// has no row to change; only one message containing "usunięte" is required.
TEST_F(UsersTest, ChangingAnAccountDeletedMeanwhileIsToldNotLost) {
    addUser(QStringLiteral("jan"), {1});
    ASSERT_TRUE(startAs());
    withUsers([&](TfUserzy& window) {
        chooseRow(window, QStringLiteral("jan"));
        run({"DELETE FROM USERZY WHERE NAZWA = 'jan'"});
        // The empty name matters only if fNAZWA is enabled, because typeIntoEditor skips disabled
        // fields.
        typeIntoEditor({QString(), QStringLiteral("nowe"), QStringLiteral("nowe"),
                        QStringLiteral("Nowy opis")});
        // Return on the grid opens the editor for the current row, where the queued handler fills
        // it.
        QTest::keyClick(window.grid(), Qt::Key_Return);
    });
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("usunięte")));
}

// jan gets codes 2, 12 and 150, and only boxes 2 and 12 are expected ticked when jan is shown.
TEST_F(UsersTest, TheAdministratorsBoxesAreAllTickedAndLocked) {
    addUser(QStringLiteral("jan"), {2, 12, 150});
    ASSERT_TRUE(startAs());
    withUsers([&](TfUserzy& window) {
        chooseRow(window, QStringLiteral("admin"));
        // Right arrow on the tab bar moves to the second page, which holds the rights boxes.
        QTest::keyClick(window.pages()->tabBar(), Qt::Key_Right);
        ASSERT_EQ(window.pages()->currentIndex(), 1);
        // Every box shown for admin must be ticked and disabled.
        for (int code = 0; code < kRightBoxCount; ++code) {
            EXPECT_TRUE(window.boxes()->box(code)->isChecked()) << code;
            EXPECT_FALSE(window.boxes()->box(code)->isEnabled()) << code;
        }
        auto* lookup = window.findChild<QComboBox*>(QStringLiteral("cbUser"));
        EXPECT_EQ(lookup->currentText(), QStringLiteral("admin"));
        // Picking another account in the list shows its own rights.
        lookup->setFocus();
        // Down in the lookup moves to the next account, jan, which must refill the boxes from
        // jan's rights and enable them.
        QTest::keyClick(lookup, Qt::Key_Down);
        EXPECT_EQ(lookup->currentText(), QStringLiteral("jan"));
        for (int code = 0; code < kRightBoxCount; ++code) {
            EXPECT_EQ(window.boxes()->box(code)->isChecked(), code == 2 || code == 12) << code;
            EXPECT_TRUE(window.boxes()->box(code)->isEnabled()) << code;
        }
    });
}

// Box 2 is unticked first, which removes a stored right; a trigger then makes every insert into
// UPRAWNIENIA fail, so ticking box 3 must leave it unticked and write to the error log.
TEST_F(UsersTest, ABoxThatCannotBeStoredIsToldAndShowsWhatIsStored) {
    addUser(QStringLiteral("jan"), {1, 2});
    ASSERT_TRUE(startAs());
    withUsers([&](TfUserzy& window) {
        chooseRow(window, QStringLiteral("jan"));
        QTest::keyClick(window.pages()->tabBar(), Qt::Key_Right);
        QCheckBox* write = window.boxes()->box(2);
        QCheckBox* services = window.boxes()->box(3);
        // Clicked five pixels from the left edge at mid height, so the click lands near the check
        // indicator.
        QTest::mouseClick(write, Qt::LeftButton, {}, QPoint(5, write->height() / 2));
        EXPECT_FALSE(write->isChecked());

        // Run over the test's own connection while the window is still open; the trigger raises
        // NO_RIGHTS before each insert.
        run({"CREATE EXCEPTION NO_RIGHTS 'zablokowane'",
             "CREATE TRIGGER UPRAWNIENIA_LOCK FOR UPRAWNIENIA BEFORE INSERT AS BEGIN "
             "EXCEPTION NO_RIGHTS; END"});
        QTest::mouseClick(services, Qt::LeftButton, {}, QPoint(5, services->height() / 2));
        EXPECT_FALSE(services->isChecked());
    });
    // Only code 1 remains: the first click removed 2, and 3 was never stored.
    EXPECT_EQ(columnOf("SELECT UPR FROM UPRAWNIENIA WHERE NAZWA = 'jan'"), QStringList{"1"});
    // logged looks for the code zero-padded to ten digits inside square brackets in the error log
    // lines.
    EXPECT_TRUE(logged(UserOperations::kStoreRightErrorCode));
}

// SBZleceniaClick is called before the users window opens, and after the window closes the current
// page must be startTab.
TEST_F(UsersTest, ClosingTheWindowAppliesTheLoggedInUsersNewRightsAndDescription) {
    QList<int> all;
    // Codes 0 through 18 inclusive, nineteen in all, so every box starts ticked for szef.
    for (int code = 0; code <= 18; ++code) all << code;
    addUser(QStringLiteral("szef"), all);
    ASSERT_TRUE(startAs(QStringLiteral("szef"), QStringLiteral("abc")));
    main().SBZleceniaClick();
    withUsers([&](TfUserzy& window) {
        chooseRow(window, QStringLiteral("szef"));
        typeIntoEditor(
            {QString(), QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("Kierownik")});
        click(&window, "SBEdytuj");
        QTest::keyClick(window.pages()->tabBar(), Qt::Key_Right);
        // szef holds code 12, so this click unticks box 12 for the logged-in user.
        QCheckBox* contractorsWrite = window.boxes()->box(12);
        QTest::mouseClick(contractorsWrite, Qt::LeftButton, {},
                          QPoint(5, contractorsWrite->height() / 2));
        // Esc on a box closes the window.
        QTest::keyClick(contractorsWrite, Qt::Key_Escape);
    });
    // Status field 2 must show the login and the new description joined by a comma and a space.
    EXPECT_EQ(main().statusText(2), QStringLiteral("szef, Kierownik"));
    EXPECT_EQ(main().currentPage()->objectName(), QStringLiteral("startTab"));
    // With box 12 unticked, the page opened by menuKontrahenci must offer only SBPodglad among the
    // checked commands.
    main().findChild<QAction*>(QStringLiteral("menuKontrahenci"))->trigger();
    for (const char* command : {"SBDodaj", "SBEdytuj", "SBUsun", "SBKopiuj"})
        EXPECT_FALSE(main().findChild<QWidget*>(command)->isEnabled()) << command;
    EXPECT_TRUE(main().findChild<QWidget*>("SBPodglad")->isEnabled());
}

}  // namespace
