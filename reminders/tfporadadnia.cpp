/*
 * Shows a tip from the list given by setTips in a modal dialog. showTip ticks the box as asked,
 * replaces the built-in starting text with a random other tip when it can, runs the dialog and
 * returns the box's state. "Następna porada" draws again while the dialog is open.
 */
#include "tfporadadnia.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "windowheading.h"

TfPoradaDnia::TfPoradaDnia(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfPoradaDnia"));
    setWindowTitle(QStringLiteral("Porada dnia"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(QStringLiteral("Czy wiesz, że..."), this));
    // This text stays on screen until nextTip replaces it, so it is what shows when fewer than two
    // tips are set.
    m_tip = new QLabel(
        QStringLiteral("Możesz przewidzieć przyszłe wydatki wykorzystując do tego celu funkcję "
                       "'Prognoza'. Dzięki niej dowiesz się ile pieniędzy wydasz na poszczególne "
                       "grupy wydatków"),
        this);
    m_tip->setObjectName(QStringLiteral("porada"));
    m_tip->setWordWrap(true);
    m_tip->setMinimumHeight(90);
    m_tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_tip, 1);
    m_dontShow = new QCheckBox(QStringLiteral("Nie pokazuj tego więcej"), this);
    m_dontShow->setObjectName(QStringLiteral("niePokazuj"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_dontShow);
    buttons->addStretch();
    auto* next = new QPushButton(QStringLiteral("&Następna porada >>"), this);
    next->setObjectName(QStringLiteral("SBNastepna"));
    // With auto-default off, focusing this button does not take Enter away from OK.
    next->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("   &OK        "), this);
    ok->setObjectName(QStringLiteral("SBOk"));
    ok->setDefault(true);
    buttons->addWidget(next);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    resize(460, 220);
    connect(next, &QPushButton::clicked, this, &TfPoradaDnia::nextTip);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool TfPoradaDnia::showTip(bool dontShowAgain) {
    m_dontShow->setChecked(dontShowAgain);
    nextTip();
    exec();
    return m_dontShow->isChecked();
}

QString TfPoradaDnia::tip() const {
    return m_tip->text();
}

void TfPoradaDnia::nextTip() {
    // Drawn among the tips other than the one on screen: one draw, never a retry
    // that a file of one tip, or of one tip written many times, would repeat forever.
    QStringList others;
    for (const QString& tip : m_tips)
        if (tip != m_tip->text()) others.append(tip);
    // With a single tip, the function returns even though that tip differs from the starting text:
    // tips {A} leave the built-in text on screen.
    if (m_tips.size() < 2 || others.isEmpty()) return;
    // bounded(n) gives 0 to n-1, so each remaining entry is equally likely, and a tip listed twice
    // is twice as likely to come up.
    m_tip->setText(others.at(QRandomGenerator::global()->bounded(int(others.size()))));
}
