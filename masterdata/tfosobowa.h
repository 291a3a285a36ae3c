#pragma once

#include <QList>
#include <QString>

#include "employeerecord.h"
#include "recordwindow.h"

class MemoField;
class QLineEdit;

// The employee editor "Kartoteka osobowa". The caller fills it, shows it and writes the
// record when the user confirmed it; the window itself writes nothing. Entered data
// stays in the fields when it is shown again, so a refused number can be corrected.
class TfOsobowa : public RecordWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Kartoteka osobowa");
    static inline const QString kQuoteMessage =
        QStringLiteral("Numer ewidencyjny nie może zawierać znaku cudzysłowia: \". Popraw pole");
    static inline const QString kNoNumberMessage =
        QStringLiteral("Nie wprowadzono numeru ewidencyjnego. Popraw pole");
    static inline const QString kNoSurnameMessage =
        QStringLiteral("Nie wprowadzono nazwiska. Popraw pole");

    explicit TfOsobowa(QWidget* parent = nullptr);
    ~TfOsobowa() override;

    void clear();
    void fill(const EmployeeRecord& record);
    EmployeeRecord record() const;
    // The evidence number of an existing employee changes only where the options allow.
    void setNumberEditable(bool editable);


    // "&Zapisz": a number without double quotes and a surname.
    void save();

protected:
    void prepareForShowing() override;

private:
    struct TextField {
        QString EmployeeRecord::*member;
        QLineEdit* edit;
    };

    QList<TextField> m_textFields;
    QLineEdit* fNREWID = nullptr;
    QLineEdit* fNIP = nullptr;
    QLineEdit* fNAZWISKO = nullptr;
    MemoField* fKONTAKT = nullptr;
    MemoField* fINNE = nullptr;
};
