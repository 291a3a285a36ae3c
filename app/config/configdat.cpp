#include "configdat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "sharedfolder.h"
#include "tvxcrypt.h"
#include "win1250.h"

namespace configdat {

namespace {

constexpr qsizetype kSecondLengthOffset = kRecordSize - 1;

QByteArray scrambled(const QByteArray& bytes, bool scramble) {
    TVXCrypt crypt;
    crypt.Key = QByteArrayLiteral("Wq7$Lz!3Rv#8Mn&2Tp*5");
    crypt.Cryptogram = bytes;
    if (scramble)
        crypt.Scramble();
    else
        crypt.Unscramble();
    return crypt.Cryptogram;
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace

QString passwordRefusal(const QString& password) {
    // The refusal reaches error.log, so it names no character of the password.
    if (!win1250::unencodableCharacters(password).isEmpty())
        return QStringLiteral(
            "Hasło bazy danych zawiera znaki spoza strony kodowej Windows-1250. Zmień hasło.");
    if (win1250::encode(password).size() > kMaxPasswordBytes)
        return QStringLiteral("Hasło bazy danych jest za długie: może mieć najwyżej %1 znaków.")
            .arg(kMaxPasswordBytes);
    return {};
}

std::optional<QString> readPassword(const QString& filePath, QString* error) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Nie można otworzyć pliku %1: %2")
                         .arg(shownPath(filePath), file.errorString());
        return {};
    }
    const QByteArray record = file.read(kRecordSize);
    if (record.size() < kRecordSize) {
        if (error)
            *error = QStringLiteral("Plik %1 jest niepełny: ma %2 bajtów zamiast %3.")
                         .arg(shownPath(filePath))
                         .arg(record.size())
                         .arg(kRecordSize);
        return {};
    }
    // Offset 0 holds the length too, but the second copy is the one that counts.
    const auto length = static_cast<unsigned char>(record.at(kSecondLengthOffset));
    return win1250::decode(scrambled(record.mid(1, length), false));
}

bool writePassword(const QString& filePath, const QString& password, QString* error) {
    const QString refusal = passwordRefusal(password);
    if (!refusal.isEmpty()) {
        if (error) *error = refusal;
        return false;
    }
    const QByteArray secret = scrambled(win1250::encode(password), true);
    const auto length = static_cast<char>(secret.size());
    QByteArray record(kRecordSize, '\0');
    record[0] = length;
    record.replace(1, secret.size(), secret);
    record[kSecondLengthOffset] = length;

    // Written whole or not at all: a short record would lock the program out of its
    // database. So no direct write when no temporary file can be made beside it.
    QSaveFile out(filePath);
    const bool written = out.open(QIODevice::WriteOnly) &&
                         // Before the rename, so that the password is never readable by others.
                         protectRecordFile(out, filePath) && out.write(record) == record.size() &&
                         out.commit();
    if (!written) {
        if (error)
            *error = QStringLiteral("Nie można zapisać pliku %1: %2")
                         .arg(shownPath(filePath), out.errorString());
        return false;
    }
    return true;
}

bool protectRecordFile(QSaveFile& out, const QString& filePath) {
    return sharedfolder::protectFile(out.handle(), QFileInfo(filePath).absolutePath(), false);
}

}  // namespace configdat
