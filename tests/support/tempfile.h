#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// One file of the test's own in a temporary folder, written and read as raw bytes,
// as the program's files are.
class TempFile {
public:
    explicit TempFile(const QString& name) : m_path(m_dir.filePath(name)) {}

    QString path() const { return m_path; }

    bool write(const QByteArray& bytes) const {
        QFile file(m_path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // The file's bytes; empty when it does not exist.
    QByteArray bytes() const {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
