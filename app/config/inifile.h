#pragma once

#include <QList>
#include <QString>
#include <utility>

// A Windows INI file in the program's single-byte code page, read and written the way
// the Windows profile functions do it: section and key names match without regard to
// case, every call goes to the file itself, and a write touches only its own lines, so
// hand-made comments, other sections and the order of keys survive. A key keeps the
// spelling it was first written with. As in every INI file, blanks around a value are
// not part of it.
//
// A missing file reads as empty; the first write creates it, but never its folder. A
// write goes to a temporary file beside the file and is renamed into place.
class IniFile {
public:
    explicit IniFile(const QString& filePath);

    const QString& filePath() const { return m_filePath; }

    // false when the file exists but is not text (a NUL or other control bytes in it,
    // say a file damaged or overwritten by something else). Such a file reads as empty
    // and the next write replaces it.
    bool holdsText() const;

    // The value of a missing key is the default; a key with nothing after "=" is empty.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // A stored text that is not a whole decimal number in range gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // True when the stored whole number is not 0; anything else gives the default.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    // Text that Windows-1250 cannot hold, a line break inside a value and a name that
    // would read back as something else are refused: the call returns false, the file
    // stays as it was and errorString() tells why. So does a file that cannot be written.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    // Written as "1" or "0".
    bool writeBool(const QString& section, const QString& key, bool value);
    // All of the values or, when one is refused, none of them.
    bool writeStrings(const QString& section, const QList<std::pair<QString, QString>>& values);

    // Empty when the entry would be written; otherwise why it would be refused. Lets a
    // caller that writes more than this file check before it writes anything.
    QString writeRefusal(const QString& section, const QString& key, const QString& value) const;

    // Why the last write failed, in words for the user and the error log.
    const QString& errorString() const { return m_errorString; }

private:
    QString m_filePath;
    QString m_errorString;
};
