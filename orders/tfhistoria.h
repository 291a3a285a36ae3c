#pragma once

#include <QString>
#include <functional>

#include "historyrecord.h"
#include "recordwindow.h"

class CalendarDateField;
class LookupCombo;
class MemoField;
class QComboBox;
class QPushButton;
class QToolButton;

class TmyDataBase;
class TVXUtilities;
class UserRights;

// The history window "Historia zlecenia": one entry of an order's history, its name, the
// date of the activity, the employee who did it and a description. The window only
// collects and checks values; the order's history tab fills it, shows it and writes the
// entry when the user confirmed it. Created once and kept for the run.
class TfHistoria : public RecordWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Historia zlecenia");
    static inline const QString kHeading = QStringLiteral("Edytuj zdarzenie historyczne");
    static constexpr int kNameLength = 254;
    static constexpr int kDescriptionLength = 2000;
    static inline const QString kNameDictionary = QStringLiteral("NAZPO");
    static inline const QString kDateCaption = QStringLiteral("Data czynności");
    static inline const QString kNameMessage =
        QStringLiteral("Nie podano nazwy zdarzenia. Popraw pole");

    TfHistoria(TmyDataBase& dataModule, const TVXUtilities& dates, QWidget* parent = nullptr);
    ~TfHistoria() override;

    // Reads the names and the employees again; the typed name and the choice stay.
    void reloadLists();
    // The form of a new entry: nothing written, nothing chosen.
    void clear();
    void fill(const HistoryRecord& entry);
    // The fields as the insert and update write them.
    HistoryRecord record() const;

    // "&Zapisz" (and Enter in a field): the checks, then the window closes confirmed.
    void save();

protected:

private:
    void buildForm();
    void prepareForShowing() override;
    void editNames();

    TmyDataBase& m_dataModule;
    const TVXUtilities& m_dates;

    QComboBox* fNAZWA;
    QToolButton* goToSlownik;
    CalendarDateField* fDATACZYNNOSCI;
    LookupCombo* fWYKONAWCA;
    QToolButton* SpeedButton1;
    MemoField* fOPISHISTORII;
};
