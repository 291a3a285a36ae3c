#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The editor of one dictionary entry: the entry's text under the dictionary's singular
// label, in a window captioned with the dictionary's plural title. The spare UZUP1
// travels through a hidden field, so that an entry keeps it when edited or copied.
// The caller fills the editor, shows it and writes the entry when it was confirmed.
class TfEditBibliotekaAll : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxTextLength = 100;
    static constexpr int kMaxSpareLength = 20;

    explicit TfEditBibliotekaAll(QWidget* parent = nullptr);
    ~TfEditBibliotekaAll() override;

    // Fills the window for one dictionary and entry (empty texts for a new entry),
    // shows it modally and returns whether the user confirmed it.
    bool editEntry(const QString& title, const QString& label, const QString& opis,
                   const QString& uzup1);

    bool confirmed() const { return m_confirmed; }
    QString opis() const;
    QString uzup1() const;

    // "&Zapisz": an entry needs some text; blanks alone are none.
    void save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_confirmed = false;
    QLabel* m_label;
    QLineEdit* fOPIS;
    QLineEdit* fUZUP1;
    QPushButton* m_save;
    QPushButton* m_cancel;
};
