#pragma once

#include <QStringList>

#include "databasesettings.h"

class TFIBDatabase;
class TFIBQuery;
class TFIBTransaction;

// Creates a new database and runs the creation script on it, on the database window's own
// connection DB, its transaction Trans and its statement sql. The location, user and
// password go into CREATE DATABASE as typed. Logs "new database: " and the location
// once the file is made; on a database error logs the failing step with the server's
// text and returns false. A database made but not fully scripted is dropped, so that
// nobody later opens it as a program database and the name is free for a second try;
// a database that could not be made at all (the file exists) is left alone.
bool createDatabaseFromScript(TFIBDatabase& DB, TFIBTransaction& Trans, TFIBQuery& sql,
                              const DatabaseSettings& settings, const QStringList& script);
