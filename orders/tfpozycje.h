#pragma once

#include <QString>
#include <functional>

#include "positioncheck.h"
#include "positionrecord.h"
#include "recordwindow.h"

class AmountCoupling;
class AmountField;
class CalendarDateField;
class LookupCombo;
class MemoField;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class TmyDataBase;
class TVXUtilities;
class UserRights;
struct TconfigPP;

// The position window "Pozycja zlecenia": one position of an order, its name, ordinal,
// status, dates, employee, service, description and amounts. The window only collects
// and checks values; the positions' operations fill it, show it and write the position
// when the user confirmed it. Created once and kept for the run.
class TfPozycje : public RecordWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Pozycja zlecenia");
    static inline const QString kHeading = QStringLiteral("Edytuj pozycje zlecenia");
    static constexpr int kNameLength = 254;
    static constexpr int kLpLength = 18;
    static constexpr int kDescriptionLength = 2000;
    static inline const QString kNameDictionary = QStringLiteral("NAZPO");
    static inline const QString kServicePriceQuestion =
        QStringLiteral("Czy uaktualnić pola kwoty pozycji zastępując je ceną usługi / towaru?");

    TfPozycje(TmyDataBase& dataModule, const TconfigPP& options, const TVXUtilities& dates,
              QWidget* parent = nullptr);
    ~TfPozycje() override;

    // Reads the position names, statuses, employees and services again and fills the
    // VAT rates; the choices and the typed name stay.
    void reloadLists();
    // The form of a new position: no name, ordinal 0, status "W przygotowaniu", nothing
    // chosen, amounts and quantity 0.
    void clear();
    void fill(const PositionRecord& position);
    // The fields as the insert and update write them.
    PositionRecord record() const;

    // "&Zapisz" (and Enter in a field): the checks, then the window closes confirmed.
    void save();

    QString decimalSeparator() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void connectFields();
    void watchKeys();
    void prepareForShowing() override;

    void reloadNames();
    void editNames();
    void serviceChosen();
    void writeLpAsNumber();
    QWidget* fieldOf(positioncheck::Field field) const;

    TmyDataBase& m_dataModule;
    const TconfigPP& m_options;
    const TVXUtilities& m_dates;

    QComboBox* fNAZWA;
    QToolButton* goToSlownik;
    QLineEdit* fLP;
    LookupCombo* fSTATP;
    CalendarDateField* fDATAOD;
    CalendarDateField* fTERMIN;
    LookupCombo* fWYKONAWCA;
    QToolButton* SpeedButton1;
    LookupCombo* fIDUSLUGI;
    QToolButton* SpeedButton3;
    MemoField* fOPISPOZYCJI;
    AmountField* fNETTO;
    QComboBox* stawkaVAT;
    AmountField* fVAT;
    AmountField* fBRUTTO;
    AmountField* fILOSC;
    AmountCoupling* m_amounts = nullptr;
};
