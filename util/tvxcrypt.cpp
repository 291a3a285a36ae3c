#include "tvxcrypt.h"

namespace {

// Scrambling adds the key byte, unscrambling subtracts it; unsigned char
// arithmetic wraps modulo 256 on both ways.
void shiftByKey(QByteArray& text, const QByteArray& key, int direction) {
    if (key.isEmpty()) return;
    qsizetype k = 0;
    for (char& c : text) {
        const auto shift = static_cast<unsigned char>(key.at(k));
        c = static_cast<char>(static_cast<unsigned char>(c) + direction * shift);
        k = (k + 1) % key.size();
    }
}

}  // namespace

void TVXCrypt::Scramble() {
    shiftByKey(Cryptogram, Key, +1);
}

void TVXCrypt::Unscramble() {
    shiftByKey(Cryptogram, Key, -1);
}
