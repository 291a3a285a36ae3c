#include "registryscrambler.h"

QByteArray registryUnscramble(QByteArrayView bytes, quint16 seed) {
    QByteArray result(bytes.size(), Qt::Uninitialized);
    quint32 s = seed;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const quint32 b = static_cast<unsigned char>(bytes[i]);
        result[i] = static_cast<char>(b ^ (s >> 8));
        // The key follows the scrambled byte, so values written by earlier
        // installations unscramble without knowing their plain text.
        s = ((b + s) * 63110u + 88278u) & 0xFFFFu;
    }
    return result;
}
