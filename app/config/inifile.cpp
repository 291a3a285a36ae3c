#include "inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include "sharedfolder.h"

#include "win1250.h"

namespace {

// The lines are kept as the bytes of the file, so that lines a write does not touch
// go back byte for byte, even bytes the code page leaves undefined.
struct Lines {
    QList<QByteArray> lines;
    QByteArray lineEnd;
};

struct KeyLine {
    QByteArray key;
    QByteArray value;
};

// Where a key stands in the file, or where it would go.
struct Place {
    qsizetype section = -1;
    qsizetype key = -1;
    // The last key line of the section (its header when it has none): a new key follows it,
    // ahead of the blank lines and comments that lead to the next section.
    qsizetype lastKey = -1;
};

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool isSectionLine(const QByteArray& trimmed) {
    return trimmed.startsWith('[');
}

QString sectionName(const QByteArray& trimmed) {
    const qsizetype end = trimmed.indexOf(']');
    return win1250::decode(trimmed.mid(1, end < 0 ? -1 : end - 1).trimmed());
}

std::optional<KeyLine> parseKeyLine(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';') || isSectionLine(trimmed)) return {};
    const qsizetype equals = trimmed.indexOf('=');
    if (equals < 0) return {};
    return KeyLine{trimmed.left(equals).trimmed(), trimmed.mid(equals + 1).trimmed()};
}

bool sameName(const QString& stored, const QString& name) {
    return stored.compare(name, Qt::CaseInsensitive) == 0;
}

// Only the first section and the first key of a name count, as in Windows.
Place find(const QList<QByteArray>& lines, const QString& section, const QString& key) {
    Place place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray trimmed = lines[i].trimmed();
        if (isSectionLine(trimmed)) {
            if (place.section >= 0) break;
            if (sameName(sectionName(trimmed), section)) place.section = place.lastKey = i;
            continue;
        }
        if (place.section < 0) continue;
        const std::optional<KeyLine> entry = parseKeyLine(trimmed);
        if (!entry) continue;
        if (sameName(win1250::decode(entry->key), key)) {
            place.key = i;
            break;
        }
        place.lastKey = i;
    }
    return place;
}

// No text file holds a NUL or other control bytes but tab, line ends, form feed and the
// end-of-file mark some Windows editors leave.
bool isText(const QByteArray& data) {
    for (const char c : data) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
            byte != 0x1a)
            return false;
    }
    return true;
}

// A missing file is an empty one, and so is a file that is not text; an existing file that cannot
// be read is an error, so that a write never replaces content it could not see.
std::optional<Lines> readLines(const QString& path, QString* error) {
    Lines result;
    if (!QFile::exists(path)) {
        // The Windows profile functions write CR LF, and the file may travel to Windows.
        result.lineEnd = "\r\n";
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Nie można odczytać pliku %1: %2")
                         .arg(shownPath(path), file.errorString());
        return {};
    }
    const QByteArray data = file.readAll();
    // Nothing of a file that is not text can be trusted as settings; a write replaces it.
    if (!isText(data)) {
        result.lineEnd = "\r\n";
        return result;
    }
    // A file keeps the line ends it has; one without any gets those of Windows.
    const qsizetype firstBreak = data.indexOf('\n');
    result.lineEnd = firstBreak < 0 || (firstBreak > 0 && data.at(firstBreak - 1) == '\r')
                         ? QByteArray("\r\n")
                         : QByteArray("\n");
    result.lines = data.split('\n');
    if (!result.lines.isEmpty() && result.lines.last().isEmpty()) result.lines.removeLast();
    for (QByteArray& line : result.lines)
        if (line.endsWith('\r')) line.chop(1);
    return result;
}

bool hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Empty when the entry can be written so that it reads back as it was given.
QString refusal(const QString& path, const QString& section, const QString& key,
                const QString& value) {
    const bool badSection =
        section.trimmed().isEmpty() || hasLineBreak(section) || section.contains(QLatin1Char(']'));
    const QString trimmedKey = key.trimmed();
    const bool badKey = trimmedKey.isEmpty() || hasLineBreak(key) ||
                        key.contains(QLatin1Char('=')) || trimmedKey.startsWith(QLatin1Char('[')) ||
                        trimmedKey.startsWith(QLatin1Char(';'));
    if (badSection || badKey)
        return QStringLiteral("Niepoprawna nazwa sekcji lub klucza w pliku %1: [%2] %3")
            .arg(shownPath(path), section, key);
    if (hasLineBreak(value))
        return QStringLiteral("Wartość klucza %1 w pliku %2 nie może zawierać końca wiersza.")
            .arg(key, shownPath(path));
    const QString unencodable = win1250::unencodableCharacters(section + key + value);
    if (!unencodable.isEmpty())
        return QStringLiteral(
                   "Nie można zapisać w pliku %1 znaków spoza strony kodowej "
                   "Windows-1250: %2")
            .arg(shownPath(path), unencodable);
    return {};
}

void setValue(QList<QByteArray>& lines, const QString& section, const QString& key,
              const QString& value) {
    const Place place = find(lines, section, key);
    const QByteArray encodedValue = win1250::encode(value);
    if (place.key >= 0) {
        lines[place.key] = parseKeyLine(lines[place.key])->key + '=' + encodedValue;
    } else if (place.section >= 0) {
        lines.insert(place.lastKey + 1, win1250::encode(key.trimmed()) + '=' + encodedValue);
    } else {
        lines.append('[' + win1250::encode(section.trimmed()) + ']');
        lines.append(win1250::encode(key.trimmed()) + '=' + encodedValue);
    }
}

}  // namespace

IniFile::IniFile(const QString& filePath) : m_filePath(filePath) {}

bool IniFile::holdsText() const {
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) return true;
    return isText(file.readAll());
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const std::optional<Lines> file = readLines(m_filePath, nullptr);
    if (!file) return defaultValue;
    const Place place = find(file->lines, section, key);
    if (place.key < 0) return defaultValue;
    return win1250::decode(parseKeyLine(file->lines[place.key])->value);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    bool isNumber = false;
    const int value = readString(section, key, QString()).toInt(&isNumber, 10);
    return isNumber ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QString IniFile::writeRefusal(const QString& section, const QString& key,
                              const QString& value) const {
    return refusal(m_filePath, section, key, value);
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    return writeStrings(section, {{key, value}});
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeStrings(const QString& section,
                           const QList<std::pair<QString, QString>>& values) {
    m_errorString.clear();
    for (const auto& [key, value] : values) {
        m_errorString = refusal(m_filePath, section, key, value);
        if (!m_errorString.isEmpty()) return false;
    }
    std::optional<Lines> file = readLines(m_filePath, &m_errorString);
    if (!file) return false;
    for (const auto& [key, value] : values) setValue(file->lines, section, key, value);

    QByteArray data;
    for (const QByteArray& line : file->lines) data += line + file->lineEnd;
    // A crash or a full disk halfway through must not leave half an options file behind,
    // so there is no direct write when no temporary file can be made beside it.
    QSaveFile out(m_filePath);
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // Every user of a shared data folder writes the options in turn.
    if (!out.open(QIODevice::WriteOnly) ||
        (sharedfolder::sharedThroughGroup(folder) &&
         !sharedfolder::protectFile(out.handle(), folder, true)) ||
        out.write(data) != data.size() || !out.commit()) {
        m_errorString = QStringLiteral("Nie można zapisać pliku %1: %2")
                            .arg(shownPath(m_filePath), out.errorString());
        return false;
    }
    return true;
}
