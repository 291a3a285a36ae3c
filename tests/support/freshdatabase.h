#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "qtprinters.h"

class TFIBDatabase;

// A dialect-1 database of the test's own, in a temporary folder removed afterwards,
// opened by the embedded engine. By default it is a new program database: the
// program's creation script has run on it. Every one is a copy of a template that
// is created once per test process, so a test pays a file copy, not a creation.
class FreshDatabase {
public:
    static constexpr const char* kUser = "SYSDBA";
    static constexpr const char* kPassword = "lanternox";

    // What the database holds from the start.
    enum class Content {
        Program,  // the program's schema and initial rows
        Empty,    // nothing: for tests of the access layer that bring tables of their own
    };

    explicit FreshDatabase(Content content = Content::Program);
    FreshDatabase(const FreshDatabase&) = delete;
    FreshDatabase& operator=(const FreshDatabase&) = delete;

    // The database file.
    QString path() const { return m_path; }
    // What a connection is given to reach the file.
    QString location() const { return m_location; }
    // The connection parameters the program sets: user and password.
    static QStringList connectionParameters();

    // Sets the location and the parameters, and attaches.
    void connect(TFIBDatabase& database) const;

protected:
    enum class Engine { Embedded, Server };
    FreshDatabase(Engine engine, Content content);

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_location;
};

// A fresh program database that the test run's Firebird server opens, reached as
// "host:/path". Its folder and file are open to the user the server runs as.
class ServerDatabase : public FreshDatabase {
public:
    ServerDatabase();

    // The host of the server the test command started (QUILVANE_TEST_FBSERVER, which
    // the server tests get from ctest); empty when the test runs without one.
    static QString serverHost();
};
