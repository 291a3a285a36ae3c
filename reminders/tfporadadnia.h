#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;

// "Porada dnia": a tip drawn from the tips of porady.dat, another one on "Następna
// porada", and the box that stops it showing at start.
class TfPoradaDnia : public QDialog {
    Q_OBJECT
public:
    explicit TfPoradaDnia(QWidget* parent = nullptr);

    void setTips(const QStringList& tips) { m_tips = tips; }
    // Shown modally with the box ticked as given; the box's state when it closed.
    bool showTip(bool dontShowAgain);
    QString tip() const;

private:
    void nextTip();

    QStringList m_tips;
    QLabel* m_tip;
    QCheckBox* m_dontShow;
};
