#include "daterangefilter.h"

#include "orderfilterbar.h"
#include "tmydatabase.h"

void setDateRangeFragments(TmyDataBase& dataModule, int from, int to) {
    // Both lists keep their date condition in the same place among their fragments.
    constexpr int kDateFragment = OrderFilterBar::kDateFragment;
    dataModule.queryParam(ListId::Zlecenia).fragments[kDateFragment] =
        QStringLiteral("AND DATAZLECENIA >= %1 AND DATAZLECENIA <= %2").arg(from).arg(to);
    dataModule.queryParam(ListId::TerminarzGlobalny).fragments[kDateFragment] =
        QStringLiteral("AND DATATERMINU >= %1 AND DATATERMINU <= %2").arg(from).arg(to);
}
