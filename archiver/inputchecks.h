#pragma once

#include <QString>
#include <optional>

namespace stashwell {

// What the user typed into one group of the main window.
struct ArchiveRequest {
    QString user;
    QString password;
    QString databasePath;  // the database to back up, or the new one a restore creates
    QString archivePath;
};

// The field that a refused request puts the cursor into.
enum class RequestField { User, Password, DatabasePath, ArchivePath };

struct InputFault {
    QString message;
    RequestField field;
};

// The first thing wrong with a backup or a restore, in the order the user is told of
// them; nothing when the request may go to its script.
std::optional<InputFault> checkBackup(const ArchiveRequest& request);
std::optional<InputFault> checkRestore(const ArchiveRequest& request);

// The extension of the path's file name with its dot (".fdb"), empty when it has none.
QString fileExtension(const QString& path);

}  // namespace stashwell
