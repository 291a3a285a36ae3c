#pragma once

#include <QString>
#include <optional>

#include "listtaboperations.h"
#include "positionrecord.h"

class TfPozycje;
class TfZlecenia;
class TmyDataBase;
struct TconfigPP;

// The commands of the order editor's tab "Pozycje zlecenia" over the position window:
// the buttons under the list and the same commands in the list's popup menu, with their
// keys, which work while the tab is shown. Each add, edit and delete is written and
// committed at once, for the order loaded in the editor, whatever becomes of the order's
// own fields.
class PositionOperations : public ListTabOperations {
    Q_OBJECT
public:
    static constexpr qint64 kInsertErrorCode = 181055;
    static constexpr qint64 kUpdateErrorCode = 181057;
    static constexpr qint64 kDeleteErrorCode = 171755;
    static constexpr int kKeyType = 4;  // GET_KEY: POZYCJE
    static inline const QString kNoKeyMessage =
        QStringLiteral("Nie udało się pobrać nowego klucza dla tabeli POZYCJE");

    PositionOperations(TmyDataBase& dataModule, TfZlecenia& editor, TfPozycje& window,
                       const TconfigPP& options);
    ~PositionOperations() override;

    // "Dodaj": a new position, empty or (after "Kopiuj") a copy of the current one.
    void AddPosition() { Add(); }
    // "Kopiuj": a new position taking every field of the current one, its ordinal too.
    void CopyPosition() { Copy(); }
    // "Edytuj"; a preview while "Edytuj" is hidden or disabled (a preview of the order).
    void EditPosition() { Edit(); }
    void DeletePosition() { Delete(); }
    void PreviewPosition() { Preview(); }
    void PrintPosition() { Print(); }
    void ExportPositions() { ExportCsv(); }
    // The current position in the window, without showing it (edit, copy, preview and the
    // printout); false when the list is empty.
    bool LoadPositionIntoWindow() { return LoadIntoWindow(); }

private:
    void loadCurrent() override;
    void loadEmpty() override;
    bool showWindow() override;
    // The writes, each in a committed transaction of its own; a database error is rolled
    // back and reported with the operation's code.
    std::optional<qint64> insertRecord(qint64 idzlecenia) override;
    bool updateRecord(qint64 idpozycje) override;
    bool deleteRecord(qint64 idpozycje) override;

    TfPozycje& m_window;
};
