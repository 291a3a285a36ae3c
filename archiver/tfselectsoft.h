#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace stashwell {

// The chooser of the product whose database is to be archived, shown when the archiver
// is started without a product code.
class TfSelectSoft : public QDialog {
    Q_OBJECT
public:
    explicit TfSelectSoft(QWidget* parent = nullptr);

    // Modal; the product's code, or empty when the chooser was closed with nothing chosen.
    QString choose();

    QComboBox* list() const { return m_list; }
    QPushButton* okButton() const { return m_ok; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* m_list;
    QPushButton* m_ok;
};

}  // namespace stashwell
