#pragma once

#include <QApplication>
#include <QTableView>
#include <memory>

#include "datasettablemodel.h"
#include "lookupcombo.h"
#include "ordereditortest.h"
#include "positionoperations.h"
#include "positionrecord.h"
#include "tfpozycje.h"

// The order editor with its positions tab wired as the program wires it, the position
// window, and a database holding an employee, a service priced 10 + 2,30 = 12,30, and
// two orders of contractor 3. The editor is loaded with an order as the main window
// leaves it before showing it.
class PositionsTest : public OrderEditorTest {
protected:
    void SetUp() override {
        OrderEditorTest::SetUp();
        window = std::make_unique<TfPozycje>(dataModule, options, dates);
        window->setRights(&rights);
        positions = std::make_unique<PositionOperations>(dataModule, *editor, *window, options);
        run({"INSERT INTO OSOBOWA (NREWID, NAZWISKO, IMIE) VALUES ('007', 'Nowak', 'Jan')",
             "INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, NETTO, VAT, BRUTTO, AKT) VALUES (7, 1, "
             "'Skan', 10, 2.3, 12.3, 'T')",
             // The rows the test writes itself keep clear of the keys the program takes.
             "SET GENERATOR G_POZYCJE TO 100"});
        addOrder(1, "1/03/2010");
        addOrder(2, "2/03/2010");
    }
    void TearDown() override {
        positions.reset();
        window.reset();
        OrderEditorTest::TearDown();
    }

    // A position as another workstation stored it.
    void addPosition(int id, int order, int lp, const QString& name, int statp = 9,
                     const QString& amounts = QStringLiteral("2, 10, 2.3, 12.3")) {
        run({QStringLiteral("INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, WYKONAWCA, IDUSLUGI, "
                            "LP, NAZWA, OPISPOZYCJI, STATP, DATAOD, TERMIN, ILOSC, NETTO, VAT, "
                            "BRUTTO) VALUES (%1, %2, '007', 7, %3, '%4', 'Opis', %5, 20100301, "
                            "20100320, %6)")
                 .arg(id)
                 .arg(order)
                 .arg(lp)
                 .arg(name)
                 .arg(statp)
                 .arg(amounts)});
    }
    // The positions list of the loaded order, read again, on the position given.
    PositionRecord storedPosition(qint64 id) {
        EXPECT_TRUE(dataModule.refreshList(ListId::Pozycje));
        EXPECT_TRUE(dataModule.locateInteger(dataModule.DBFPozycje, "IDPOZYCJE", id));
        return currentPosition(dataModule.DBFPozycje);
    }
    int positionCount(const QString& condition = QStringLiteral("1=1")) {
        return count("SELECT COUNT(*) FROM POZYCJE WHERE " + condition);
    }

    // The steps act on the position window each time it is shown, one step a showing.
    // The editor may be open underneath: the step waits for the position window itself.
    void onPosition(QList<std::function<void(TfPozycje&)>> steps) {
        if (steps.isEmpty()) return;
        // Each showing gets the closer's full time: a test that shows the window many
        // times must not have one showing closed under it.
        closer.start(3000);
        const auto step = steps.takeFirst();
        auto* poll = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, [this, poll, tries, step, steps] {
            const bool up = QApplication::activeModalWidget() == window.get();
            if (!up && ++*tries < 200) return;
            poll->stop();
            poll->deleteLater();
            if (!up) {
                ADD_FAILURE() << "the position window is not shown";
                return;
            }
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            step(*window);
            onPosition(steps);
        });
        poll->start(10);
    }

    template <typename Control>
    Control* item(const char* name) {
        auto* found = window->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString itemText(const char* name) {
        if (auto* combo = window->findChild<QComboBox*>(QString::fromLatin1(name)))
            return combo->currentText();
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
    void pick(const char* name, int row) {
        EXPECT_TRUE(pickFromList(item<QComboBox>(name), row)) << name << " " << row;
    }

    QTableView* grid() { return control<QTableView>("pozycjeGrid"); }
    DataSetTableModel* gridModel() { return editor->listTab(TfZlecenia::ListTab::Positions).model; }
    QString shown(int row, int column) { return gridModel()->index(row, column).data().toString(); }

    std::unique_ptr<TfPozycje> window;
    std::unique_ptr<PositionOperations> positions;
};
