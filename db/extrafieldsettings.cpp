/*
 * Loads and saves the three extra order fields of TconfigPP, each a used flag and a caption, as
 * system values of the database. One table pairs each field's two keys with pointers to its two
 * TconfigPP members. Loading and saving walk that table in the same order.
 */
#include "extrafieldsettings.h"

#include "tconfigpp.h"
#include "tmydatabase.h"

namespace {

const QString kKind = QStringLiteral("CONFG");

// Binds each key name to the TconfigPP member it fills, so that one loop serves all three fields.
struct ExtraField {
    const char* usedKey;
    bool TconfigPP::*used;
    const char* captionKey;
    QString TconfigPP::*caption;
};

const ExtraField kExtraFields[] = {
    {"uzyjInne1", &TconfigPP::uzyjInne1, "nazwaInne1", &TconfigPP::nazwaInne1},
    {"uzyjInne2", &TconfigPP::uzyjInne2, "nazwaInne2", &TconfigPP::nazwaInne2},
    {"uzyjInne3", &TconfigPP::uzyjInne3, "nazwaInne3", &TconfigPP::nazwaInne3},
};

}  // namespace

void loadExtraFieldSettings(TconfigPP& config, TmyDataBase& database) {
    // Before the connection the fields keep what they had: there is nothing to read.
    if (!database.FBDataBase.isConnected()) return;
    for (const ExtraField& field : kExtraFields) {
        // Case matters: "t" is not "T".
        config.*field.used = database.readSystemValue(kKind, QString::fromLatin1(field.usedKey))
                                 .value_or(QString()) == QStringLiteral("T");
        config.*field.caption =
            database.readSystemValue(kKind, QString::fromLatin1(field.captionKey))
                .value_or(QString());
    }
}

bool saveExtraFieldSettings(const TconfigPP& config, TmyDataBase& database) {
    for (const ExtraField& field : kExtraFields) {
        if (!database.writeSystemValue(kKind, QString::fromLatin1(field.usedKey),
                                       TmyDataBase::flagToText(config.*field.used)) ||
            !database.writeSystemValue(kKind, QString::fromLatin1(field.captionKey),
                                       config.*field.caption))
            return false;
    }
    return true;
}
