/*
 * Answers the shared report variables: the company description read from contractor 1 and cached
 * per run, the issue date text from the issueDate hook, the page number from the run's slots, and
 * a fixed caption table for any other name.
 */
#include "commonvalues.h"

#include <QHash>

#include "tmydatabase.h"

namespace {

const QHash<QString, QString>& captions() {
    // Built once, on first use, by the immediately invoked lambda; several template names share
    // one caption.
    static const QHash<QString, QString> texts = [] {
        QHash<QString, QString> t;
        t.insert(QStringLiteral("SZ_T_UWAGIKLIENTA"), QStringLiteral("Uwagi klienta"));
        t.insert(QStringLiteral("SZ_T_MATERIALY"), QStringLiteral("Materia"));
        for (const char* name : {"SZ_T_O_IDUSLUGI", "SZ_T_POZ_O_IDUSLUGI", "ZP_T_O_IDUSLUGI",
                                 "ZP_T_PRZYP_O_IDUSLUGI", "ZZ_T_O_IDUSLUGI"})
            t.insert(QLatin1String(name), QStringLiteral("Usługa"));
        t.insert(QStringLiteral("ZU_T_CENNIK"), QStringLiteral("Cennik towarów i usług"));
        for (const char* name :
             {"SZ_T_O_OPIEKUN", "SZ_T_POZ_O_WYKONAWCA", "ZZ_T_O_OPIEKUN", "SZ_T_HIS_O_WYKONAWCA"})
            t.insert(QLatin1String(name), QStringLiteral("Odpowiedzialny"));
        return t;
    }();
    return texts;
}

}  // namespace

CommonValues::CommonValues(TmyDataBase& database, const ReportSlots& run)
    : m_database(database), m_run(run) {}

QString CommonValues::value(const QString& name) const {
    // Any exception from the database, the hook or the lookup gives an empty text, so value never
    // throws into the report.
    try {
        return computed(name);
    } catch (...) {
        return {};
    }
}

QString CommonValues::computed(const QString& name) const {
    if (name == QLatin1String("FIRMA")) {
        // Cached in m_company until startRun resets it; a contractor with no description is cached
        // as an empty text and not read again.
        if (!m_company) m_company = m_database.describeContractor(1).value_or(QString());
        return *m_company;
    }
    if (name == QLatin1String("WYSTAWIONO")) {
        const std::optional<QString> date = issueDate();
        return date ? QStringLiteral("Wystawiono ") + *date : QString();
    }
    if (name == QLatin1String("STRONA")) return QString::number(m_run.PageNo);
    // An unknown name reads as an empty text, the default QHash::value gives.
    return captions().value(name);
}
