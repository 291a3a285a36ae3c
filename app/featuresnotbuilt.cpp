#include "featuresnotbuilt.h"

#include "mainwindowservices.h"
#include "tdmraporty.h"

void setFeaturesNotBuilt(MainWindowServices& services, TDMRaporty& reports) {
    // The report catalogue: the reports page offers no reports to fill or reset.
    services.refreshReportLookups = [] {};
    services.resetReportControls = [] {};
    // Without the reports page there is no issue date to print.
    reports.commonValues().issueDate = [] { return std::optional<QString>(); };
}
