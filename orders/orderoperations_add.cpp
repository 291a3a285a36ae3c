// Adding an order: the editor shown until the order is saved or the user gives up, and
// what the user is told when a save does not go through.
#include "databaseaction.h"
#include "errorlog.h"
#include "messages.h"
#include "newordersave.h"
#include "orderoperations.h"
#include "orderrecord.h"
#include "tautonumber.h"
#include "tconfigpp.h"
#include "tfzlecenia.h"
#include "tmydatabase.h"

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
    const bool automatic = m_numbering.Enabled && m_editor.autoNumberTicked();
    NewOrderSave save(m_dataModule, m_numbering);
    const NewOrderSave::Result result =
        save.save(m_editor.record(), automatic, copy.positions ? copy.idzlecenia : 0);
    if (automatic && result.outcome != NewOrderSave::Outcome::NumberTooLong &&
        !result.number.isEmpty())
        m_editor.setNumber(result.number);
    switch (result.outcome) {
        case NewOrderSave::Outcome::Saved:
            return result.key;
        case NewOrderSave::Outcome::NumberTooLong:
            showInformation(QStringLiteral("Uwaga"), kNumberTooLongMessage.arg(result.number)
                                                         .arg(result.number.size())
                                                         .arg(NewOrderSave::kNumberLength));
            break;
        case NewOrderSave::Outcome::NumberTaken:
            showInformation(
                QStringLiteral("Uwaga"),
                QStringLiteral("Istnieje już zlecenie o wygenerowanym/podanym numerze: ") +
                    result.number +
                    QStringLiteral(". Sprawdź konfigurację autonumeracji w opcjach programu lub "
                                   "zmień numer zlecenia ręcznie (niezalecane)."));
            break;
        case NewOrderSave::Outcome::NoKey:
            errorlog::reportError(kNoKeyMessage, true, kInsertErrorCode);
            break;
        case NewOrderSave::Outcome::CounterBusy:
            // The server's text means nothing to the user; support finds it in the log.
            errorlog::writeLine(QLatin1Char('[') + errorlog::formatCode(kInsertErrorCode) +
                                QStringLiteral("]  ") + result.error->text());
            showInformation(QStringLiteral("Uwaga"),
                            kCounterBusyMessage.arg(NewOrderSave::kCounterWaitSeconds));
            break;
        case NewOrderSave::Outcome::Failed:
            databaseaction::fail(*result.error, {.code = kInsertErrorCode});
            break;
    }
    return std::nullopt;
}
