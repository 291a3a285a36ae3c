/*
 * Base fixture for the notes tests, built on DataModuleTest: it adds a notes window and a reminder
 * window that share one NoteStore with the data module, options and dates. Helpers write NOTATKI
 * rows straight through SQL and read them back over a separate connection. Others find the notes
 * window's widgets by object name and retype a note with real clicks and keys. The windows are
 * built after the base SetUp and destroyed before the base TearDown, so they never outlive the
 * data module they use.
 */
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "calendardatefield.h"
#include "datamoduletest.h"
#include "datefield.h"
#include "modalwindows.h"
#include "notestore.h"
#include "tconfigpp.h"
#include "tfnotatki.h"
#include "tfshownotatka.h"
#include "tvxutilities.h"
#include "typing.h"

// The notes window and the reminder window over the notes of a database of the test's
// own, with the windows driven as a person does.
class NotesTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        notatki = std::make_unique<TfNotatki>(notes, dataModule, options, dates);
        showNotatka = std::make_unique<TfShowNotatka>(notes, dataModule, options);
    }
    void TearDown() override {
        showNotatka.reset();
        notatki.reset();
        DataModuleTest::TearDown();
    }

    // %1 is used twice, so key 7 fills both IDNOTATKI 7 and RESERVED 'r7'; date goes into %2 and
    // text into %3, both inside quotes, in one run call.
    void storeNote(int key, const QString& date, const QString& text) {
        run({QStringLiteral("INSERT INTO NOTATKI (IDNOTATKI, DATA, OPIS, RESERVED) VALUES (%1, "
                            "'%2', '%3', 'r%1')")
                 .arg(key)
                 .arg(date, text)});
    }
    // The stored notes as key: date|text.
    QStringList storedNotes() {
        // Reads through its own TFIBDatabase connected by fresh and committedValue, not through
        // dataModule. It probes only keys 1 to 40 and skips keys with no row. COALESCE turns a
        // null column into an empty one, so key 3 with no date and text x gives "3: |x". The
        // connection is closed before returning.
        QStringList rows;
        TFIBDatabase database;
        fresh.connect(database);
        for (int key = 1; key <= 40; ++key) {
            const FieldValue found = committedValue(
                database, QStringLiteral("SELECT COALESCE(DATA,'') || '|' || COALESCE(OPIS,'') "
                                         "FROM NOTATKI WHERE IDNOTATKI=%1")
                              .arg(key));
            if (!found.isNull())
                rows << QString::number(key) + QStringLiteral(": ") + found.asString();
        }
        database.setConnected(false);
        return rows;
    }

    // Looks the child up by object name; findChild gives nullptr when there is none, and callers
    // such as shownNumber dereference the result straight away.
    template <typename T>
    T* in(QWidget* window, const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QPushButton* notesButton(const char* name) { return in<QPushButton>(notatki.get(), name); }
    QPlainTextEdit* noteText() { return in<QPlainTextEdit>(notatki.get(), "notatka"); }
    DateField* noteDate() { return in<DateField>(notatki.get(), "termin"); }
    QString shownNumber() { return in<QLineEdit>(notatki.get(), "ilosc_n")->text(); }

    // Replaces the text of the note on screen as a person does.
    void retypeNote(const QString& text) {
        // The viewport click gives the editor focus; Ctrl+A and then Delete empty it, so the note
        // ends as exactly text rather than text added to the old one.
        QTest::mouseClick(noteText()->viewport(), Qt::LeftButton);
        QTest::keyClick(noteText(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(noteText(), Qt::Key_Delete);
        type(noteText(), text);
    }

    TconfigPP options;
    TVXUtilities dates{QLatin1Char('-')};
    NoteStore notes;
    std::unique_ptr<TfNotatki> notatki;
    std::unique_ptr<TfShowNotatka> showNotatka;
    ModalWatchdog watchdog;
};
