#pragma once

#include <QStringList>
#include <QWidget>

#include "inputchecks.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace stashwell {

// The archiver's main window: a backup group and a restore group, each with user,
// password, database and archive, the note on how a restore works, and "Zamknij".
class TfArchiwizacja : public QWidget {
    Q_OBJECT
public:
    // scriptsFolder holds doBackup.sh and doRestore.sh: the executable's folder.
    explicit TfArchiwizacja(const QString& scriptsFolder, QWidget* parent = nullptr);

    // Takes the product from the first argument, or from the chooser when there is
    // none, and fills the window with what the product's registry key holds. False when
    // no product was named: the user has been told and the program ends.
    bool startForProduct(const QStringList& arguments);

    QLabel* titleLine() const { return m_title; }

private:
    void buildBackupGroup(QWidget* group);
    void buildRestoreGroup(QWidget* group);
    QLineEdit* addField(QWidget* group, int row, const QString& name, const QString& label,
                        const QString& hint);

    void stworzClick();
    void odtworzClick();
    void selectDB1Click();
    void selectBak1Click();
    void selectDB2Click();
    void selectBak2Click();
    void proposeRestoredDatabase();
    // Tells the user what is wrong and puts the cursor where it is to be mended.
    void refuse(const InputFault& fault, QLineEdit* user, QLineEdit* password, QLineEdit* database,
                QLineEdit* archive);

    QString m_scriptsFolder;
    QLabel* m_title;
    QLineEdit* m_user1;
    QLineEdit* m_password1;
    QLineEdit* m_database1;
    QLineEdit* m_archive1;
    QLineEdit* m_user2;
    QLineEdit* m_password2;
    QLineEdit* m_database2;
    QLineEdit* m_archive2;
    // Each chooser remembers the file last chosen in it and offers it again.
    QString m_chosenDB1, m_chosenBak1, m_chosenDB2, m_chosenBak2;
};

}  // namespace stashwell
