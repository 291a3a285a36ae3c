#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "hook.h"
#include "numberingfields.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class TmyDataBase;
class UserRights;
struct TconfigPP;

// The options window "Opcje programu": this workstation's options, and for a user with
// the right to the global settings the order numbering and the extra order fields that
// every workstation shares. Saving writes the options file, the extra fields and the
// numbering, in that order; Esc and "&Anuluj" close without saving.
class TfOpcjeProgramu : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Opcje programu");
    static constexpr int kExtraFieldNameLength = 35;
    // The page order; the last two are the shared settings.
    enum Page { GlobalOptions, DeadlineChecks, OrderEditing, GlobalSettings, GlobalSettingsMore };

    TfOpcjeProgramu(TmyDataBase& dataModule, TconfigPP& options, QWidget* parent = nullptr);
    ~TfOpcjeProgramu() override;

    void setRights(const UserRights* rights) { m_rights = rights; }

    // The options file written with every option of the window; false when it could not
    // be written.
    Hook<bool(const TconfigPP&)> writeOptions{"TfOpcjeProgramu::writeOptions"};
    // The numbering as stored; nothing after a failure, which is reported.
    Hook<std::optional<NumberingFields>()> loadNumbering{"TfOpcjeProgramu::loadNumbering"};
    // The numbering's own saving rules; showStoredCounter gets the counter another
    // workstation stored meanwhile.
    Hook<NumberingSaveOutcome(const NumberingFields&,
                              const std::function<void(int storedCounter)>& showStoredCounter)>
        saveNumbering{"TfOpcjeProgramu::saveNumbering"};

    // Shows the window modally.
    void showOptions();
    // "&Zapisz".
    void save();

    QTabWidget* pages() const { return m_pages; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildGlobalOptions();
    QWidget* buildDeadlineChecks();
    QWidget* buildOrderEditing();
    QWidget* buildGlobalSettings();
    QWidget* buildGlobalSettingsMore();
    QCheckBox* checkBox(const char* name, const QString& caption);
    QLineEdit* numberField(const char* name, const QString& caption);
    bool globalSettingsAllowed() const;
    void fillFromOptions();
    void copyIntoOptions();
    NumberingFields numberingShown() const;
    bool numberFormatFits();

    TmyDataBase& m_dataModule;
    TconfigPP& m_options;
    const UserRights* m_rights = nullptr;
    bool m_numberingLoaded = false;

    QTabWidget* m_pages;
    // The check boxes of the first three pages, each with its option.
    std::vector<std::pair<QCheckBox*, bool TconfigPP::*>> m_optionBoxes;
    QLineEdit* m_daysBefore;
    QLineEdit* m_daysAfter;
    QCheckBox* m_autoNumbering;
    QCheckBox* m_resetNumbering;
    QComboBox* m_resetPeriod;
    QLineEdit* m_lastNumber;
    QComboBox* m_numberFormat;
    std::array<QCheckBox*, 3> m_extraUsed{};
    std::array<QLineEdit*, 3> m_extraNames{};
};
