// Adding an order: the number previewed, checked and taken inside the saving
// transaction, the new key, the insert and the copy of the source's positions.
#include "databaseaction.h"
#include "errorlog.h"
#include "messages.h"
#include "orderoperations.h"
#include "orderrecord.h"
#include "tautonumber.h"
#include "tconfigpp.h"
#include "tfzlecenia.h"
#include "tmydatabase.h"
#include "transactionscope.h"
#include "updateholders.h"

namespace {
constexpr int kOrderKeyType = 3;
}

void OrderOperations::AddOrder() {
    CopySource copy;
    const bool copyMode = m_takeCopyMode && m_takeCopyMode();
    // "Kopiuj" on an empty list has nothing to copy: it adds an empty order.
    if (copyMode && !listEmpty()) {
        copy.idzlecenia = currentKey();
        const std::optional<OrderRecord> source = orderToOpen(copy.idzlecenia);
        if (!source) return;
        LoadOrderIntoEditor(copy.idzlecenia, *source);
        copy.positions = m_options.kopiujPozycje;
    } else {
        m_editor.fillVatChoices();
        m_editor.refreshLookups();
        m_editor.clear();
    }
    m_editor.setOrderKey(0);
    m_editor.setListTabsVisible(false);
    offerAutomaticNumber();
    m_editor.applyAutoNumberBox();

    std::optional<qint64> key;
    for (;;) {
        if (!m_editor.showModal()) return;
        key = insertOrder(copy);
        if (key) break;
        // Refused or undone: the window opens again with what the user typed and, when
        // the program numbers, with the number a save would take now. A failure to
        // preview it has just been reported and is not reported twice.
        if (m_editor.autoNumberTicked())
            if (const std::optional<QString> number = previewNumber(false))
                m_editor.setNumber(*number);
    }
    m_dataModule.refreshList(ListId::Zlecenia);
    // The list's filters may leave the new order out: then the list's current row is
    // another order, which is why the order is opened by its key.
    m_dataModule.locateInteger(m_dataModule.DBFZlecenia, QStringLiteral("IDZLECENIA"), *key);
    m_editor.setJustAdded(true);
    editOrder(*key, true);
    m_editor.setJustAdded(false);
}

void OrderOperations::offerAutomaticNumber() {
    m_editor.resetAutoNumberBox();
    const ActionFailure failure{.code = kInsertErrorCode,
                                .cleanup = [this] { m_editor.resetAutoNumberBox(); }};
    runInTransaction(m_dataModule.DBFTransaction, failure, [this] {
        // Read afresh: another workstation may have switched the numbering meanwhile.
        m_numbering.LoadSettings();
        if (m_numbering.Enabled) {
            m_editor.setAutoNumberBox(true, true);
            m_editor.setNumber(m_numbering.PreviewNumber());
        }
    });
}

std::optional<QString> OrderOperations::previewNumber(bool reportFailure) {
    return runInTransaction(m_dataModule.DBFTransaction,
                            {.code = kInsertErrorCode, .quiet = !reportFailure},
                            [this] { return m_numbering.PreviewNumber(); });
}

std::optional<qint64> OrderOperations::insertOrder(const CopySource& copy) {
    return runDatabaseAction({.code = kInsertErrorCode}, [&] { return insertAndCommit(copy); })
        .value_or(std::nullopt);
}

std::optional<qint64> OrderOperations::insertAndCommit(const CopySource& copy) {
    TFIBQuery& sql = m_dataModule.DBFWorkingSQL;
    TransactionScope transaction(m_dataModule.DBFTransaction);
    // The number is produced again now: another workstation may have taken the one
    // shown. Preview and take run in this one transaction, so they agree.
    const bool automatic = m_numbering.Enabled && m_editor.autoNumberTicked();
    const QString number = automatic ? m_numbering.PreviewNumber() : m_editor.number();
    // A pattern can give more than the column holds; the field would cut it short
    // unseen, so it is refused here with the whole number.
    if (number.size() > TfZlecenia::kNumberLength) {
        transaction.rollback();
        showInformation(
            QStringLiteral("Uwaga"),
            kNumberTooLongMessage.arg(number).arg(number.size()).arg(TfZlecenia::kNumberLength));
        return std::nullopt;
    }
    if (automatic) m_editor.setNumber(number);
    // A test that failed counts as a number taken: better refused than doubled.
    if (m_dataModule.exists(number, QStringLiteral("ZLECENIA"), QStringLiteral("NRZLECENIA"))
            .value_or(true)) {
        transaction.rollback();
        showInformation(QStringLiteral("Uwaga"),
                        QStringLiteral("Istnieje już zlecenie o wygenerowanym/podanym numerze: ") +
                            number +
                            QStringLiteral(". Sprawdź konfigurację autonumeracji w opcjach "
                                           "programu lub zmień numer zlecenia ręcznie "
                                           "(niezalecane)."));
        return std::nullopt;
    }
    if (automatic) m_numbering.TakeNumber();
    const std::optional<int> key = m_dataModule.newKey(kOrderKeyType);
    if (!key) {
        // The number taken goes back before the user reads of it.
        transaction.rollback();
        errorlog::reportError(kNoKeyMessage, true, kInsertErrorCode);
        return std::nullopt;
    }

    sql.setSql(m_dataModule.DBFUZlecenia.insertSql);
    sql.setParamInteger(QStringLiteral("IDZLECENIA"), *key);
    bindOrder(sql, m_editor.record());
    sql.execute();
    if (copy.positions) {
        sql.setSql(positionsCopySql(*key));
        sql.setParamInteger(QStringLiteral("IDZLECENIAFROM"), copy.idzlecenia);
        sql.execute();
    }
    transaction.commit();
    return *key;
}
