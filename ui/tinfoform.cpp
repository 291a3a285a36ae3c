/*
 * Builds the information window with one default OK button that accepts, and keeps the first
 * window created as the instance until it is destroyed. showInformation fills the texts, lets
 * pending events run, then hands the message to an installed message script or else runs the
 * window modally.
 */
#include "tinfoform.h"

#include <QCoreApplication>
#include <QPushButton>

#include "applicationend.h"
#include "messagescript.h"

namespace {
TinfoForm* g_instance = nullptr;
}

TinfoForm::TinfoForm(QWidget* parent) : MessageWindow(QStringLiteral("Informacja"), parent) {
    setObjectName(QStringLiteral("infoForm"));
    m_ok = addButton(QStringLiteral("  &OK    "), QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Only the first window created becomes the instance; later ones never replace it.
    if (!g_instance) g_instance = this;
}

TinfoForm::~TinfoForm() {
    if (g_instance == this) g_instance = nullptr;
}

TinfoForm* TinfoForm::instance() {
    return g_instance;
}

void TinfoForm::showInformation(const QString& title, const QString& text) {
    fill(title, text);
    QCoreApplication::processEvents();
    if (applicationEnding()) return;
    if (auto* script = installedMessageScript()) {
        script->answer({ShownMessage::Kind::Information, title, text});
        return;
    }
    m_ok->setFocus();
    exec();
}
