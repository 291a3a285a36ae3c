/*
 * Turns the program's option names into the byte blocks the client library takes when starting a
 * transaction or attaching a database. Names are matched without regard to case against two fixed
 * tables of name and code. The transaction block also accepts a lock timeout entry, which carries
 * a four-byte value. The database block writes each value as a code, a one-byte length and its
 * Windows-1250 bytes. An unknown name, a bad timeout, or a value that cannot be encoded or is too
 * long throws through fbstatus; it is never skipped.
 */
#include "parameterblocks.h"

#include <ibase.h>

#include "fbstatus.h"
#include "win1250.h"

namespace {

struct Option {
    const char* name;
    char code;
};

constexpr Option kTransactionOptions[] = {
    {"isc_tpb_read", isc_tpb_read},
    {"isc_tpb_write", isc_tpb_write},
    {"isc_tpb_wait", isc_tpb_wait},
    {"isc_tpb_nowait", isc_tpb_nowait},
    {"isc_tpb_read_committed", isc_tpb_read_committed},
    {"isc_tpb_rec_version", isc_tpb_rec_version},
    {"isc_tpb_no_rec_version", isc_tpb_no_rec_version},
    {"isc_tpb_concurrency", isc_tpb_concurrency},
    {"isc_tpb_consistency", isc_tpb_consistency},
};

constexpr Option kDatabaseOptions[] = {
    {"user_name", isc_dpb_user_name},
    {"password", isc_dpb_password},
    {"sql_role_name", isc_dpb_sql_role_name},
    {"lc_ctype", isc_dpb_lc_ctype},
};

// A linear scan that returns the matching table entry, or nullptr when no row has the name. Each
// caller turns nullptr into a usage error.
template <std::size_t N>
const Option* findOption(const Option (&options)[N], const QString& name) {
    for (const Option& option : options)
        if (name.compare(QLatin1String(option.name), Qt::CaseInsensitive) == 0) return &option;
    return nullptr;
}

}  // namespace

namespace {

// "isc_tpb_lock_timeout=<seconds>": how long a lock conflict waits before it fails.
bool appendLockTimeout(QByteArray& block, const QString& entry) {
    // Returns false for any entry whose part before '=' is not the timeout name, which lets the
    // caller try the plain names. For example "isc_tpb_lock_timeout = 10" is taken here, while
    // "isc_tpb_wait" has no '=' and is not.
    const qsizetype equals = entry.indexOf(u'=');
    if (equals < 0 || entry.left(equals).trimmed().compare(QLatin1String("isc_tpb_lock_timeout"),
                                                           Qt::CaseInsensitive) != 0)
        return false;
    bool number = false;
    const int seconds = entry.mid(equals + 1).trimmed().toInt(&number);
    if (!number || seconds <= 0 || seconds > 0x7fff)
        fbstatus::raiseUsageError(
            QStringLiteral("Niepoprawny czas oczekiwania na blokadę: %1.").arg(entry));
    // The option code, a length byte of 4, then the seconds with the low byte first: 10 seconds is
    // written as 0A 00 00 00.
    block.append(char(isc_tpb_lock_timeout));
    block.append(char(4));
    for (int shift = 0; shift < 32; shift += 8) block.append(char((seconds >> shift) & 0xff));
    return true;
}

}  // namespace

QByteArray transactionParameterBlock(const QStringList& names) {
    QByteArray block;
    // With no names not even the version byte is written, so the caller gets a block of size zero.
    if (names.isEmpty()) return block;
    block.append(char(isc_tpb_version3));
    for (const QString& name : names) {
        if (appendLockTimeout(block, name)) continue;
        const Option* option = findOption(kTransactionOptions, name.trimmed());
        if (!option)
            fbstatus::raiseUsageError(
                QStringLiteral("Nieznany parametr transakcji: %1.").arg(name.trimmed()));
        block.append(option->code);
    }
    return block;
}

QByteArray databaseParameterBlock(const QStringList& lines) {
    QByteArray block(1, char(isc_dpb_version1));
    for (const QString& line : lines) {
        // Blank lines are skipped. A line without '=' leaves option null, so it ends in the
        // unknown-parameter error.
        if (line.trimmed().isEmpty()) continue;
        const qsizetype equals = line.indexOf(u'=');
        const QString name = line.left(equals).trimmed();
        const Option* option = equals < 0 ? nullptr : findOption(kDatabaseOptions, name);
        if (!option)
            fbstatus::raiseUsageError(
                QStringLiteral("Nieznany parametr połączenia: %1.").arg(line.trimmed()));
        const QString value = line.mid(equals + 1);
        if (!win1250::canEncode(value))
            fbstatus::raiseLayerError(
                QStringLiteral("Parametr połączenia %1 zawiera znaki spoza strony kodowej "
                               "Windows-1250: %2.")
                    .arg(name, win1250::unencodableCharacters(value)));
        const QByteArray bytes = win1250::encode(value);
        // The length goes in the single byte after the code, so 255 encoded bytes is the most a
        // value can hold.
        if (bytes.size() > 255)
            fbstatus::raiseLayerError(
                QStringLiteral("Parametr połączenia %1 jest za długi (najwyżej 255 znaków).")
                    .arg(name));
        block.append(option->code);
        block.append(char(bytes.size()));
        block.append(bytes);
    }
    return block;
}
