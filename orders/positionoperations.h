#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "positionrecord.h"

class QAction;
class QKeySequence;
class QPushButton;
class QTableView;
class TfPozycje;
class TfZlecenia;
class TmyDataBase;
struct TconfigPP;

// The commands of the order editor's tab "Pozycje zlecenia": the buttons under the list
// and the same commands in the list's popup menu, with their keys, which work while the
// tab is shown. Each add, edit and delete is written and committed at once, for the
// order loaded in the editor, whatever becomes of the order's own fields.
class PositionOperations : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kInsertErrorCode = 181055;
    static constexpr qint64 kUpdateErrorCode = 181057;
    static constexpr qint64 kDeleteErrorCode = 171755;
    static constexpr int kKeyType = 4;  // GET_KEY: POZYCJE
    static inline const QString kNoKeyMessage =
        QStringLiteral("Nie udało się pobrać nowego klucza dla tabeli POZYCJE");
    static inline const QString kDeleteQuestion =
        QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?");

    PositionOperations(TmyDataBase& dataModule, TfZlecenia& editor, TfPozycje& window,
                       const TconfigPP& options);
    ~PositionOperations() override;

    // "Drukuj" and "do CSV" belong to the printouts and the export; unset they do nothing.
    void setPrint(std::function<void()> print) { m_print = std::move(print); }
    void setExportCsv(std::function<void()> exportCsv) { m_exportCsv = std::move(exportCsv); }

    // "Dodaj": a new position, empty or (after "Kopiuj") a copy of the current one.
    void AddPosition();
    // "Kopiuj": a new position taking every field of the current one, its ordinal too.
    void CopyPosition();
    // "Edytuj"; a preview while "Edytuj" is hidden or disabled (a preview of the order).
    void EditPosition();
    void DeletePosition();
    void PreviewPosition();
    void PrintPosition();
    void ExportPositions();
    // The current position in the window, without showing it (edit, copy, preview and the
    // printout); false when the list is empty.
    bool LoadPositionIntoWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addButtons();
    void addPopupEntries();
    QPushButton* button(const QString& caption, const QString& name, const QString& hint,
                        void (PositionOperations::*command)());
    QAction* popupEntry(const QString& caption, const QString& name, const QKeySequence& key,
                        void (PositionOperations::*command)());
    bool listEmpty() const;
    qint64 currentKey() const;
    void showPosition(qint64 idpozycje);

    // The writes, each in a committed transaction of its own; a database error is rolled
    // back and reported with the operation's code.
    std::optional<qint64> insertPosition(qint64 idzlecenia, const PositionRecord& position);
    bool updatePosition(qint64 idpozycje, const PositionRecord& position);
    bool deletePosition(qint64 idpozycje);

    TmyDataBase& m_dataModule;
    TfZlecenia& m_editor;
    TfPozycje& m_window;
    const TconfigPP& m_options;
    QTableView* m_grid;
    std::function<void()> m_print;
    std::function<void()> m_exportCsv;
    bool m_copyFlag = false;

    QPushButton* m_editButton = nullptr;
};
