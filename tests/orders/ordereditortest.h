#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>

#include "modalwindows.h"
#include "numberingtest.h"
#include "orderoperations.h"
#include "orderrecord.h"
#include "tconfigpp.h"
#include "tfzlecenia.h"
#include "tvxutilities.h"
#include "typing.h"
#include "userrights.h"

// Counts how often a window is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QObject* watched) { watched->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shown;
        return false;
    }
};

// The order editor and the order operations over a new program database, the numbering
// on 15 March 2010, dates with "-" and amounts with ",". The contractor 3 exists; the
// orders the test adds are read through the order list as the main window shows it.
class OrderEditorTest : public NumberingTest {
protected:
    void SetUp() override {
        NumberingTest::SetUp();
        rights.grantAll();
        editor = std::make_unique<TfZlecenia>(dataModule, options, dates);
        editor->setRights(&rights);
        editor->setContractorChooser([this](qint64) { return chosenContractor; });
        operations = std::make_unique<OrderOperations>(dataModule, *editor, numbering, options);
        operations->setTakeCopyMode([this] { return std::exchange(copyMode, false); });
        run(
            {"INSERT INTO FIRMY (IDFIRMY, NAZWA, MIASTO, NIP) VALUES (3, 'Kowalski', 'Lublin', "
             "'123')"});
        // A failing step may leave the editor open, and the add shows it again after a
        // refused number: such a test must fail, not hang.
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++closedByCloser;
                modal->close();
            }
        });
        closer.start(3000);
    }
    void TearDown() override {
        closer.stop();
        EXPECT_EQ(closedByCloser, 0) << "a window was left open";
        operations.reset();
        editor.reset();
        NumberingTest::TearDown();
    }

    // The steps act on the editor each time it is shown, one step a showing.
    void onEditor(QList<std::function<void(TfZlecenia&)>> steps) {
        if (steps.isEmpty()) return;
        const auto step = steps.takeFirst();
        whenModalShows([this, step, steps](QWidget* window) {
            auto* shown = qobject_cast<TfZlecenia*>(window);
            ASSERT_EQ(shown, editor.get()) << window->metaObject()->className();
            // The keys and the focus follow the window the user works in.
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            step(*shown);
            onEditor(steps);
        });
    }

    template <typename Control>
    Control* control(const char* name) {
        auto* found = editor->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* line(const char* name) { return control<QLineEdit>(name); }
    QString text(const char* name) { return line(name)->text(); }
    void click(const char* name) { control<QAbstractButton>(name)->click(); }
    void press(const char* name, Qt::Key key) {
        QWidget* widget = control<QWidget>(name);
        widget->setFocus();
        QTest::keyClick(widget, key);
    }
    // Typed as a person types: the field has the focus, its old text is replaced.
    void type(const char* name, const QString& typed) {
        QWidget* widget = control<QWidget>(name);
        widget->setFocus();
        EXPECT_TRUE(widget->hasFocus()) << name;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
            combo->lineEdit()->selectAll();
        ::type(widget, typed);
    }
    // The contractor chooser answers with the key.
    void chooseContractor(qint64 idfirmy) {
        chosenContractor = idfirmy;
        click("SpeedButton5");
    }
    void cancel(TfZlecenia&) { click("SBAnuluj"); }

    void numberingOff() { setStored(QStringLiteral("AUTON"), QStringLiteral("N")); }

    // An order of contractor 3, as another workstation stored it.
    void addOrder(int id, const QString& number, int statu = 5, const QString& name = "Druk") {
        run({QStringLiteral("INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, NRZLECENIA, "
                            "STATU, DATAZLECENIA, NAZWA, CZYZAPLACONO, DOZAPLATY, NETTO, VAT, "
                            "BRUTTO) VALUES (%1, %1, 3, '%2', %3, 20100301, '%4', 'N', 123, 100, "
                            "23, 123)")
                 .arg(id)
                 .arg(number)
                 .arg(statu)
                 .arg(name)});
    }
    // The order list as the main window shows it, on the order given.
    void showOrders(qint64 current = 0) {
        ASSERT_TRUE(dataModule.refreshList(ListId::Zlecenia));
        if (current != 0) {
            ASSERT_TRUE(dataModule.locateInteger(dataModule.DBFZlecenia, "IDZLECENIA", current));
        }
    }
    // The editor on the order, as LoadOrderIntoEditor leaves it.
    void loadOrder(qint64 id) {
        showOrders(id);
        operations->LoadOrderIntoEditor(id, currentOrder(dataModule.DBFZlecenia));
    }
    OrderRecord storedOrder(qint64 id) {
        showOrders(id);
        return currentOrder(dataModule.DBFZlecenia);
    }
    int count(const QString& select) { return int(valueOf(select).asInteger()); }

    TconfigPP options;
    TVXUtilities dates{QLatin1Char('-')};
    UserRights rights;
    bool copyMode = false;
    std::optional<qint64> chosenContractor = 3;
    ModalWatchdog watchdog;
    QTimer closer;
    int closedByCloser = 0;
    std::unique_ptr<TfZlecenia> editor;
    std::unique_ptr<OrderOperations> operations;
};
