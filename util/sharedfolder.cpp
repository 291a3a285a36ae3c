#include "sharedfolder.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace sharedfolder {

bool sharedThroughGroup(const QString& folder, unsigned* group) {
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0) return false;
    if (!(status.st_mode & S_IWGRP)) return false;
    if (group) *group = status.st_gid;
    return true;
}

bool protectFile(int fd, const QString& folder, bool groupMayWrite) {
    unsigned group = 0;
    // The group first: rights given to the group the writer happens to have would reach
    // people outside the folder's group.
    if (sharedThroughGroup(folder, &group) &&
        ::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(group)) == 0)
        return ::fchmod(fd, groupMayWrite ? 0660 : 0640) == 0;
    return ::fchmod(fd, 0600) == 0;
}

}  // namespace sharedfolder
