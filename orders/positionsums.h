#pragma once

#include <QtGlobal>
#include <optional>

class TmyDataBase;

// What the positions of one order add up to, cancelled positions (status 11) left out.
struct PositionSums {
    double netto = 0.0;
    double vat = 0.0;
    double brutto = 0.0;
};

// Read in the auxiliary transaction; nullopt after a database error, which is reported.
std::optional<PositionSums> sumPositions(TmyDataBase& dataModule, qint64 idzlecenia);

inline constexpr qint64 kPositionSumsErrorCode = 181228;
