/*
 * Takes the single-copy guard unless multiple runs are allowed. The guard lives in the returned
 * claim for as long as the caller keeps it.
 */
#include "singleinstancecheck.h"

#include <QMessageBox>

#include "applicationend.h"

InstanceClaim claimSingleInstance(const QStringList& arguments, const QString& lockFolder) {
    InstanceClaim claim;
    // With no first argument, value returns an empty string, which does not match, so the guard is
    // taken.
    if (arguments.value(1) == QLatin1String("ENABLEMULTIRUN")) return claim;
    claim.guard = std::make_unique<platform::SingleInstanceGuard>(
        QStringLiteral("ApplicationShuQuilvane"), lockFolder);
    if (claim.guard->acquired()) return claim;
    claim.refused = true;
    QMessageBox::information(nullptr, QStringLiteral("Informacja"),
                             QStringLiteral("Quilvane Norvex jest już uruchomiony!"));
    // The claim still holds the guard, marked as refused.
    requestApplicationEnd();
    return claim;
}
