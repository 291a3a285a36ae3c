/*
 * Maps a history entry between a DBFHistoria row and statement parameters. Both sides use the same
 * four column names, and unlike the deadline description no text is trimmed.
 */
#include "historyrecord.h"

#include "tfibdataset.h"
#include "tfibquery.h"

HistoryRecord currentHistoryEntry(const TFIBDataSet& history) {
    const auto field = [&history](const char* name) {
        return history.field(QString::fromLatin1(name));
    };
    HistoryRecord entry;
    entry.nazwa = field("NAZWA").asString();
    // The yyyymmdd date is read as a 64-bit integer and narrowed to int.
    entry.dataCzynnosci = int(field("DATACZYNNOSCI").asInteger());
    entry.wykonawca = field("WYKONAWCA").asString();
    entry.opisHistorii = field("OPISHISTORII").asString();
    return entry;
}

void bindHistoryEntry(TFIBQuery& statement, const HistoryRecord& entry) {
    statement.setParamText(QStringLiteral("WYKONAWCA"), entry.wykonawca);
    statement.setParamInteger(QStringLiteral("DATACZYNNOSCI"), entry.dataCzynnosci);
    statement.setParamText(QStringLiteral("NAZWA"), entry.nazwa);
    statement.setParamText(QStringLiteral("OPISHISTORII"), entry.opisHistorii);
}
