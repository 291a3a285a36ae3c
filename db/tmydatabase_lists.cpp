#include "databaseaction.h"
#include "keyedlist.h"
#include "schema.h"
#include "tmydatabase.h"
#include "tmydatabase_support.h"

using tmydatabase::ControlsDisabled;

namespace {

// The contractor chooser's filter lines of the contractor list's select text, with
// the parameter each one uses and the FIRMY column its pattern is matched against.
struct ChooserFilterLine {
    int line;
    const char* condition;
    const char* parameter;
    const char* column;
};
constexpr ChooserFilterLine kKindLine{9, "AND RDKON LIKE :RDKON ", "RDKON", "RDKON"};
constexpr ChooserFilterLine kNameLine{10, "AND UPPER(NAZWA) LIKE :NAZWA ", "NAZWA", "NAZWA"};
constexpr ChooserFilterLine kNipLine{11, "AND NIP LIKE :NIP ", "NIP", "NIP"};
constexpr ChooserFilterLine kTownLine{12, "AND UPPER(MIASTO) LIKE :MIASTO ", "MIASTO", "MIASTO"};

// The server gives a LIKE pattern parameter the type of the column it is matched
// against and refuses a longer value. A fragment as long as the field allows, with
// "%" on both sides, is longer than the column: such a pattern is cast to a type that
// holds it, and every other condition stays as it always was.
QString conditionFor(const ChooserFilterLine& line, const QString& pattern) {
    const QString condition = QString::fromLatin1(line.condition);
    int width = 0;
    for (const schema::Table& table : schema::tables())
        if (table.name == QLatin1String("FIRMY"))
            for (const schema::Column& column : table.columns)
                if (column.name == QLatin1String(line.column)) width = column.length;
    if (width == 0 || pattern.size() <= width) return condition;
    const QString parameter = QLatin1Char(':') + QLatin1String(line.parameter);
    return QString(condition).replace(
        parameter, QStringLiteral("CAST(%1 AS VARCHAR(%2))").arg(parameter).arg(pattern.size()));
}

void putLine(QStringList& lines, int index, const QString& text) {
    if (index < 0) return;
    while (lines.size() <= index) lines.append(QString());
    lines[index] = text;
}

// The server's UPPER on text without a character set changes a-z only; the typed
// value is made to match it, so a Polish letter matches only itself.
QString upperAsciiLetters(QString text) {
    for (QChar& c : text)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    return text;
}

QString contains(const QString& value) {
    return QLatin1Char('%') + value + QLatin1Char('%');
}

}  // namespace

QStringList TmyDataBase::listLines(TFIBDataSet& dataSet, const ListDefinition& definition,
                                   const TqueryParam& state) const {
    QStringList lines = dataSet.selectSql();
    for (int i = 0; i < definition.fragmentLines.size(); ++i)
        putLine(lines, definition.fragmentLines[i], state.fragments.value(i));
    putLine(lines, definition.onlyActiveLine,
            m_onlyActive ? QStringLiteral("AND AKT=\"T\"") : QString());
    putLine(lines, definition.sortLine, state.sortColumn);
    // Without the key a sort by a column with repeated values would leave rows of equal
    // values in whatever order the server reads them, changing between refreshes.
    const QString direction = state.ascending ? QStringLiteral("ASC") : QStringLiteral("DESC");
    putLine(lines, definition.directionLine,
            definition.keyField.isEmpty()
                ? direction
                : QStringLiteral("%1, %2 %1").arg(direction, definition.keyField));
    return lines;
}

bool TmyDataBase::openList(TFIBDataSet& dataSet, const ListDefinition& definition,
                           QStringList lines, const std::function<void()>& setParameters,
                           qint64 errorCode, const KeyedStatements* byKey) {
    return runDatabaseAction({.code = errorCode, .cleanup = [&] { dataSet.close(); }}, [&] {
        dataSet.close();
        // An unchanged text keeps its prepared statement.
        if (lines != dataSet.selectSql()) dataSet.setSelectSql(lines);
        if (setParameters) setParameters();
        // Before opening, so that a grid's first look at the rows shows them formatted.
        installDisplayHooks(dataSet, definition.displayHooks, m_displayFormat);
        if (byKey)
            dataSet.openByKey(byKey->order, byKey->rows, byKey->keyField, byKey->descending);
        else
            dataSet.open();
        noteOpened(dataSet);
    });
}

bool TmyDataBase::refreshList(ListId id) {
    return refreshList(listDataSet(id), listDefinition(id), queryParam(id));
}

bool TmyDataBase::refreshList(TFIBDataSet& dataSet, const ListDefinition& definition,
                              const TqueryParam& state) {
    const QStringList lines = listLines(dataSet, definition, state);
    // A sort by a column without an index would have the server sort every joined
    // row at its full width before the first screen; the keys sort narrow.
    const std::optional<KeyedStatements> byKey =
        m_readByKey ? keyedStatements(definition, lines, state.sortColumn, state.ascending)
                    : std::nullopt;
    return openList(dataSet, definition, lines, {}, definition.errorCode,
                    byKey ? &*byKey : nullptr);
}

bool TmyDataBase::refreshEmployeesFor(const QString& nrewid) {
    const ListDefinition& definition = listDefinition(ListId::Employees);
    QStringList lines = listLines(DBFEmployees, definition, queryParam(ListId::Employees));
    putLine(lines, definition.fragmentLines.value(0, 31), QStringLiteral("AND NREWID=:NREWID"));
    return openList(
        DBFEmployees, definition, lines,
        [&] { DBFEmployees.setParamText(QStringLiteral("NREWID"), nrewid); }, 252236);
}

bool TmyDataBase::refreshListOfOrder(ListId id, qint64 idzlecenia) {
    const ListDefinition& definition = listDefinition(id);
    TqueryParam& state = queryParam(id);
    if (state.fragments.isEmpty()) state.fragments.append(QString());
    state.fragments[0] = QStringLiteral("AND IDZLECENIA=") + QString::number(idzlecenia);
    TqueryParam asked = state;
    asked.fragments[0] = QStringLiteral("AND IDZLECENIA=:IDZLECENIA");
    TFIBDataSet& dataSet = listDataSet(id);
    return openList(
        dataSet, definition, listLines(dataSet, definition, asked),
        [&] { dataSet.setParamInteger(QStringLiteral("IDZLECENIA"), idzlecenia); },
        definition.errorCode);
}

bool TmyDataBase::refreshFirmsWithFilters() {
    const ListDefinition& definition = listDefinition(ListId::Firms);
    QStringList lines = listLines(DBFFirms, definition, queryParam(ListId::Firms));
    const ContractorFilter filter = firmsFilter;
    const auto used = [](const QString& value) { return !value.trimmed().isEmpty(); };
    // The typed values travel only as parameters, never inside the text.
    const QList<std::pair<ChooserFilterLine, QString>> patterns{
        {kNameLine, used(filter.name) ? contains(upperAsciiLetters(filter.name)) : QString()},
        {kNipLine, used(filter.nip) ? contains(filter.nip) : QString()},
        {kTownLine, used(filter.town) ? contains(upperAsciiLetters(filter.town)) : QString()},
    };
    putLine(lines, kKindLine.line,
            used(filter.kind) ? QString::fromLatin1(kKindLine.condition) : QString());
    for (const auto& [line, pattern] : patterns)
        putLine(lines, line.line, pattern.isEmpty() ? QString() : conditionFor(line, pattern));
    const auto setParameters = [&] {
        if (used(filter.kind))
            DBFFirms.setParamInteger(kKindLine.parameter, filter.kind.trimmed().toInt());
        for (const auto& [line, pattern] : patterns)
            if (!pattern.isEmpty()) DBFFirms.setParamText(line.parameter, pattern);
    };
    return openList(DBFFirms, definition, lines, setParameters, 141533);
}

bool TmyDataBase::refreshDataSet(TFIBDataSet& dataSet) {
    const ActionFailure failure{
        .code = 702011, .cleanup = [&] { dataSet.close(); }, .subject = dataSet.objectName()};
    return runDatabaseAction(failure, [&] {
        dataSet.close();
        dataSet.open();
        noteOpened(dataSet);
    });
}

bool TmyDataBase::openDictionary(const QString& dictionaryCode) {
    return runDatabaseAction({.code = 36, .cleanup = [&] { DBFDictionary.close(); }}, [&] {
        DBFDictionary.close();
        DBFDictionary.setParamText(QStringLiteral("IDSLOWNIK"), dictionaryCode);
        DBFDictionary.open();
    });
}

bool TmyDataBase::openCheckDataSet(TFIBDataSet& dataSet, int idataod, int idatado) {
    return runDatabaseAction({.code = 112058, .cleanup = [&] { dataSet.close(); }}, [&] {
        dataSet.close();
        dataSet.setParamInteger(QStringLiteral("IDATAOD"), idataod);
        if (idatado >= 0) dataSet.setParamInteger(QStringLiteral("IDATADO"), idatado);
        dataSet.open();
    });
}

QStringList TmyDataBase::vatChoices() {
    const QStringList none{QString()};
    return runDatabaseAction(
               {.code = 280914},
               [&] {
                   DBFVat.close();
                   DBFVat.open();
                   ControlsDisabled scan(DBFVat);
                   QStringList choices = none;
                   for (DBFVat.first(); !DBFVat.eof(); DBFVat.next())
                       choices.append(DBFVat.field(QStringLiteral("OPIS")).asString());
                   return choices;
               })
        .value_or(none);
}
