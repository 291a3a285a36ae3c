#pragma once

#include <QByteArray>

// Additive key cipher that hides the database password in config.dat.
// It only keeps the text out of plain sight; it is no security measure.
class TVXCrypt {
public:
    QByteArray Key;
    QByteArray Cryptogram;

    void Scramble();
    void Unscramble();
};
