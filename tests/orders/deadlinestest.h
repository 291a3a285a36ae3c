#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <memory>

#include "datasettablemodel.h"
#include "datefield.h"
#include "deadlineoperations.h"
#include "deadlinerecord.h"
#include "historyoperations.h"
#include "historyrecord.h"
#include "lookupcombo.h"
#include "ordereditortest.h"
#include "positionoperations.h"
#include "tfhistoria.h"
#include "tfpozycje.h"
#include "tfterminy.h"

// The order editor with its positions, deadlines and history tabs wired as the program
// wires them, the deadline and history windows, and a database holding an employee, two
// kinds of deadline, a position name, and two orders of contractor 3. The editor is
// loaded with an order as the main window leaves it before showing it.
class DeadlinesTest : public OrderEditorTest {
protected:
    void SetUp() override {
        OrderEditorTest::SetUp();
        pozycje = std::make_unique<TfPozycje>(dataModule, options, dates);
        terminy = std::make_unique<TfTerminy>(dataModule, dates);
        historia = std::make_unique<TfHistoria>(dataModule, dates);
        terminy->setRights(&rights);
        historia->setRights(&rights);
        positions = std::make_unique<PositionOperations>(dataModule, *editor, *pozycje, options);
        deadlines = std::make_unique<DeadlineOperations>(dataModule, *editor, *terminy, options);
        history = std::make_unique<HistoryOperations>(dataModule, *editor, *historia, options);
        run({"INSERT INTO OSOBOWA (NREWID, NAZWISKO, IMIE) VALUES ('007', 'Nowak', 'Jan')",
             "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (201, 'RDTER', 'Telefon')",
             "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (202, 'RDTER', 'Spotkanie')",
             "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (101, 'NAZPO', 'Projekt')",
             // The rows the test writes itself keep clear of the keys the program takes.
             "SET GENERATOR G_TERMINY TO 100", "SET GENERATOR G_HISTORIA TO 100"});
        addOrder(1, "1/03/2010");
        addOrder(2, "2/03/2010");
    }
    void TearDown() override {
        history.reset();
        deadlines.reset();
        positions.reset();
        historia.reset();
        terminy.reset();
        pozycje.reset();
        OrderEditorTest::TearDown();
    }

    // A deadline as another workstation stored it.
    void addDeadline(int id, int order, int date, bool active = true, int kind = 201,
                     const QString& description = QStringLiteral("Zadzwonić")) {
        run({QStringLiteral("INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, RDTER, "
                            "OPISTERMINU, INNE, AKT) VALUES (%1, %2, %3, %4, '%5', 'Pokój 2', "
                            "'%6')")
                 .arg(id)
                 .arg(order)
                 .arg(date)
                 .arg(kind)
                 .arg(description, active ? QStringLiteral("T") : QStringLiteral("N"))});
    }
    // A history entry as another workstation stored it.
    void addHistoryEntry(int id, int order, const QString& name, int date = 20100305) {
        run({QStringLiteral("INSERT INTO HISTORIA (IDHISTORIA, IDZLECENIA, WYKONAWCA, "
                            "DATACZYNNOSCI, NAZWA, OPISHISTORII) VALUES (%1, %2, '007', %3, "
                            "'%4', 'Opis')")
                 .arg(id)
                 .arg(order)
                 .arg(date)
                 .arg(name)});
    }
    // The order's deadlines read again, on the deadline given.
    DeadlineRecord storedDeadline(qint64 id) {
        EXPECT_TRUE(dataModule.refreshList(ListId::Terminy));
        EXPECT_TRUE(dataModule.locateInteger(dataModule.DBFTerminy, "IDTERMINY", id));
        return currentDeadline(dataModule.DBFTerminy);
    }
    HistoryRecord storedEntry(qint64 id) {
        EXPECT_TRUE(dataModule.refreshList(ListId::Historia));
        EXPECT_TRUE(dataModule.locateInteger(dataModule.DBFHistoria, "IDHISTORIA", id));
        return currentHistoryEntry(dataModule.DBFHistoria);
    }
    int rows(const QString& table, const QString& condition = QStringLiteral("1=1")) {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, condition));
    }

    // The steps act on the window each time it is shown, one step a showing. The editor
    // may be open underneath: the step waits for the window itself.
    void onWindow(QDialog* window, QList<std::function<void(QDialog&)>> steps) {
        if (steps.isEmpty()) return;
        // Each showing gets the closer's full time.
        closer.start(3000);
        shownWindow = window;
        const auto step = steps.takeFirst();
        auto* poll = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, [this, window, poll, tries, step, steps] {
            const bool up = QApplication::activeModalWidget() == window;
            if (!up && ++*tries < 200) return;
            poll->stop();
            poll->deleteLater();
            if (!up) {
                ADD_FAILURE() << window->objectName().toStdString() << " is not shown";
                return;
            }
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            step(*window);
            onWindow(window, steps);
        });
        poll->start(10);
    }
    void onDeadline(QList<std::function<void(QDialog&)>> steps) {
        onWindow(terminy.get(), std::move(steps));
    }
    void onEntry(QList<std::function<void(QDialog&)>> steps) {
        onWindow(historia.get(), std::move(steps));
    }

    // The controls of the window last given to onWindow (or of the one named).
    template <typename Control>
    Control* item(const char* name, QWidget* in = nullptr) {
        QWidget* window = in ? in : shownWindow;
        auto* found = window->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString itemText(const char* name) {
        if (auto* combo = shownWindow->findChild<QComboBox*>(QString::fromLatin1(name)))
            return combo->currentText();
        if (auto* memo = shownWindow->findChild<QPlainTextEdit*>(QString::fromLatin1(name)))
            return memo->toPlainText();
        // A date as shown, blanks where nothing is typed.
        if (auto* date = shownWindow->findChild<DateField*>(QString::fromLatin1(name)))
            return date->dateText();
        return item<QLineEdit>(name)->text();
    }
    // Typed as a person types: the field has the focus, its old text is replaced.
    void typeInto(const char* name, const QString& typed) {
        QWidget* widget = item<QWidget>(name);
        widget->setFocus();
        EXPECT_TRUE(widget->hasFocus()) << name;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
            combo->lineEdit()->selectAll();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) memo->selectAll();
        if (typed.isEmpty()) QTest::keyClick(widget, Qt::Key_Delete);
        ::type(widget, typed);
    }
    void pressIn(const char* name, Qt::Key key) {
        QWidget* widget = item<QWidget>(name);
        widget->setFocus();
        QTest::keyClick(widget, key);
    }
    void clickIn(const char* name) { item<QAbstractButton>(name)->click(); }
    // The user picks a row of a lookup and its list closes.
    void pick(const char* name, const QString& text) {
        EXPECT_TRUE(pickFromList(item<QComboBox>(name), text)) << name << " " << text.toStdString();
    }

    const TfZlecenia::OrderListTab& tab(TfZlecenia::ListTab which) {
        return editor->listTab(which);
    }
    QString shown(TfZlecenia::ListTab which, int row, int column) {
        return tab(which).model->index(row, column).data().toString();
    }
    // One column of a list tab, row by row.
    QStringList column(TfZlecenia::ListTab which, int column) {
        QStringList texts;
        for (int row = 0; row < tab(which).model->rowCount(); ++row)
            texts << shown(which, row, column);
        return texts;
    }

    std::unique_ptr<TfPozycje> pozycje;
    std::unique_ptr<TfTerminy> terminy;
    std::unique_ptr<TfHistoria> historia;
    std::unique_ptr<PositionOperations> positions;
    std::unique_ptr<DeadlineOperations> deadlines;
    std::unique_ptr<HistoryOperations> history;
    QDialog* shownWindow = nullptr;
};
