#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Reverses the scrambling of database settings that earlier installations left in
// the registry. The output always has the length of the input.
QByteArray registryUnscramble(QByteArrayView bytes, quint16 seed);

// Seeds of the products whose settings the registry holds.
inline constexpr quint16 kRegistrySeedDefault = 28411;
inline constexpr quint16 kRegistrySeedOstrabel = 31729;
