#pragma once

#include <QString>
#include <QStringList>

class TmyDataBase;
class TVXUtilities;
struct TconfigPP;

// The deadline check's report: for each section the options switch on, in the order
// deadline list, order deadlines, position deadlines, overdue payments, low stock, one
// block of lines per row, each ending in an empty line and the separator line. Dates
// show as dd-mm-yyyy with the utilities' separator, amounts as "0.00" with the given
// decimal separator. A section whose statement fails is reported with its code and
// adds nothing; the others still run.
QStringList deadlineReport(TmyDataBase& dataModule, const TconfigPP& options, int today,
                           const TVXUtilities& dates, const QString& decimalSeparator);

inline constexpr qint64 kDeadlineCheckErrorCode = 112058;
inline constexpr qint64 kStockCheckErrorCode = 702011;
