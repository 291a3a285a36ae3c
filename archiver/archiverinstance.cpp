/*
 * Claims the archiver's single-instance guard at start-up; if the guard is held elsewhere, the
 * user is told and the caller receives null.
 */
#include "archiverinstance.h"

#include <QMessageBox>

namespace stashwell {

std::unique_ptr<platform::SingleInstanceGuard> claimSingleInstance(const QString& lockFolder) {
    auto guard = std::make_unique<platform::SingleInstanceGuard>(
        QStringLiteral("ApplicationTervalisArchiwizacja"), lockFolder);
    if (guard->acquired()) return guard;
    QMessageBox::information(nullptr, QStringLiteral("Informacja"),
                             QStringLiteral("Program Archiwizacja jest już uruchomiony!"));
    return nullptr;
}

}  // namespace stashwell
