#pragma once

#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "datamoduletest.h"
#include "datasettablemodel.h"
#include "editorscript.h"
#include "employeelist.h"
#include "tconfigpp.h"
#include "tfosobowa.h"
#include "typing.h"
#include "userrights.h"

// The employee list over a data module connected to a new program database of the
// test's own, as the main window holds it, for a user with every right. Messages and
// error reports are recorded (DataModuleTest).
class EmployeeTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        rights.grantAll();
        list.fillCommands(commands);
    }

    void addEmployee(const QString& nrewid, const QString& nazwisko, const QString& imie = {}) {
        run({QStringLiteral(
                 "INSERT INTO OSOBOWA (NREWID, NAZWISKO, IMIE) VALUES ('%1', '%2', '%3')")
                 .arg(nrewid, nazwisko, imie)});
    }
    int count(const QString& where) {
        return int(valueOf(QStringLiteral("SELECT COUNT(*) FROM ") + where).asInteger());
    }
    void showList() { ASSERT_TRUE(dataModule.refreshList(ListId::Employees)); }
    void moveTo(const QString& nrewid) {
        ASSERT_TRUE(dataModule.locateText(dataModule.DBFEmployees, "NREWID", nrewid));
    }
    QString currentNumber() {
        return dataModule.DBFEmployees.field(QStringLiteral("NREWID")).asString();
    }

    QLineEdit* field(const char* name) { return editor.findChild<QLineEdit*>(name); }
    // Types over a field's text as a person does: a click into it, everything selected.
    void typeInto(const char* name, const QString& text) {
        QLineEdit* edit = field(name);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        type(edit, text);
    }
    std::function<void()> typing(QList<std::pair<const char*, QString>> values) {
        return [this, values] {
            for (const auto& [name, text] : values) typeInto(name, text);
            QTest::keyClick(field(values.last().first), Qt::Key_Return);
        };
    }
    std::function<void()> escape() {
        return [this] { QTest::keyClick(field("fNAZWISKO"), Qt::Key_Escape); };
    }

    UserRights rights;
    TconfigPP options;
    TfOsobowa editor;
    QTableView grid;
    DataSetTableModel model{&dataModule.DBFEmployees};
    bool copyFlag = false;
    EmployeeList list{dataModule, grid,   model, options,
                      &rights,    editor, &grid, [this] { return std::exchange(copyFlag, false); }};
    ListCommands commands;
    EditorScript script{editor};
};
