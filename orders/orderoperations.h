#pragma once

#include <QString>
#include <functional>

#include "mainwindowservices.h"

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

    OrderOperations(TmyDataBase& dataModule, TfZlecenia& editor, TAutoNumber& numbering,
                    const TconfigPP& options);

    // Takes the main window's copy flag ("Kopiuj"), clearing it; unset means no copy.
    void setTakeCopyMode(std::function<bool()> takeCopyMode) {
        m_takeCopyMode = std::move(takeCopyMode);
    }

    // Sets the add, edit and preview commands of the order list.
    void fillCommands(ListCommands& commands);

    void LoadOrderIntoEditor();
    // A new order, empty or a copy of the current row; saved with a new key and number,
    // then opened again on its positions tab.
    void AddOrder();
    // The current order, changed; finished orders stay closed while the options say so.
    void EditOrder();
    void PreviewOrder();

private:
    struct CopySource {
        qint64 idzlecenia = 0;
        bool positions = false;
    };
    enum class InsertResult { Inserted, NumberUsed, Failed };

    bool listEmpty() const;
    qint64 currentKey() const;
    void offerAutomaticNumber();
    QString previewNumber();
    InsertResult insertOrder(const CopySource& copy, qint64& newKey);
    bool updateOrder(qint64 idzlecenia);

    TmyDataBase& m_dataModule;
    TfZlecenia& m_editor;
    TAutoNumber& m_numbering;
    const TconfigPP& m_options;
    std::function<bool()> m_takeCopyMode;
};
