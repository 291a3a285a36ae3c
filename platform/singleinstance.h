#pragma once

#include <QString>

namespace platform {

// Guards against a second copy of a program on this computer. The guard is an
// advisory lock on a file named after the guard; the operating system drops it
// when the process ends in any way, so a crashed copy never blocks the next start.
class SingleInstanceGuard {
public:
    // lockFolder empty: the user's runtime folder (XDG_RUNTIME_DIR), else /tmp; one lock
    // per user either way. Tries to take the lock at once.
    explicit SingleInstanceGuard(const QString& name, const QString& lockFolder = {});
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // False when another live process holds a guard of the same name.
    bool acquired() const { return m_fd >= 0; }
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

}  // namespace platform
