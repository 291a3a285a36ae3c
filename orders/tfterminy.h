#pragma once

#include <QString>
#include <functional>

#include "deadlinerecord.h"
#include "recordwindow.h"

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
class TfTerminy : public RecordWindow {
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

    // Reads the kinds of deadline again; the choice stays.
    void reloadKinds();
    // The form of a new deadline: no kind, active, no date, nothing written.
    void clear();
    void fill(const DeadlineRecord& deadline);
    // A stored deadline, from whichever list: the kinds read again, then the fields.
    void load(const DeadlineRecord& deadline);
    // The fields as the insert and update write them.
    DeadlineRecord record() const;

    // "&Zapisz" (and Enter in a field): the date is checked, then the window closes
    // confirmed.
    void save();

protected:

private:
    void buildForm();
    void prepareForShowing() override;
    void editKinds();

    TmyDataBase& m_dataModule;
    const TVXUtilities& m_dates;

    LookupCombo* fRDTER;
    QToolButton* SpeedButton1;
    QToolButton* goToSlownik;
    CalendarDateField* fDATATERMINU;
    QCheckBox* fAKT;
    MemoField* fOPISTERMINU;
    QLineEdit* fINNE;
};
