#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "mainwindowservices.h"
#include "orderrecord.h"

class TAutoNumber;
class TfZlecenia;
class TmyDataBase;
struct TconfigPP;

// The main window's operations on orders: they fill the order editor from the current
// row of the order list, show it, and write the order when the user confirmed it - a
// new order with a new key and number, a changed one with the update. The editor's
// positions, deadlines and history tabs show the lists of the order loaded.
class OrderOperations {
public:
    static constexpr qint64 kInsertErrorCode = 141615;
    static constexpr qint64 kUpdateErrorCode = 141618;
    static inline const QString kFinishedLockedMessage = QStringLiteral(
        "Edycja zleceń zakończonych niemożliwa. Jeśli chcesz uzyskać dostęp do "
        "edycji zmień stosowne ustawienie w opcjach programu.");
    static inline const QString kNoKeyMessage =
        QStringLiteral("Nie udało się pobrać nowego klucza dla tabeli ZLECENIA");
    static inline const QString kOrderGoneMessage = QStringLiteral(
        "Nie znaleziono zlecenia. Mogło zostać usunięte na innym stanowisku.");
    // A number too long for its column, given as the number, its length and the limit.
    static inline const QString kNumberTooLongMessage = QStringLiteral(
        "Numer zlecenia %1 jest za długi: ma %2 znaków, a może mieć najwyżej %3. Zmień "
        "wzorzec autonumeracji w opcjach programu lub wpisz numer ręcznie.");

    static inline const QString kCounterBusyMessage = QStringLiteral(
        "Numer zlecenia jest właśnie nadawany na innym stanowisku i nie został zwolniony "
        "w ciągu %1 s. Zlecenie nie zostało zapisane. Spróbuj zapisać je ponownie za "
        "chwilę.");

    OrderOperations(TmyDataBase& dataModule, TfZlecenia& editor, TAutoNumber& numbering,
                    const TconfigPP& options);

    // Takes the main window's copy flag ("Kopiuj"), clearing it; unset means no copy.
    void setTakeCopyMode(std::function<bool()> takeCopyMode) {
        m_takeCopyMode = std::move(takeCopyMode);
    }

    // Sets the add, edit and preview commands of the order list.
    void fillCommands(ListCommands& commands);

    // The order as stored, read by its key, into the editor, whose list tabs then show
    // its positions, deadlines and history.
    void LoadOrderIntoEditor(qint64 idzlecenia, const OrderRecord& order);
    // A new order, empty or a copy of the current row; saved with a new key and number,
    // then opened again on its positions tab, whether the list's filters show it or not.
    // A save that fails opens the editor again with what the user typed.
    void AddOrder();
    // The current order, changed; finished orders stay closed while the options say so.
    void EditOrder();
    // The current order of the list, or any order by its key, shown read-only.
    void PreviewOrder();
    void PreviewOrder(qint64 idzlecenia);

private:
    struct CopySource {
        qint64 idzlecenia = 0;
        bool positions = false;
    };
    bool listEmpty() const;
    qint64 currentKey() const;
    // The order read afresh; none (after a message) when it is gone or unreadable.
    std::optional<OrderRecord> orderToOpen(qint64 idzlecenia);
    void editOrder(qint64 idzlecenia, bool justAdded);
    void offerAutomaticNumber();
    std::optional<QString> previewNumber(bool reportFailure);
    // The new order's key; nothing when the number was refused or the counter stayed
    // busy (after a message) or the insert failed (after the report), with everything
    // rolled back.
    std::optional<qint64> insertOrder(const CopySource& copy);
    bool updateOrder(qint64 idzlecenia);

    TmyDataBase& m_dataModule;
    TfZlecenia& m_editor;
    TAutoNumber& m_numbering;
    const TconfigPP& m_options;
    std::function<bool()> m_takeCopyMode;
};
