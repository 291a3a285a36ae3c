/*
 * Maps a product code to its registry key and scramble seed, and reads that product's saved
 * database path and user from the registry. readProductSettings first checks that the key exists,
 * then reads setting "param1" as the path and, only if that succeeded, "param2" as the user. Each
 * setting is stored as a length value plus a scrambled binary value. The value is cut to that
 * length, unscrambled with the product's seed and decoded as Windows-1250 text.
 */
#include "products.h"

#include "registryscrambler.h"
#include "win1250.h"

namespace stashwell {

const QList<Product>& products() {
    // Built once, on the first call. One row uses a seed of its own instead of the default.
    static const QList<Product> table = {
        {QStringLiteral("KA"), QStringLiteral("Quilvane Norvex"),
         QStringLiteral("SOFTWARE\\Tervalis\\Quilvane\\DataBase"), kRegistrySeedDefault},
        {QStringLiteral("KB"), QStringLiteral("Pellinor Norvex"),
         QStringLiteral("SOFTWARE\\Tervalis\\Pellinor\\DataBase"), kRegistrySeedDefault},
        {QStringLiteral("KC"), QStringLiteral("Ostrabel Norvex"),
         QStringLiteral("SOFTWARE\\Tervalis\\Ostrabel\\DataBase"), kRegistrySeedOstrabel},
        {QStringLiteral("KD"), QStringLiteral("Sorvantis Norvex"),
         QStringLiteral("SOFTWARE\\Tervalis\\Sorvantis\\DataBase"), kRegistrySeedDefault},
        {QStringLiteral("KE"), QStringLiteral("Lindqvar Norvex"),
         QStringLiteral("SOFTWARE\\Tervalis\\Lindqvar\\DataBase"), kRegistrySeedDefault},
    };
    return table;
}

// A linear search with an exact, case-sensitive comparison; the first matching row wins.
std::optional<Product> findProduct(const QString& code) {
    for (const Product& product : products())
        if (product.code == code) return product;
    return std::nullopt;
}

namespace {

// A setting is a pair of values: "<name>s", its length in bytes, then "<name>" with at
// least that many scrambled bytes, as the products wrote them.
std::optional<QString> readSetting(const platform::RegistryStore& registry, const Product& product,
                                   const QString& name) {
    // The length comes from the value whose name has an added 's', e.g. "param1s" for "param1".
    const std::optional<quint32> length =
        registry.readInteger(product.registryKey, name + QLatin1Char('s'));
    if (!length) return std::nullopt;
    const std::optional<QByteArray> bytes = registry.readBinary(product.registryKey, name);
    // Bytes beyond the stored length are dropped by left(). A missing binary value, or fewer bytes
    // than the length, means no setting. Both sides are compared as unsigned 64-bit values.
    if (!bytes || static_cast<quint64>(bytes->size()) < *length) return std::nullopt;
    return win1250::decode(registryUnscramble(bytes->left(*length), product.seed));
}

}  // namespace

ProductSettings readProductSettings(const platform::RegistryStore& registry,
                                    const Product& product) {
    ProductSettings settings;
    // A missing key leaves both fields empty.
    if (!registry.keyExists(product.registryKey)) return settings;
    // A failure keeps what was read before it: the user fills in the rest.
    const std::optional<QString> path = readSetting(registry, product, QStringLiteral("param1"));
    // The user is read only when the path was read; a missing user leaves just that field empty.
    if (!path) return settings;
    settings.databasePath = *path;
    if (const auto user = readSetting(registry, product, QStringLiteral("param2")))
        settings.user = *user;
    return settings;
}

}  // namespace stashwell
