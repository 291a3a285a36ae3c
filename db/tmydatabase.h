#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "displayhooks.h"
#include "fieldvalue.h"
#include "listdefinitions.h"
#include "tfibdatabase.h"
#include "tfibdataset.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

// The sort and filter state of one list, kept for the run: the list's own
// operations write the filter fragments, each empty or a condition beginning with
// "AND", and the data module puts them into the fixed lines of the select text.
struct KeyedStatements;

struct TqueryParam {
    QStringList fragments;
    QString sortColumn;
    bool ascending = true;
};

// The four filters of the contractor chooser. They belong to the data module rather
// than to the chooser because the main contractor list shares the data set and must
// be told to drop them.
struct ContractorFilter {
    QString kind;  // KOD of the RDKON entry as decimal text
    QString name;
    QString nip;
    QString town;

    void clear() { *this = {}; }
};

// The one data module of the program: the connection, its four transactions, the
// statements every write and auxiliary read goes through, every list and lookup data
// set, the lists' sort and filter state, and the generic operations the windows call.
// Every operation runs as a database action (databaseaction.h): a database error is
// reported with the operation's own code and the result is empty - nullopt, false, a
// closed list; faults of the program (DatabaseUsageError) pass through.
class TmyDataBase : public QObject {
    Q_OBJECT
public:
    static constexpr int kIdleTimeout = 30000;

    explicit TmyDataBase(QObject* parent = nullptr);
    ~TmyDataBase() override;

    // The interval after which an idle write, auxiliary or key transaction is rolled
    // back (between one and two intervals after its last server call).
    void setIdleTimeout(int milliseconds);
    void setDisplayFormat(const DisplayFormat& format) { m_displayFormat = format; }
    const DisplayFormat& displayFormat() const { return m_displayFormat; }

    // connect(location, user, password) below must not hide the signal-slot one.
    using QObject::connect;

    // Connection and lists.
    bool connect(const QString& location, const QString& user, const QString& password);
    // After the connection was lost: connects again with what the last connect was given
    // and reopens, with their texts and parameters as they were, the lists and lookups
    // opened through the module since then, so that the windows show rows again. false
    // (nothing reopened) while the server still cannot be reached.
    bool reconnect();
    void closeAll();
    void resetListState();

    TFIBDataSet& listDataSet(ListId id);
    TqueryParam& queryParam(ListId id);
    bool onlyActive() const { return m_onlyActive; }
    // On by default: the long lists read their order as keys (keyedlist.h). Off, every
    // list is read whole as its text stands, which is what the benchmarks compare with.
    void setReadByKey(bool on) { m_readByKey = on; }
    void setOnlyActive(bool on) { m_onlyActive = on; }
    ContractorFilter firmsFilter;

    // Writes the list state into the list's lines and reopens it with its display
    // hooks. false leaves the list closed after the error report.
    bool refreshList(ListId id);
    bool refreshList(TFIBDataSet& dataSet, const ListDefinition& definition,
                     const TqueryParam& state);
    // The employee list holding one employee, for a report.
    bool refreshEmployeesFor(const QString& nrewid);
    // One of an order's lists (positions, deadlines, history) holding that order's rows,
    // for a report that walks many orders: the list's first filter line becomes
    // "AND IDZLECENIA=" and the key, as everywhere, but the statement asks for the key
    // as a parameter, so that it is prepared once rather than once per order.
    bool refreshListOfOrder(ListId id, qint64 idzlecenia);
    // The contractor list with the chooser's filters of firmsFilter.
    bool refreshFirmsWithFilters();
    bool refreshDataSet(TFIBDataSet& dataSet);
    bool openDictionary(const QString& dictionaryCode);
    // idatado below 0 leaves that parameter alone: the payment check has none.
    bool openCheckDataSet(TFIBDataSet& dataSet, int idataod, int idatado = -1);
    // A blank entry, then the VAT rates in the order of DBFVat.
    QStringList vatChoices();

    // Rows. The first row whose column equals the value becomes current; when none
    // does, the last row stays current and the result is false, so that a caller
    // does not act on a row that merely happened to be left current.
    bool locateInteger(TFIBDataSet& dataSet, const QString& column, qint64 value);
    bool locateText(TFIBDataSet& dataSet, const QString& column, const QString& value);
    static bool flagFromField(const FieldValue& value);
    static QString flagToText(bool flag);

    // Auxiliary operations, each in a transaction of its own (auxiliaryread.h); after a
    // failure, reported with the operation's code, the result is empty. The existence
    // test alone tells nobody: each caller decides what a test that failed means (one
    // that must not duplicate a value refuses it).
    std::optional<bool> exists(const QString& value, const QString& table, const QString& column);
    std::optional<QString> readSystemValue(const QString& kind, const QString& key);
    bool writeSystemValue(const QString& kind, const QString& key, const QString& value);
    bool deleteByIntegerKey(qint64 value, const QString& table, const QString& column);
    std::optional<int> nextLp();
    std::optional<QString> describeRecord(const QString& table, const QString& condition,
                                          const QStringList& columns);
    std::optional<QString> describeContractor(qint64 idfirmy);

    // A key from GET_KEY for generator type 1-7. None when GET_KEY has none for the type
    // (no row, or -1) - an outcome for the caller to tell, not an error - and none after
    // a failure, which is reported.
    std::optional<int> newKey(int genType);

    // SYSTEM inside the caller's DBFTransaction, for the order numbering: the caller
    // started the transaction, ends it, and handles DatabaseError.
    QString readSystemValueInWrite(const QString& kind, const QString& key);
    void writeSystemValueInWrite(const QString& kind, const QString& key, const QString& value);
    // Takes the row's write lock for the rest of the caller's transaction, waiting as the
    // transaction's parameters say; a missing row locks nothing.
    void lockSystemValueInWrite(const QString& kind, const QString& key);

    TFIBDatabase FBDataBase;
    TFIBTransaction FBTransaction{&FBDataBase,
                                  {"isc_tpb_read", "isc_tpb_wait", "isc_tpb_read_committed"}};
    // The server default: concurrency, wait, read-write.
    TFIBTransaction DBFTransaction{&FBDataBase};
    TFIBTransaction DBFMySqlTransaction{&FBDataBase, {"isc_tpb_wait", "isc_tpb_read_committed"}};
    TFIBTransaction DBFGetKeyTransaction{&FBDataBase, {"isc_tpb_wait", "isc_tpb_read_committed"}};

    // DBFWorkingSQL carries every insert, update and delete.
    TFIBQuery DBFWorkingSQL{&FBDataBase, &DBFTransaction};
    TFIBDataSet DBFWorkingSelectSQL{&FBDataBase, &DBFTransaction};
    TFIBQuery autoNumberSQL{&FBDataBase, &DBFTransaction};
    TFIBQuery mySQL{&FBDataBase, &DBFMySqlTransaction};
    TFIBDataSet DBFGetKey{&FBDataBase, &DBFGetKeyTransaction};

    // The eight lists, on FBTransaction.
    TFIBDataSet DBFEmployees{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFFirms{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFTerminy{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFTerminarzGlobalny{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFUslugi{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFZlecenia{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFPozycje{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFHistoria{&FBDataBase, &FBTransaction};

    // Lookups, on FBTransaction.
    TFIBDataSet DBFDictionary{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFFirmClass{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFRodzajTerminu{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFRodzajUslugi{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFTypUslugi{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFRodzajZlecenia{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFNazwyZlecen{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFNazwyPozycji{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFVat{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFStatZlec{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFStatPoz{&FBDataBase, &FBTransaction};
    // Choosers, users and rights, the own company.
    TFIBDataSet DBFEmployeesPrompt{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFFirmsPrompt{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFUslugiPrompt{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFUsers{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFRights{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFFindRights{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFUser{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFLogin{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFFirm{&FBDataBase, &FBTransaction};

    // The deadline checks and the reports; their texts belong to those operations.
    TFIBDataSet DBFCheckTerminarz{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFCheckTerminZlecen{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFCheckTerminPozycji{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFCheckPlatnosciPrzeterminowane{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFCheckStanMagazynowy{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFZestawienieZlecen{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFZestawienieKontrahentow{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFZestawienieTerminow{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFZestawienieUslug{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFSzczegolyZlecen{&FBDataBase, &FBTransaction};
    TFIBDataSet DBFPozycjePracownika{&FBDataBase, &FBTransaction};

    // Update holders: no connection, only the insert, update and delete texts that the
    // write operations copy into DBFWorkingSQL.
    TFIBDataSet DBFUEmployees;
    TFIBDataSet DBFUFirms;
    TFIBDataSet DBFUTerminy;
    TFIBDataSet DBFUUslugi;
    TFIBDataSet DBFUZlecenia;
    TFIBDataSet DBFUPozycje;
    TFIBDataSet DBFUHistoria;
    TFIBDataSet DBFUDictionary;
    TFIBDataSet DBFUUsers;
    TFIBDataSet DBFURights;
    TFIBDataSet DBFUAllRights;
    TFIBDataSet DBFUPozycjeKopiuj;

    // Every data set of the module by its name; nullptr for none.
    TFIBDataSet* dataSet(const QString& name) const;

private:
    TFIBDataSet& makeDataSet(TFIBDataSet& dataSet, const QString& name);
    bool openList(TFIBDataSet& dataSet, const ListDefinition& definition, QStringList lines,
                  const std::function<void()>& setParameters, qint64 errorCode,
                  const KeyedStatements* byKey = nullptr);
    QStringList listLines(TFIBDataSet& dataSet, const ListDefinition& definition,
                          const TqueryParam& state) const;
    template <typename Matches>
    bool locate(TFIBDataSet& dataSet, qint64 errorCode, Matches matches);

    DisplayFormat m_displayFormat;
    QList<TFIBDataSet*> m_dataSets;  // in creation order
    // The lists and lookups opened since the last connect, in the order they were first.
    QList<TFIBDataSet*> m_opened;
    void noteOpened(TFIBDataSet& dataSet);
    QHash<ListId, TFIBDataSet*> m_lists;
    QHash<ListId, TqueryParam> m_listState;
    bool m_onlyActive = false;
    bool m_readByKey = true;
};
