#pragma once

#include <QList>
#include <QString>

#include "contractorrecord.h"
#include "recordwindow.h"

class LookupCombo;
class MemoField;
class QCheckBox;
class QLineEdit;
class QToolButton;
class TmyDataBase;

// The contractor editor "Dane kontrahenta", also the own company's editor. The caller
// fills it, shows it and writes the record when the user confirmed it; the window
// itself writes nothing. Entered data stays in the fields when it is shown again, so a
// refused name can be corrected. Its "[...]" button follows the rule of every record
// window.
class TfFirma : public RecordWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Dane kontrahenta");
    static inline const QString kKindDictionary = QStringLiteral("RDKON");
    static inline const QString kNoNameMessage =
        QStringLiteral("Nie wprowadzono nazwy kontrahenta. Popraw pole");

    explicit TfFirma(TmyDataBase& dataModule, QWidget* parent = nullptr);
    ~TfFirma() override;

    // Empty fields and no kind, for a new contractor.
    void clear();
    void fill(const ContractorRecord& record);
    ContractorRecord record() const;
    // The own company is never flagged, so its editor hides the box.
    void setDishonestShown(bool shown);


    // "&Zapisz": a contractor needs a name; blanks alone are none.
    void save();
    // Reads the kind list again, keeping the kind chosen.
    void reloadKinds();

protected:
    void prepareForShowing() override;

private:
    struct TextField {
        QString ContractorRecord::*member;
        QLineEdit* edit;
    };
    QLineEdit* addTextField(const char* name, const QString& hint, int maxLength,
                            QString ContractorRecord::*member);
    void editKinds();

    TmyDataBase& m_dataModule;

    LookupCombo* fRDKON;
    QToolButton* m_dictionaryButton;
    QToolButton* m_noKindButton;
    QCheckBox* fNIEUCZCIWY;
    QList<TextField> m_textFields;
    QLineEdit* fNAZWA = nullptr;
    MemoField* fKONTAKT;
};
