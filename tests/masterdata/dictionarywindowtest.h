#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "datamoduletest.h"
#include "modalwindows.h"
#include "tconfigpp.h"
#include "tfbiblioteka.h"
#include "tfeditbibliotekaall.h"
#include "typing.h"
#include "userrights.h"

// Closes at once every modal window that comes up while it lives, and counts them: a
// command that must open nothing then fails its test instead of hanging it.
class ModalRefuser {
public:
    ModalRefuser() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++m_refused;
                modal->close();
            }
        });
        m_timer.start(20);
    }
    int refused() const { return m_refused; }

private:
    QTimer m_timer;
    int m_refused = 0;
};

// One SLOWNIK row as another workstation reads it.
struct Entry {
    qint64 kod = 0;
    QString dictionary;
    QString opis;
    QString uzup1;
    QString uzup2;
    bool uzup2IsNull = false;

    bool operator==(const Entry&) const = default;
};

inline void PrintTo(const Entry& entry, std::ostream* out) {
    *out << '{' << entry.kod << ", " << entry.dictionary.toStdString() << ", \""
         << entry.opis.toStdString() << "\", \"" << entry.uzup1.toStdString() << "\", \""
         << (entry.uzup2IsNull ? std::string("NULL") : entry.uzup2.toStdString()) << "\"}";
}

// The dictionary window and its entry editor over a data module connected to a new
// program database of the test's own, for a user with every right and the option to
// ask before deleting on. Error reports are recorded (DataModuleTest).
class DictionaryWindowTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        rights.grantAll();
        window.setRights(&rights);
        window.setOptions(&options);
    }

    // Shows the window on a dictionary as an opener would, without making it modal.
    void showOn(const QString& dictionaryCode) {
        window.hide();
        ASSERT_TRUE(window.selectDictionary(dictionaryCode));
        window.show();
    }

    // Makes the window the active one, as keyboard shortcuts need.
    void activate() {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void insertEntry(qint64 kod, const QString& dictionary, const QString& opis,
                     const QString& uzup1 = {}, const QString& uzup2 = {}) {
        TFIBTransaction transaction(&dataModule.FBDataBase);
        transaction.start();
        TFIBQuery query(&dataModule.FBDataBase, &transaction);
        query.setSql(
            {QStringLiteral("INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS, UZUP1, UZUP2) "
                            "VALUES (:KOD, :IDSLOWNIK, :OPIS, :UZUP1, :UZUP2)")});
        query.setParamInteger(QStringLiteral("KOD"), kod);
        query.setParamText(QStringLiteral("IDSLOWNIK"), dictionary);
        query.setParamText(QStringLiteral("OPIS"), opis);
        query.setParamText(QStringLiteral("UZUP1"), uzup1);
        query.setParamText(QStringLiteral("UZUP2"), uzup2);
        query.execute();
        transaction.commit();
    }

    // The committed entries of one dictionary, by key.
    QList<Entry> entries(const QString& dictionary) {
        TFIBTransaction transaction(&dataModule.FBDataBase);
        transaction.start();
        TFIBQuery query(&dataModule.FBDataBase, &transaction);
        query.setSql(
            {QStringLiteral("SELECT KOD, IDSLOWNIK, OPIS, UZUP1, UZUP2 FROM SLOWNIK "
                            "WHERE IDSLOWNIK = :IDSLOWNIK ORDER BY KOD")});
        query.setParamText(QStringLiteral("IDSLOWNIK"), dictionary);
        query.execute();
        QList<Entry> rows;
        for (; !query.eof(); query.next())
            rows.append({query.field(0).asInteger(), query.field(1).asString().trimmed(),
                         query.field(2).asString(), query.field(3).asString(),
                         query.field(4).asString(), query.field(4).isNull()});
        transaction.commit();
        return rows;
    }
    qint64 dictionaryGenerator() {
        return valueOf(QStringLiteral("SELECT GEN_ID(G_SLOWNIK, 0) FROM RDB$DATABASE")).asInteger();
    }

    QComboBox* list() { return window.findChild<QComboBox*>(QStringLiteral("cbSlownik")); }
    QPushButton* button(const char* name) {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QAction* popupEntry(const char* name) {
        return window.findChild<QAction*>(QString::fromLatin1(name));
    }
    QTableView* grid(const QString& pageName) {
        return window.findChild<QTableView*>(pageName + QStringLiteral("Grid"));
    }
    QTableView* currentGrid() { return grid(window.currentDictionary().pageName); }

    // What the grid on screen shows, top to bottom, and its current row's text.
    QStringList shownTexts() {
        QTableView* view = currentGrid();
        QAbstractItemModel* model = view->model();
        while (model->canFetchMore({})) model->fetchMore({});
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, 0).data().toString());
        return texts;
    }
    QString currentText() {
        const QModelIndex current = currentGrid()->currentIndex();
        return current.isValid() ? current.data().toString() : QString();
    }
    qint64 currentKod() {
        return dataModule.DBFDictionary.field(QStringLiteral("KOD")).asInteger();
    }
    // As a mouse does it: the list acts on a double click only where the press was.
    void doubleClickCurrentRow() {
        QTableView* view = currentGrid();
        const QPoint at = view->visualRect(view->currentIndex()).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void moveTo(const QString& opis) {
        ASSERT_TRUE(dataModule.locateText(dataModule.DBFDictionary, QStringLiteral("OPIS"), opis));
    }

    // What a person does in the entry editor once it is up: the caption, label and text
    // it opened with are noted, then the action runs on it.
    struct EditorSeen {
        bool shown = false;
        QString caption;
        QString label;
        QString text;
        QString selected;
    };
    void whenEditorShows(std::function<void(QWidget* editor, QLineEdit* field)> action) {
        m_seen = {};
        whenModalShows([this, action](QWidget* modal) {
            auto* field = modal->findChild<QLineEdit*>(QStringLiteral("fOPIS"));
            m_seen = {true, modal->windowTitle(),
                      modal->findChild<QLabel*>(QStringLiteral("lOPIS"))->text(), field->text(),
                      field->selectedText()};
            action(modal, field);
        });
    }
    // The editor is answered with a new text, typed over the selected old one, and Enter.
    void answerEditorWith(const QString& text) {
        whenEditorShows([text](QWidget*, QLineEdit* field) {
            type(field, text);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
    // Runs a command that opens the editor, which has closed when the command returns;
    // an editor nobody answers is closed by the watchdog and fails the test.
    void runWithEditor(const std::function<void()>& command) {
        ModalWatchdog watchdog;
        command();
        EXPECT_FALSE(watchdog.fired) << "the editor was left open";
    }
    const EditorSeen& editorSeen() const { return m_seen; }

    UserRights rights;
    TconfigPP options;
    TfEditBibliotekaAll editor;
    TfBiblioteka window{dataModule, editor};

private:
    EditorSeen m_seen;
};
