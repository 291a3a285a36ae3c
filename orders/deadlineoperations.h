#pragma once

#include <optional>

#include "listtaboperations.h"

class TfTerminy;
class TfZlecenia;
class TmyDataBase;
struct TconfigPP;

// The commands of the order editor's tab "Terminy" over the deadline window. Each add,
// edit and delete is written and committed at once, for the order loaded in the editor.
// The tab's list follows the main window's only-active flag at its next refresh.
class DeadlineOperations : public ListTabOperations {
    Q_OBJECT
public:
    static constexpr qint64 kInsertErrorCode = 181335;
    static constexpr qint64 kUpdateErrorCode = 181337;
    static constexpr qint64 kDeleteErrorCode = 181315;

    DeadlineOperations(TmyDataBase& dataModule, TfZlecenia& editor, TfTerminy& window,
                       const TconfigPP& options);
    ~DeadlineOperations() override;

private:
    void loadCurrent() override;
    void loadEmpty() override;
    bool showWindow() override;
    std::optional<qint64> insertRecord(qint64 idzlecenia) override;
    bool updateRecord(qint64 idterminy) override;
    bool deleteRecord(qint64 idterminy) override;

    TfTerminy& m_window;
};
