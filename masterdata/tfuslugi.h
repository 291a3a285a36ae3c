#pragma once

#include <QString>

#include "recordwindow.h"
#include "servicerecord.h"

class AmountCoupling;
class AmountField;
class LookupCombo;
class MemoField;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;
class TmyDataBase;

// The editor of a service or good, "Usługa / Towar". Netto, VAT and brutto follow each
// other as in the order editor; the quantity in stock and the reminder level are shown
// and read alike. The caller fills it, shows it and writes the record when the user
// confirmed it.
class TfUslugi : public RecordWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Usługa / Towar");
    static inline const QString kKindDictionary = QStringLiteral("RDUSL");
    static inline const QString kNoNameMessage = QStringLiteral("Nie podano nazwy. Popraw pole");
    static inline const QString kBadQuantityMessage =
        QStringLiteral("Niepoprawna wartość w polu \"Ilość\". Popraw pole");
    static inline const QString kBadReminderMessage =
        QStringLiteral("Niepoprawna wartość w polu \"Przypomnij przy ilości\". Popraw pole");
    // The quantities stay well within what the column keeps to the hundredth.
    static constexpr double kQuantityLimit = 1e12;

    explicit TfUslugi(TmyDataBase& dataModule, QWidget* parent = nullptr);
    ~TfUslugi() override;

    // A new entry: a service, no kind, active, every amount 0.00.
    void clear();
    void fill(const ServiceRecord& record);
    ServiceRecord record() const;


    // "&Zapisz": a name, amounts that are numbers and add up, quantities that are numbers.
    void save();

protected:
    void prepareForShowing() override;

private:
    void buildForm();
    // The type, kind and rate lists read again.
    void reloadLists();
    void reloadKinds();
    void editKinds();
    QString separator() const;
    // A quantity that is a number within the limit, rewritten in its shortest form;
    // false after the message, with the focus on the field.
    bool checkQuantity(AmountField* field, const QString& message);

    TmyDataBase& m_dataModule;
    AmountCoupling* m_amounts = nullptr;

    LookupCombo* fUSLTO = nullptr;
    QCheckBox* fAKT = nullptr;
    QLineEdit* fNAZWA = nullptr;
    LookupCombo* fRDUSL = nullptr;
    QToolButton* goToSlownik = nullptr;
    QToolButton* SBBrakRodzaju = nullptr;
    AmountField* fNETTO = nullptr;
    QComboBox* stawkaVAT = nullptr;
    AmountField* fVAT = nullptr;
    AmountField* fBRUTTO = nullptr;
    AmountField* fILOSC = nullptr;
    AmountField* fPRZYPOMNIJ = nullptr;
    MemoField* fOPISUSLUGI = nullptr;
};
