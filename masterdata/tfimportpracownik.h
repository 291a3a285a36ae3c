#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "employeeimport.h"

class ImportSheetModel;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTableView;
class TmyDataBase;

// "Import pracowników": loads a CSV sheet, shows it, lets the user say which sheet
// column holds which employee field, checks every row and adds them all to the employee
// file in one transaction - every row or, after any fault, none. The outcome of each row
// shows beside it and can be saved as a CSV log. The assignment can be remembered.
class TfImportPracownik : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Import pracowników");
    static inline const QString kNoChoice = QStringLiteral("Brak danych");
    // Above this many rows the import shows its progress and may be cancelled.
    static constexpr int kProgressThreshold = 300;

    explicit TfImportPracownik(TmyDataBase& dataModule, QWidget* parent = nullptr);
    ~TfImportPracownik() override;

    // Where the assignment is remembered; the program's folder unless a test says.
    void setSettingsPath(const QString& path) { m_settingsPath = path; }

    // "Załaduj &arkusz .CSV": asks for the file and loads it.
    void loadSheet();
    // The same for a file already chosen.
    void loadFile(const QString& path);
    void verify();
    void import();
    void saveLog();

    ImportSheetModel& sheet() const { return *m_model; }

public slots:
    // "&Zamknij", Escape: asks whether to remember the assignment, then closes.
    void reject() override;

private:
    void buildWindow();
    void assignmentChanged();
    void refillLists(int columns);
    employeeimport::Assignment assignment() const;
    void applySettings(const struct ImportSettings& settings);
    void setActionsEnabled(bool verifyOn, bool importOn, bool logOn);

    TmyDataBase& m_dataModule;
    QString m_settingsPath;
    ImportSheetModel* m_model;
    QTableView* m_grid = nullptr;
    std::array<QComboBox*, employeeimport::kFieldCount> m_lists{};
    QComboBox* m_separator = nullptr;
    QCheckBox* m_keepAssignment = nullptr;
    QCheckBox* m_skipFirst = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_verify = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_saveLog = nullptr;
    QPushButton* m_close = nullptr;
    bool m_loaded = false;
    std::optional<employeeimport::Verification> m_verification;
};
