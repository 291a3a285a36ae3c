#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "contractorlist.h"
#include "contractorrecord.h"
#include "datamoduletest.h"
#include "datasettablemodel.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "modalwindows.h"
#include "tconfigpp.h"
#include "tffirma.h"
#include "userrights.h"

// Types as a person does: ASCII through keyClicks, other letters as key events that
// carry only their text (keyClicks asserts on them in Qt 6.4).
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClicks(widget, QString(ch));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// One FIRMY row as another workstation reads it.
struct StoredContractor {
    qint64 idfirmy = 0;
    ContractorRecord record;
    bool operator==(const StoredContractor&) const = default;
};

inline void PrintTo(const StoredContractor& c, std::ostream* out) {
    *out << '{' << c.idfirmy << ", \"" << c.record.nazwa.toStdString() << "\", rdkon "
         << c.record.rdkon << ", nip \"" << c.record.nip.toStdString() << "\", kontakt \""
         << c.record.kontakt.toStdString() << "\", " << (c.record.nieuczciwy ? "T" : "N") << '}';
}

// The contractor list over a data module connected to a new program database of the
// test's own, as the main window holds it: its grid and model, the editor, a user with
// every right and the option to ask before deleting on. The main window's copy flag is
// copyFlag. Error reports and messages are recorded (DataModuleTest).
class ContractorTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        rights.grantAll();
        editor.setRights(&rights);
        list.fillCommands(commands);
        // As the main window shows it: the grid over the model, so its titles can be clicked.
        grid.setModel(&model);
        grid.resize(800, 400);
    }

    // Contractors committed by another workstation: key, name, and more as SQL values.
    void addContractor(qint64 key, const QString& name, const QString& more = {},
                       const QString& moreColumns = {}) {
        QString sql = QStringLiteral("INSERT INTO FIRMY (IDFIRMY, NAZWA%1) VALUES (%2, '%3'%4)")
                          .arg(moreColumns.isEmpty() ? QString() : ", " + moreColumns)
                          .arg(key)
                          .arg(QString(name).replace("'", "''"))
                          .arg(more.isEmpty() ? QString() : ", " + more);
        run({sql});
    }
    void addKind(qint64 kod, const QString& opis) {
        run({QStringLiteral("INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (%1, 'RDKON', '%2')")
                 .arg(kod)
                 .arg(opis)});
    }

    // The committed rows of FIRMY by key, the own company included.
    QList<StoredContractor> stored() {
        TFIBTransaction transaction(&dataModule.FBDataBase);
        transaction.start();
        TFIBDataSet rows(&dataModule.FBDataBase, &transaction);
        rows.setSelectSql({QStringLiteral("SELECT * FROM FIRMY ORDER BY IDFIRMY")});
        rows.open();
        QList<StoredContractor> result;
        for (rows.first(); !rows.eof(); rows.next())
            result.append({rows.field(QStringLiteral("IDFIRMY")).asInteger(),
                           ContractorRecord::fromCurrentRow(rows)});
        rows.close();
        transaction.commit();
        return result;
    }
    StoredContractor storedOne(qint64 key) {
        for (const StoredContractor& c : stored())
            if (c.idfirmy == key) return c;
        return {};
    }
    QString storedFlag(qint64 key) {
        return valueOf(QStringLiteral("SELECT NIEUCZCIWY FROM FIRMY WHERE IDFIRMY=%1").arg(key))
            .asString();
    }

    // The list as the page switch opens it.
    void showList() { ASSERT_TRUE(dataModule.refreshList(ListId::Firms)); }
    // The names in the list, top to bottom.
    QStringList names() {
        TFIBDataSet& firms = dataModule.DBFFirms;
        QStringList shown;
        if (!firms.isOpen()) return shown;
        firms.fetchAll();
        for (int row = 0; row < firms.recordCount(); ++row)
            shown << firms.value(row, firms.fieldIndex(QStringLiteral("NAZWA"))).asString();
        return shown;
    }
    void moveTo(const QString& name) {
        ASSERT_TRUE(dataModule.locateText(dataModule.DBFFirms, QStringLiteral("NAZWA"), name));
    }
    qint64 currentKey() { return dataModule.DBFFirms.field(QStringLiteral("IDFIRMY")).asInteger(); }

    template <typename T = QLineEdit>
    T* field(const char* name) {
        return editor.findChild<T*>(QString::fromLatin1(name));
    }
    QPushButton* editorButton(const char* name) {
        return editor.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // The editor's name as it opened each time it was shown, and what the action did.
    struct Showing {
        QString name;
        bool nameSelected = false;
        bool dishonestVisible = false;
    };
    // Each showing of the editor in turn runs the next action; a showing with no action
    // left is cancelled with Escape and fails the test.
    void answerEditor(QList<std::function<void()>> actions) {
        m_actions = std::move(actions);
        showings.clear();
        armEditor();
    }
    // Runs a command that opens the editor; an editor nobody answers is closed by the
    // watchdog and fails the test.
    void runWithEditor(const std::function<void()>& command) {
        ModalWatchdog watchdog;
        command();
        EXPECT_FALSE(watchdog.fired) << "the editor was left open";
        EXPECT_TRUE(m_actions.isEmpty()) << m_actions.size() << " showings of the editor missed";
    }
    // Types a new name over the selected one and presses Enter.
    std::function<void()> saveWithName(const QString& name) {
        return [this, name] {
            QLineEdit* nazwa = field("fNAZWA");
            nazwa->selectAll();
            typeText(nazwa, name);
            QTest::keyClick(nazwa, Qt::Key_Return);
        };
    }
    std::function<void()> cancel() {
        return [this] { QTest::keyClick(field("fNAZWA"), Qt::Key_Escape); };
    }

    UserRights rights;
    TconfigPP options;
    TfFirma editor{dataModule};
    QTableView grid;
    DataSetTableModel model{&dataModule.DBFFirms};
    bool copyFlag = false;
    ContractorList list{
        dataModule, grid,   model, options,
        &rights,    editor, &grid, [this] { return std::exchange(copyFlag, false); }};
    ListCommands commands;
    QList<Showing> showings;

private:
    void armEditor() {
        whenModalShows([this](QWidget* modal) {
            if (modal != &editor) {
                ADD_FAILURE() << "not the editor: " << modal->objectName().toStdString();
                modal->close();
                return;
            }
            QLineEdit* nazwa = field("fNAZWA");
            showings.append({nazwa->text(), nazwa->selectedText() == nazwa->text(),
                             field<QCheckBox>("fNIEUCZCIWY")->isVisible()});
            if (m_actions.isEmpty()) {
                ADD_FAILURE() << "the editor was shown once more than expected";
                QTest::keyClick(nazwa, Qt::Key_Escape);
                return;
            }
            const std::function<void()> action = m_actions.takeFirst();
            // The editor may be shown again after this action: be ready for it.
            if (!m_actions.isEmpty()) armEditor();
            action();
        });
    }
    QList<std::function<void()>> m_actions;
};
