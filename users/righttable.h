#pragma once

#include <QString>
#include <array>

// The rights the rights window offers: code 0 on its own, then the codes 1-18 as a grid
// of boxes whose rows are the lists and functions and whose columns say what the code
// allows there.
struct RightBox {
    int code;
    QString row;
    QString column;  // "Odczyt", "Zapis" or "Dostęp"; empty for code 0
};

inline constexpr int kRightBoxCount = 19;

const std::array<RightBox, kRightBoxCount>& rightBoxes();
