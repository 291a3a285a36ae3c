#pragma once

#include <QList>
#include <QtGlobal>
#include <random>

// The one source of chance of the generator: the same seed gives the same database,
// so that two machines can compare their figures on equal data.
class RandomSource {
public:
    explicit RandomSource(quint64 seed) : m_engine(seed) {}

    // A whole number from low to high, both included.
    int between(int low, int high) { return low + int(m_engine() % quint64(high - low + 1)); }
    // A number in [0, 1).
    double unit() { return double(m_engine() >> 11) * 0x1.0p-53; }
    bool chance(double probability) { return unit() < probability; }

    template <typename T>
    const T& pick(const QList<T>& items) {
        return items[between(0, int(items.size()) - 1)];
    }

    // An index below count that favours the low end, as a few regular clients place
    // most of the orders: the square of a uniform number piles up near 0.
    int skewedIndex(int count) {
        const double u = unit();
        return qMin(count - 1, int(u * u * count));
    }

private:
    std::mt19937_64 m_engine;
};
