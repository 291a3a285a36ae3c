#include "singleinstance.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

// The user's runtime folder, else the system's temporary folder. Never the temporary
// folder of the process (TMPDIR): two copies started with different ones would each
// find their own lock free.
QString defaultLockFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
    return QStringLiteral("/tmp");
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& name, const QString& lockFolder) {
    const QString folder = lockFolder.isEmpty() ? defaultLockFolder() : lockFolder;
    // The user id keeps users of one computer apart in /tmp, as a session-local named
    // object does on Windows, and keeps one user from locking the others out.
    m_path = QStringLiteral("%1/%2-%3.lock").arg(folder, name).arg(getuid());

    // Without O_CLOEXEC every program we start (tools, the archiver) would inherit
    // the descriptor, and with it the lock, and keep it after we end.
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

SingleInstanceGuard::~SingleInstanceGuard() {
    // Closing drops the lock. The file stays: removing it would let a newcomer lock a
    // fresh file of the same name while a third process still holds the old one.
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace platform
