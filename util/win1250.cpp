#include "win1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace win1250 {

namespace {

constexpr const char* kCodecName = "windows-1250";
// Without this an unpaired surrogate at the end of the text waits for a
// continuation that never comes, and the text passes as encodable.
constexpr auto kFlags = QStringConverter::Flag::Stateless;

// A converter remembers an error for the rest of its life, so each conversion
// gets a fresh one.
bool encodes(QStringView text) {
    QStringEncoder encoder(kCodecName, kFlags);
    // The conversion runs only when its result is taken.
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError();
}

}  // namespace

QByteArray encode(const QString& text) {
    QStringEncoder encoder(kCodecName, kFlags);
    return encoder.encode(text);
}

QString decode(QByteArrayView bytes) {
    QStringDecoder decoder(kCodecName, kFlags);
    return decoder.decode(bytes);
}

bool canEncode(const QString& text) {
    return encodes(text);
}

QString unencodableCharacters(const QString& text) {
    QString found;
    if (encodes(text)) return found;
    for (qsizetype i = 0; i < text.size();) {
        // A character outside the Basic Multilingual Plane is one character to the
        // user, though it takes two UTF-16 units.
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        const QStringView character = QStringView(text).mid(i, length);
        if (!encodes(character) && !found.contains(character)) found += character;
        i += length;
    }
    return found;
}

}  // namespace win1250
