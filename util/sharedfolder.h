#pragma once

#include <QString>

// A data folder that the users of one computer share: a folder writable by its group.
// What one user writes there the others must be able to read, and the options file and
// the error log also to write, or the next user's start fails.
namespace sharedfolder {

// The group id of the folder when it is writable by its group.
bool sharedThroughGroup(const QString& folder, unsigned* group = nullptr);

// Gives the open file (fd) of this user the folder's group and the group's rights to
// read it, and to write it when writable; owner-only outside a shared folder. False
// when the rights could not be set.
bool protectFile(int fd, const QString& folder, bool groupMayWrite);

}  // namespace sharedfolder
