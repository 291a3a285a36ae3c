/*
 * Builds the about dialog: a heading, a version label, an e-mail link label and an OK button that
 * accepts. The version starts at the built-in value until setVersion replaces it, while the e-mail
 * label stays empty until setEmail fills it.
 */
#include "tfabout.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "windowheading.h"

TfAbout::TfAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfAbout"));
    setWindowTitle(QStringLiteral("O programie"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(QStringLiteral("Quilvane Norvex"), this));
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("version"));
    layout->addWidget(m_version);
    m_email = new QLabel(this);
    m_email->setObjectName(QStringLiteral("email"));
    // The desktop hands a mailto: link to the user's mail program.
    m_email->setOpenExternalLinks(true);
    m_email->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    layout->addWidget(m_email);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    setVersion(QStringLiteral("3.0"));
}

void TfAbout::setEmail(const QString& address) {
    // The address is escaped so characters such as < or & cannot break the link markup; the same
    // escaped text serves as both the link target and the shown text.
    const QString shown = address.toHtmlEscaped();
    m_email->setText(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(shown));
}

void TfAbout::setVersion(const QString& version) {
    // Replaces the whole label text, so repeated calls do not accumulate.
    m_version->setText(QStringLiteral("Wersja ") + version);
}
