#pragma once

#include <optional>

#include "listtaboperations.h"

class TfHistoria;
class TfZlecenia;
class TmyDataBase;
struct TconfigPP;

// The commands of the order editor's tab "Historia" over the history window. Each add,
// edit and delete is written and committed at once, for the order loaded in the editor.
class HistoryOperations : public ListTabOperations {
    Q_OBJECT
public:
    static constexpr qint64 kInsertErrorCode = 181921;
    static constexpr qint64 kUpdateErrorCode = 181922;
    static constexpr qint64 kDeleteErrorCode = 181916;

    HistoryOperations(TmyDataBase& dataModule, TfZlecenia& editor, TfHistoria& window,
                      const TconfigPP& options);
    ~HistoryOperations() override;

private:
    void loadCurrent() override;
    void loadEmpty() override;
    bool showWindow() override;
    std::optional<qint64> insertRecord(qint64 idzlecenia) override;
    bool updateRecord(qint64 idhistoria) override;
    bool deleteRecord(qint64 idhistoria) override;

    TfHistoria& m_window;
};
