#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "deadlinerecord.h"

class CalendarDateField;
class LookupCombo;
class MemoField;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class TmyDataBase;
class TVXUtilities;
class UserRights;

// The deadline window "Edytuj termin": one deadline of an order, its kind, date, active
// flag, description and further information. The window only collects and checks
// values; the order's deadline tab and the main window's deadline list fill it, show it
// and write the deadline when the user confirmed it. Created once and kept for the run.
class TfTerminy : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Edytuj termin");
    static inline const QString kHeading = QStringLiteral("Termin");
    static constexpr int kDescriptionLength = 2000;
    static constexpr int kOtherLength = 254;
    static inline const QString kKindDictionary = QStringLiteral("RDTER");
    static inline const QString kDateMessage =
        QStringLiteral("Niepoprawny format daty terminu. Popraw pole");

    TfTerminy(TmyDataBase& dataModule, const TVXUtilities& dates, QWidget* parent = nullptr);
    ~TfTerminy() override;

    // The rights decide the "[...]" button (right 8); without rights it stays hidden.
    void setRights(const UserRights* rights) { m_rights = rights; }
    // The dictionary window on one dictionary; true when it was shown. Unset does nothing.
    void setDictionaryEditor(std::function<bool(const QString&)> editDictionary) {
        m_editDictionary = std::move(editDictionary);
    }

    // Set by "&Zapisz" once the checks pass; cleared each time the window is shown.
    bool confirmed() const { return m_confirmed; }

    // Reads the kinds of deadline again; the choice stays.
    void reloadKinds();
    // The form of a new deadline: no kind, active, no date, nothing written.
    void clear();
    void fill(const DeadlineRecord& deadline);
    // A stored deadline, from whichever list: the kinds read again, then the fields.
    void load(const DeadlineRecord& deadline);
    // The fields as the insert and update write them.
    DeadlineRecord record() const;

    // Shows the window modally; whether the user confirmed it.
    bool showModal();
    // "&Zapisz" (and Enter in a field): the date is checked, then the window closes
    // confirmed.
    void save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void prepareForShowing();
    void editKinds();

    TmyDataBase& m_dataModule;
    const TVXUtilities& m_dates;
    const UserRights* m_rights = nullptr;
    std::function<bool(const QString&)> m_editDictionary;
    bool m_confirmed = false;

    LookupCombo* fRDTER;
    QToolButton* SpeedButton1;
    QToolButton* goToSlownik;
    CalendarDateField* fDATATERMINU;
    QCheckBox* fAKT;
    MemoField* fOPISTERMINU;
    QLineEdit* fINNE;
    QPushButton* m_save;
    QPushButton* m_cancel;
};
