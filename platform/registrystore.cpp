#include "registrystore.h"

#include "commonappdata.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

namespace platform {

namespace {

QString normalisedKeyPath(const QString& keyPath) {
    static const QString kRootPrefix = QStringLiteral("HKEY_LOCAL_MACHINE\\");
    QString path = keyPath.trimmed();
    if (path.startsWith(kRootPrefix, Qt::CaseInsensitive)) path.remove(0, kRootPrefix.size());
    while (path.endsWith(QLatin1Char('\\'))) path.chop(1);
    return path.toLower();
}

// A key header names the key the following values belong to. "[-...]" deletes a key
// when regedit imports the file; for a read-only store it names nothing.
std::optional<QString> parseKeyHeader(const QString& line) {
    if (!line.endsWith(QLatin1Char(']'))) return std::nullopt;
    const QString inner = line.mid(1, line.size() - 2).trimmed();
    if (inner.isEmpty() || inner.startsWith(QLatin1Char('-'))) return std::nullopt;
    const QString path = normalisedKeyPath(inner);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

// A quoted token starting at pos, with regedit's two escapes \\ and \". On success
// pos stands after the closing quote.
std::optional<QString> parseQuoted(const QString& text, qsizetype& pos) {
    if (pos >= text.size() || text.at(pos) != QLatin1Char('"')) return std::nullopt;
    QString result;
    for (qsizetype i = pos + 1; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('"')) {
            pos = i + 1;
            return result;
        }
        if (ch == QLatin1Char('\\')) {
            if (i + 1 >= text.size()) return std::nullopt;
            const QChar escaped = text.at(++i);
            if (escaped != QLatin1Char('\\') && escaped != QLatin1Char('"')) return std::nullopt;
            result += escaped;
        } else {
            result += ch;
        }
    }
    return std::nullopt;
}

bool isHexDigit(QChar ch) {
    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ||
           (ch >= QLatin1Char('a') && ch <= QLatin1Char('f')) ||
           (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'));
}

bool isHexText(QStringView text) {
    return std::all_of(text.begin(), text.end(), isHexDigit);
}

std::optional<quint32> parseDword(QStringView digits) {
    // regedit writes eight digits; a hand-edited file may write fewer.
    if (digits.isEmpty() || digits.size() > 8 || !isHexText(digits)) return std::nullopt;
    return digits.toUInt(nullptr, 16);
}

std::optional<QByteArray> parseHexBytes(QStringView list) {
    QByteArray bytes;
    if (list.trimmed().isEmpty()) return bytes;
    for (QStringView token : list.tokenize(QLatin1Char(','))) {
        token = token.trimmed();
        if (token.size() != 2 || !isHexText(token)) return std::nullopt;
        bytes.append(static_cast<char>(token.toUInt(nullptr, 16)));
    }
    return bytes;
}

QString decodeFile(const QByteArray& bytes) {
    // Our own files are UTF-8, but regedit saves its exports as UTF-16 with a byte
    // order mark, and an administrator may well drop such an export in unchanged.
    const auto encoding = QStringDecoder::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringDecoder::Utf8));
    return decoder.decode(bytes);
}

}  // namespace

RegistryStore RegistryStore::localMachine() {
    return RegistryStore(localMachineFilePath());
}

QString RegistryStore::localMachineFilePath() {
    return commonAppDataFolder() + QStringLiteral("/registry/HKEY_LOCAL_MACHINE.reg");
}

RegistryStore::RegistryStore(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QStringList lines = decodeFile(file.readAll()).split(QLatin1Char('\n'));

    // Values before the first usable key header have no key and are dropped.
    std::optional<QString> currentKey;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        // The "Windows Registry Editor Version 5.00" header, default values (@=) and
        // anything else we do not understand fall through as unusable lines.
        if (line.startsWith(QLatin1Char('['))) {
            currentKey = parseKeyHeader(line);
            if (currentKey) {
                // As in the registry, a key's parents exist although no header names them.
                const QStringList parts = currentKey->split(QLatin1Char('\\'));
                for (qsizetype n = 1; n <= parts.size(); ++n) {
                    const QString path = parts.first(n).join(QLatin1Char('\\'));
                    if (!m_keys.contains(path)) m_keys.insert(path, {});
                }
            }
            continue;
        }
        if (!line.startsWith(QLatin1Char('"'))) continue;

        qsizetype pos = 0;
        const std::optional<QString> name = parseQuoted(line, pos);
        if (!name) continue;
        const QString rest = line.mid(pos).trimmed();
        if (!rest.startsWith(QLatin1Char('='))) continue;
        QString data = rest.mid(1).trimmed();

        if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
            // regedit wraps long binary values, ending each wrapped line with a backslash.
            while (data.endsWith(QLatin1Char('\\')) && i + 1 < lines.size()) {
                data.chop(1);
                data += lines.at(++i).trimmed();
            }
        }

        std::optional<Value> value;
        if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            if (const auto integer = parseDword(QStringView(data).mid(6)))
                value = Value{Value::Type::Integer, *integer, {}, {}};
        } else if (data.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive)) {
            if (const auto binary = parseHexBytes(QStringView(data).mid(4)))
                value = Value{Value::Type::Binary, 0, *binary, {}};
        } else if (data.startsWith(QLatin1Char('"'))) {
            qsizetype end = 0;
            const auto text = parseQuoted(data, end);
            if (text && end == data.size()) value = Value{Value::Type::String, 0, {}, *text};
        }
        if (value && currentKey) m_keys[*currentKey].insert(name->toLower(), *value);
    }
}

bool RegistryStore::keyExists(const QString& keyPath) const {
    return m_keys.contains(normalisedKeyPath(keyPath));
}

const RegistryStore::Value* RegistryStore::find(const QString& keyPath, const QString& name) const {
    const auto key = m_keys.constFind(normalisedKeyPath(keyPath));
    if (key == m_keys.cend()) return nullptr;
    const auto value = key->constFind(name.toLower());
    return value == key->cend() ? nullptr : &*value;
}

std::optional<quint32> RegistryStore::readInteger(const QString& keyPath,
                                                  const QString& name) const {
    const Value* value = find(keyPath, name);
    if (!value || value->type != Value::Type::Integer) return std::nullopt;
    return value->integer;
}

std::optional<QByteArray> RegistryStore::readBinary(const QString& keyPath,
                                                    const QString& name) const {
    const Value* value = find(keyPath, name);
    if (!value || value->type != Value::Type::Binary) return std::nullopt;
    return value->binary;
}

std::optional<QString> RegistryStore::readString(const QString& keyPath,
                                                 const QString& name) const {
    const Value* value = find(keyPath, name);
    if (!value || value->type != Value::Type::String) return std::nullopt;
    return value->string;
}

}  // namespace platform
