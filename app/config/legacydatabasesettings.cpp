/*
 * Reads the location, user and password that older installations kept under one registry key, and
 * stops at the first one that cannot be read. Each setting is a length value followed by a binary
 * value. The binary value is cut to that length, unscrambled with the default seed and decoded
 * from Windows-1250.
 */
#include "legacydatabasesettings.h"

#include <optional>
#include <utility>

#include "registryscrambler.h"
#include "registrystore.h"
#include "win1250.h"

namespace {

// One setting is a pair of values: "<name>s", the length in bytes, and "<name>", at
// least that many scrambled bytes.
std::optional<QString> readSetting(const platform::RegistryStore& registry, const QString& name,
                                   QString* error) {
    const QString lengthName = name + QLatin1Char('s');
    const std::optional<quint32> length = registry.readInteger(kLegacyDatabaseKey, lengthName);
    if (!length) {
        *error = QStringLiteral("Brak wartości liczbowej %1 w kluczu rejestru %2")
                     .arg(lengthName, kLegacyDatabaseKey);
        return {};
    }
    const std::optional<QByteArray> bytes = registry.readBinary(kLegacyDatabaseKey, name);
    if (!bytes) {
        *error = QStringLiteral("Brak wartości binarnej %1 w kluczu rejestru %2")
                     .arg(name, kLegacyDatabaseKey);
        return {};
    }
    // A longer binary value is accepted and only its first bytes are used. For example, a length
    // of 5 with 8 stored bytes unscrambles left(5). The cast lets the signed size be compared with
    // the unsigned length.
    if (static_cast<quint64>(bytes->size()) < *length) {
        *error = QStringLiteral("Wartość %1 w kluczu rejestru %2 ma %3 bajtów zamiast %4")
                     .arg(name, kLegacyDatabaseKey)
                     .arg(bytes->size())
                     .arg(*length);
        return {};
    }
    return win1250::decode(registryUnscramble(bytes->left(*length), kRegistrySeedDefault));
}

}  // namespace

LegacyDatabaseSettings readLegacyDatabaseSettings(const platform::RegistryStore& registry) {
    LegacyDatabaseSettings result;
    const std::pair<QString, QString*> settings[] = {
        {QStringLiteral("param1"), &result.settings.location},
        {QStringLiteral("param2"), &result.settings.user},
        {QStringLiteral("param3"), &result.settings.password},
    };
    for (const auto& [name, target] : settings) {
        const std::optional<QString> value = readSetting(registry, name, &result.error);
        // Stopping here leaves the later fields empty, and error holds the reason for this first
        // failure only.
        if (!value) break;
        *target = *value;
    }
    return result;
}
