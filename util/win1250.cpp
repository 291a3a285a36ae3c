#include "win1250.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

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
    // Lists decode every value of every row they show or search, and a named converter
    // is costly to make; one byte is always one character, so a table made once from
    // the same converter gives the same text.
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> characters{};
        for (int byte = 0; byte < 256; ++byte) {
            QStringDecoder decoder(kCodecName, kFlags);
            const char single = char(byte);
            const QString text = decoder.decode(QByteArrayView(&single, 1));
            characters[byte] = text.isEmpty() ? u'\uFFFD' : text.at(0).unicode();
        }
        return characters;
    }();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) *out++ = QChar(table[quint8(byte)]);
    return text;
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
