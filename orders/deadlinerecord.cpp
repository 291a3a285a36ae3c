/*
 * Maps a deadline between a data set row and statement parameters. currentDeadline reads the five
 * columns by name from whichever list it is given. bindDeadline sets the same five as parameters
 * and trims only the description.
 */
#include "deadlinerecord.h"

#include "tfibdataset.h"
#include "tfibquery.h"
#include "tmydatabase.h"

namespace {

// Blanks and control characters (line breaks among them) at both ends, as every text
// of the program counts them; a non-breaking space is text.
QString withoutBlankEnds(const QString& text) {
    // Two indexes close in from both ends. For "\n ab \r", first stops at 2 and last at 4, giving
    // "ab". An all-blank text leaves first equal to last and gives an empty result.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) <= u' ') ++first;
    while (last > first && text.at(last - 1) <= u' ') --last;
    return text.mid(first, last - first);
}

}  // namespace

DeadlineRecord currentDeadline(const TFIBDataSet& deadlines) {
    const auto field = [&deadlines](const char* name) {
        return deadlines.field(QString::fromLatin1(name));
    };
    DeadlineRecord deadline;
    deadline.rdter = field("RDTER").asInteger();
    // The date is read as a 64-bit integer and narrowed to int.
    deadline.dataTerminu = int(field("DATATERMINU").asInteger());
    deadline.akt = TmyDataBase::flagFromField(field("AKT"));
    deadline.opisTerminu = field("OPISTERMINU").asString();
    deadline.inne = field("INNE").asString();
    return deadline;
}

void bindDeadline(TFIBQuery& statement, const DeadlineRecord& deadline) {
    statement.setParamInteger(QStringLiteral("DATATERMINU"), deadline.dataTerminu);
    statement.setParamInteger(QStringLiteral("RDTER"), deadline.rdter);
    statement.setParamText(QStringLiteral("OPISTERMINU"), withoutBlankEnds(deadline.opisTerminu));
    statement.setParamText(QStringLiteral("INNE"), deadline.inne);
    // AKT is bound as text, not as an integer, through flagToText.
    statement.setParamText(QStringLiteral("AKT"), TmyDataBase::flagToText(deadline.akt));
}
