/*
 * Builds the find window: a labelled text field beside a column of two buttons with stretch below
 * them. The find button is enabled only while the field holds text, and each click emits findNext
 * with the field's current text. The dialog searches nothing itself; whatever connects to findNext
 * answers it.
 */
#include "finddialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FindDialog::FindDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FindText"));
    setWindowTitle(QStringLiteral("Znajdź"));
    auto* layout = new QHBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Znajdź:"));
    m_text = new QLineEdit;
    m_text->setObjectName(QStringLiteral("findText"));
    m_text->setMinimumWidth(220);
    // The label's & mnemonic (Alt+Z) moves focus to the field.
    label->setBuddy(m_text);
    layout->addWidget(label);
    layout->addWidget(m_text, 1);

    auto* buttons = new QVBoxLayout;
    m_findNext = new QPushButton(QStringLiteral("Znajdź &następny"));
    m_findNext->setObjectName(QStringLiteral("findNext"));
    // As the default button it is clicked by Enter in the text field.
    m_findNext->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"));
    cancel->setObjectName(QStringLiteral("cancel"));
    buttons->addWidget(m_findNext);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);

    // It starts disabled because the field starts empty, and textChanged fires only on later
    // edits.
    m_findNext->setEnabled(false);
    connect(m_text, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_findNext->setEnabled(!text.isEmpty()); });
    connect(m_findNext, &QPushButton::clicked, this, [this] { emit findNext(text()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString FindDialog::text() const {
    return m_text->text();
}
