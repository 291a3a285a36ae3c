/*
 * Builds the question window with a default "Tak" button that accepts and a "Nie" button that
 * rejects, keeping the first one created as the instance until it is destroyed. ask fills the
 * texts, then answers no while the program ends, lets an installed message script give the answer,
 * or runs the window modally.
 */
#include "tquestionform.h"

#include <QCoreApplication>
#include <QPushButton>

#include "applicationend.h"
#include "messagescript.h"

namespace {
TquestionForm* g_instance = nullptr;
}

TquestionForm::TquestionForm(QWidget* parent) : MessageWindow(QStringLiteral("Zdecyduj"), parent) {
    setObjectName(QStringLiteral("questionForm"));
    m_yes = addButton(QStringLiteral("  &Tak   "), QStringLiteral("btnTak"));
    m_no = addButton(QStringLiteral("  &Nie   "), QStringLiteral("btnNie"));
    m_yes->setDefault(true);
    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
    if (!g_instance) g_instance = this;
}

TquestionForm::~TquestionForm() {
    if (g_instance == this) g_instance = nullptr;
}

TquestionForm* TquestionForm::instance() {
    return g_instance;
}

bool TquestionForm::ask(const QString& title, const QString& text) {
    fill(title, text);
    // Unlike the information window, no pending events are processed before this check.
    if (applicationEnding()) return false;
    if (auto* script = installedMessageScript())
        return script->answer({ShownMessage::Kind::Question, title, text});
    m_yes->setFocus();
    // Escape and the close box reject the dialog, which is the answer no.
    return exec() == QDialog::Accepted;
}
