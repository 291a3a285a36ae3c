/*
 * Builds the program's data module. It names every transaction, statement and data set and
 * registers each data set in m_dataSets in creation order. Lists and lookups get their select
 * texts, update holders their write texts, and every list its initial sort and filter state.
 * connect() opens the database and starts the read transaction FBTransaction; each list or lookup
 * opened is recorded in m_opened, so reconnect() can open them again with the same credentials.
 * Row searches scan a data set inside a database action with their own error code, and keys come
 * from GET_KEY in a transaction of their own.
 */
#include "tmydatabase.h"

#include "databaseaction.h"
#include "errorlog.h"
#include "lookups.h"
#include "tmydatabase_support.h"
#include "updateholders.h"

using tmydatabase::ControlsDisabled;

namespace {

// Only the time stamp and the fixed number: connecting fails quietly, and the caller
// decides what the user is told (the database window at start-up).
void logConnectFailure(int step, const DatabaseError& error) {
    // step is 1 before connecting, 2 while connecting and 3 while starting the read transaction,
    // so the line shows which stage failed.
    errorlog::writeLine(QStringLiteral("[0000571413]  log:") + QString::number(step) +
                        QLatin1Char(' ') + error.text());
}

}  // namespace

TmyDataBase::TmyDataBase(QObject* parent)
    : QObject(parent), m_displayFormat(DisplayFormat::system()) {
    FBDataBase.setObjectName(QStringLiteral("FBDataBase"));
    // A query given only the database takes this transaction (see TFIBQuery::setDatabase).
    FBDataBase.setDefaultTransaction(&FBTransaction);
    FBTransaction.setObjectName(QStringLiteral("FBTransaction"));
    DBFTransaction.setObjectName(QStringLiteral("DBFTransaction"));
    DBFMySqlTransaction.setObjectName(QStringLiteral("DBFMySqlTransaction"));
    DBFGetKeyTransaction.setObjectName(QStringLiteral("DBFGetKeyTransaction"));
    // Sets kIdleTimeout (30000 ms) on the write, auxiliary and key transactions.
    setIdleTimeout(kIdleTimeout);

    DBFWorkingSQL.setObjectName(QStringLiteral("DBFWorkingSQL"));
    // Inserts, updates and deletes have no row to fetch.
    DBFWorkingSQL.setGoToFirstRecordOnExecute(false);
    autoNumberSQL.setObjectName(QStringLiteral("autoNumberSQL"));
    mySQL.setObjectName(QStringLiteral("mySQL"));
    makeDataSet(DBFWorkingSelectSQL, QStringLiteral("DBFWorkingSelectSQL"));
    // The text is fixed here; newKey() only sets GENTYPE and opens.
    makeDataSet(DBFGetKey, QStringLiteral("DBFGetKey"))
        .setSelectSql({QStringLiteral("SELECT NEWKEY FROM GET_KEY(:GENTYPE);")});

    // m_lists is what listDataSet() reads; each list's object name and select text come from its
    // definition.
    const QList<std::pair<ListId, TFIBDataSet*>> lists{
        {ListId::Employees, &DBFEmployees}, {ListId::Firms, &DBFFirms},
        {ListId::Terminy, &DBFTerminy},     {ListId::TerminarzGlobalny, &DBFTerminarzGlobalny},
        {ListId::Uslugi, &DBFUslugi},       {ListId::Zlecenia, &DBFZlecenia},
        {ListId::Pozycje, &DBFPozycje},     {ListId::Historia, &DBFHistoria},
    };
    for (const auto& [id, list] : lists) {
        const ListDefinition& definition = listDefinition(id);
        makeDataSet(*list, definition.dataSetName).setSelectSql(definition.selectSql);
        m_lists.insert(id, list);
    }

    const QList<std::pair<TFIBDataSet*, const char*>> lookups{
        {&DBFDictionary, "DBFDictionary"},
        {&DBFFirmClass, "DBFFirmClass"},
        {&DBFRodzajTerminu, "DBFRodzajTerminu"},
        {&DBFRodzajUslugi, "DBFRodzajUslugi"},
        {&DBFTypUslugi, "DBFTypUslugi"},
        {&DBFRodzajZlecenia, "DBFRodzajZlecenia"},
        {&DBFNazwyZlecen, "DBFNazwyZlecen"},
        {&DBFNazwyPozycji, "DBFNazwyPozycji"},
        {&DBFVat, "DBFVat"},
        {&DBFStatZlec, "DBFStatZlec"},
        {&DBFStatPoz, "DBFStatPoz"},
        {&DBFEmployeesPrompt, "DBFEmployeesPrompt"},
        {&DBFFirmsPrompt, "DBFFirmsPrompt"},
        {&DBFUslugiPrompt, "DBFUslugiPrompt"},
        {&DBFUsers, "DBFUsers"},
        {&DBFRights, "DBFRights"},
        {&DBFFindRights, "DBFFindRights"},
        {&DBFUser, "DBFUser"},
        {&DBFLogin, "DBFLogin"},
        {&DBFFirm, "DBFFirm"},
    };
    for (const auto& [lookup, name] : lookups) {
        const QString dataSetName = QString::fromLatin1(name);
        // Each lookup's text is found by the same name the data set is given.
        makeDataSet(*lookup, dataSetName).setSelectSql(lookupSelect(dataSetName));
    }

    const QList<std::pair<TFIBDataSet*, const char*>> checksAndReports{
        {&DBFCheckTerminarz, "DBFCheckTerminarz"},
        {&DBFCheckTerminZlecen, "DBFCheckTerminZlecen"},
        {&DBFCheckTerminPozycji, "DBFCheckTerminPozycji"},
        {&DBFCheckPlatnosciPrzeterminowane, "DBFCheckPlatnosciPrzeterminowane"},
        {&DBFCheckStanMagazynowy, "DBFCheckStanMagazynowy"},
        {&DBFZestawienieZlecen, "DBFZestawienieZlecen"},
        {&DBFZestawienieKontrahentow, "DBFZestawienieKontrahentow"},
        {&DBFZestawienieTerminow, "DBFZestawienieTerminow"},
        {&DBFZestawienieUslug, "DBFZestawienieUslug"},
        {&DBFSzczegolyZlecen, "DBFSzczegolyZlecen"},
        {&DBFPozycjePracownika, "DBFPozycjePracownika"},
    };
    for (const auto& [dataSet, name] : checksAndReports)
        makeDataSet(*dataSet, QString::fromLatin1(name));

    const QList<std::pair<TFIBDataSet*, const char*>> updateHolders{
        {&DBFUEmployees, "DBFUEmployees"}, {&DBFUFirms, "DBFUFirms"},
        {&DBFUTerminy, "DBFUTerminy"},     {&DBFUUslugi, "DBFUUslugi"},
        {&DBFUZlecenia, "DBFUZlecenia"},   {&DBFUPozycje, "DBFUPozycje"},
        {&DBFUHistoria, "DBFUHistoria"},   {&DBFUDictionary, "DBFUDictionary"},
        {&DBFUUsers, "DBFUUsers"},         {&DBFURights, "DBFURights"},
        {&DBFUAllRights, "DBFUAllRights"}, {&DBFUPozycjeKopiuj, "DBFUPozycjeKopiuj"},
    };
    for (const auto& [holder, name] : updateHolders) {
        // The texts are looked up by the holder's name and copied into the holder, which never
        // connects.
        const UpdateHolderDefinition& texts = updateHolder(QString::fromLatin1(name));
        makeDataSet(*holder, QString::fromLatin1(name));
        holder->insertSql = texts.insertSql;
        holder->updateSql = texts.updateSql;
        holder->deleteSql = texts.deleteSql;
    }

    // Every list has its filter fragments and initial sort before any refresh reads them.
    resetListState();
}

TmyDataBase::~TmyDataBase() = default;

TFIBDataSet& TmyDataBase::makeDataSet(TFIBDataSet& dataSet, const QString& name) {
    // The object name is what dataSet(name) searches for, and closeAll() closes m_dataSets in
    // reverse of this order.
    dataSet.setObjectName(name);
    m_dataSets.append(&dataSet);
    return dataSet;
}

void TmyDataBase::setIdleTimeout(int milliseconds) {
    // The read transaction holds the lists open for the whole connection.
    DBFTransaction.setTimeout(milliseconds);
    DBFMySqlTransaction.setTimeout(milliseconds);
    DBFGetKeyTransaction.setTimeout(milliseconds);
}

bool TmyDataBase::connect(const QString& location, const QString& user, const QString& password) {
    // reconnect() copies the list before calling here, because it is emptied on every connect.
    m_opened.clear();
    int step = 1;
    try {
        // Any existing connection is closed by force first, so connecting to another location
        // never keeps the old one.
        if (FBDataBase.isConnected()) FBDataBase.closeByForce();
        FBDataBase.setLocation(location);
        // Cleared so the lines do not pile up; reconnect() reads user_name and password back from
        // them.
        FBDataBase.parameters().clear();
        FBDataBase.parameters() << QStringLiteral("user_name=") + user
                                << QStringLiteral("password=") + password;
        step = 2;
        FBDataBase.setConnected(true);
        step = 3;
        FBTransaction.start();
    } catch (const DatabaseError& error) {
        logConnectFailure(step, error);
        // Without its read transaction the connection can open no list: the caller
        // must treat it as failed, not find out at the first list.
        if (step == 3) FBDataBase.closeByForce();
    }
    // After a failure at step 3 the forced close above makes this false instead of true.
    return FBDataBase.isConnected();
}

bool TmyDataBase::reconnect() {
    // A copy, because connect() clears m_opened.
    const QList<TFIBDataSet*> opened = m_opened;
    const QStringList parameters = FBDataBase.parameters();
    // Returns everything after the first "=" that follows the name, so "password=a=b" gives "a=b";
    // a missing name gives an empty string.
    const auto value = [&parameters](const QString& name) {
        for (const QString& line : parameters)
            if (line.startsWith(name + QLatin1Char('='))) return line.mid(name.size() + 1);
        return QString();
    };
    if (!connect(FBDataBase.location(), value(QStringLiteral("user_name")),
                 value(QStringLiteral("password")))) {
        // For the attempt after this one.
        m_opened = opened;
        return false;
    }
    // Reopened in first-opened order; each success is noted again in the m_opened that connect()
    // cleared, so one that fails is left out of it until it is opened again.
    for (TFIBDataSet* dataSet : opened) {
        try {
            dataSet->open();
            noteOpened(*dataSet);
        } catch (const DatabaseError&) {
            // Left closed, as a list whose refresh failed is; the next refresh opens it.
        }
    }
    return true;
}

void TmyDataBase::noteOpened(TFIBDataSet& dataSet) {
    // No duplicates, so m_opened keeps each data set's first-open position.
    if (!m_opened.contains(&dataSet)) m_opened.append(&dataSet);
}

void TmyDataBase::closeAll() {
    // The connection goes first, then the data sets in reverse creation order, then the three
    // plain queries.
    FBDataBase.closeByForce();
    for (auto it = m_dataSets.crbegin(); it != m_dataSets.crend(); ++it) (*it)->close();
    DBFWorkingSQL.close();
    autoNumberSQL.close();
    mySQL.close();
}

void TmyDataBase::resetListState() {
    for (ListId id : allLists()) {
        const ListDefinition& definition = listDefinition(id);
        TqueryParam& state = m_listState[id];
        // One empty string per fragment line of the definition: three fragment lines give {"", "",
        // ""}.
        state.fragments = QStringList(definition.fragmentLines.size());
        state.sortColumn = definition.initialSortColumn;
        state.ascending = true;
    }
    // The contractor chooser's filters are reset together with the lists.
    firmsFilter.clear();
}

TFIBDataSet* TmyDataBase::dataSet(const QString& name) const {
    // A linear search; the first data set with that object name wins.
    for (TFIBDataSet* dataSet : m_dataSets)
        if (dataSet->objectName() == name) return dataSet;
    return nullptr;
}

TFIBDataSet& TmyDataBase::listDataSet(ListId id) {
    return *m_lists.value(id);
}

TqueryParam& TmyDataBase::queryParam(ListId id) {
    // operator[] inserts a default state for an id not seen before.
    return m_listState[id];
}

template <typename Matches>
bool TmyDataBase::locate(TFIBDataSet& dataSet, qint64 errorCode, Matches matches) {
    // Held for the whole scan and released on return or on an exception.
    ControlsDisabled scan(dataSet);
    // The scan stops at the first match, leaving it current; a reported error empties the result,
    // which value_or turns into false.
    return runDatabaseAction({.code = errorCode},
                             [&] {
                                 for (dataSet.first(); !dataSet.eof(); dataSet.next())
                                     if (matches()) return true;
                                 return false;
                             })
        .value_or(false);
}

bool TmyDataBase::locateInteger(TFIBDataSet& dataSet, const QString& column, qint64 value) {
    // Error code 2030 for integer searches, 1030 for text searches.
    return locate(dataSet, 2030, [&] { return dataSet.field(column).asInteger() == value; });
}

bool TmyDataBase::locateText(TFIBDataSet& dataSet, const QString& column, const QString& value) {
    return locate(dataSet, 1030, [&] { return dataSet.field(column).asString() == value; });
}

bool TmyDataBase::flagFromField(const FieldValue& value) {
    // Only the exact text "T" is true; "t", "N" and any other value are false.
    return value.asString() == QLatin1String("T");
}

QString TmyDataBase::flagToText(bool flag) {
    return flag ? QStringLiteral("T") : QStringLiteral("N");
}

std::optional<int> TmyDataBase::newKey(int genType) {
    // Closed first, so each request opens a fresh cursor with the new GENTYPE.
    DBFGetKey.close();
    const std::optional<std::optional<int>> key =
        runInTransaction(DBFGetKeyTransaction, {.code = 79001}, [&]() -> std::optional<int> {
            DBFGetKey.prepare();
            DBFGetKey.setParamInteger(QStringLiteral("GENTYPE"), genType);
            DBFGetKey.open();
            // An unknown type gives no row; a procedure that hands out -1 has no key either.
            if (DBFGetKey.isEmpty()) return std::nullopt;
            // Field 0 is NEWKEY, narrowed to int.
            const int taken = int(DBFGetKey.field(0).asInteger());
            return taken == -1 ? std::nullopt : std::optional<int>(taken);
        });
    // Both kinds of empty end up as nullopt for the caller.
    return key.value_or(std::nullopt);
}
