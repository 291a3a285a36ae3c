#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "contractorrecord.h"
#include "hook.h"

class LookupCombo;
class MemoField;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TmyDataBase;
class UserRights;

// The contractor editor "Dane kontrahenta", also the own company's editor. The caller
// fills it, shows it and writes the record when the user confirmed it; the window
// itself writes nothing. Entered data stays in the fields when it is shown again, so a
// refused name can be corrected.
class TfFirma : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Dane kontrahenta");
    static inline const QString kKindDictionary = QStringLiteral("RDKON");
    static inline const QString kNoNameMessage =
        QStringLiteral("Nie wprowadzono nazwy kontrahenta. Popraw pole");

    explicit TfFirma(TmyDataBase& dataModule, QWidget* parent = nullptr);
    ~TfFirma() override;

    // Right 8 shows the "[...]" button; without rights it stays hidden.
    void setRights(const UserRights* rights) { m_rights = rights; }
    // Opens the dictionary window on one dictionary; true when it was shown. Unset, the
    // "[...]" button reports a wiring fault.
    void setDictionaryEditor(std::function<bool(const QString&)> editDictionary) {
        m_editDictionary = std::move(editDictionary);
    }

    // Empty fields and no kind, for a new contractor.
    void clear();
    void fill(const ContractorRecord& record);
    ContractorRecord record() const;
    // The own company is never flagged, so its editor hides the box.
    void setDishonestShown(bool shown);

    // Shows the window modally for editing; true when the user saved.
    bool edit();
    // Shows the record read-only; nothing can be saved.
    void preview();
    bool confirmed() const { return m_confirmed; }

    // "&Zapisz": a contractor needs a name; blanks alone are none.
    void save();
    // Reads the kind list again, keeping the kind chosen.
    void reloadKinds();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct TextField {
        QString ContractorRecord::*member;
        QLineEdit* edit;
    };
    QLineEdit* addTextField(const char* name, const QString& hint, int maxLength,
                            QString ContractorRecord::*member);
    void editKinds();

    TmyDataBase& m_dataModule;
    const UserRights* m_rights = nullptr;
    Hook<bool(const QString&)> m_editDictionary{"TfFirma::editDictionary"};
    bool m_confirmed = false;

    LookupCombo* fRDKON;
    QToolButton* m_dictionaryButton;
    QToolButton* m_noKindButton;
    QCheckBox* fNIEUCZCIWY;
    QList<TextField> m_textFields;
    QLineEdit* fNAZWA = nullptr;
    MemoField* fKONTAKT;
    QPushButton* m_save;
    QPushButton* m_cancel;
};
