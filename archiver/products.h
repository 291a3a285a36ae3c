#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "registrystore.h"

namespace stashwell {

// One of the maker's programs whose database the archiver backs up. Each keeps its
// database settings, scrambled, under a registry key of its own.
struct Product {
    QString code;  // the command-line code, "KA" for Quilvane Norvex
    QString shownName;
    QString registryKey;
    quint16 seed;
};

// The products in the order the chooser lists them.
const QList<Product>& products();

// Codes are compared exactly: "ka" is no product. Another code is accepted by the
// program but names no product, so nothing is read and no name is shown.
std::optional<Product> findProduct(const QString& code);

// The database path and user a product left in the registry, unscrambled; what cannot
// be read stays empty.
struct ProductSettings {
    QString databasePath;
    QString user;
};
ProductSettings readProductSettings(const platform::RegistryStore& registry,
                                    const Product& product);

}  // namespace stashwell
