#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace platform {

// Read-only stand-in for the local-machine registry root: a text file in the
// format of a Windows .reg export, kept under the common application-data folder.
// Key paths and value names are matched without regard to case, as in the registry.
class RegistryStore {
public:
    // The store of the local-machine root:
    // <common application-data folder>/registry/HKEY_LOCAL_MACHINE.reg
    static RegistryStore localMachine();
    static QString localMachineFilePath();

    // A missing or unreadable file is an empty registry.
    explicit RegistryStore(const QString& filePath);

    bool keyExists(const QString& keyPath) const;
    std::optional<quint32> readInteger(const QString& keyPath, const QString& name) const;
    std::optional<QByteArray> readBinary(const QString& keyPath, const QString& name) const;
    std::optional<QString> readString(const QString& keyPath, const QString& name) const;

private:
    struct Value {
        enum class Type { Integer, Binary, String } type;
        quint32 integer = 0;
        QByteArray binary;
        QString string;
    };
    const Value* find(const QString& keyPath, const QString& name) const;

    // Lower-cased key path -> lower-cased value name -> value.
    QHash<QString, QHash<QString, Value>> m_keys;
};

}  // namespace platform
