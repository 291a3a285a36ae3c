#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// The account editor "Użytkownik": name, description and the password typed twice. The
// caller fills it, shows it and writes the account when it was confirmed; the name of an
// existing account is shown but cannot be changed.
class TfUserEdit : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Użytkownik");
    // The lengths of USERZY.NAZWA, OPIS and HASLO.
    static constexpr int kNameLength = 20;
    static constexpr int kDescriptionLength = 100;
    static constexpr int kPasswordLength = 20;
    static constexpr int kShortestPassword = 3;

    explicit TfUserEdit(QWidget* parent = nullptr);
    ~TfUserEdit() override;

    // An empty editor for a new account (newAccount), or an existing one's values with
    // the name locked. The typed values stay when the editor is shown again.
    void fill(bool newAccount, const QString& name = {}, const QString& password = {},
              const QString& description = {});
    // Shows the editor modally; true when the user confirmed it.
    bool edit();

    bool confirmed() const { return m_confirmed; }
    QString name() const;
    QString password() const;
    QString description() const;

    // "&Zapisz": the checks, each failure told in "Uwaga" with the focus on its field.
    void save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool refuse(const QString& message, QLineEdit* field);

    bool m_confirmed = false;
    QLineEdit* fNAZWA;
    QLineEdit* fOPIS;
    QLineEdit* fHASLO;
    QLineEdit* fHASLO2;
    QPushButton* m_save;
    QPushButton* m_cancel;
};
