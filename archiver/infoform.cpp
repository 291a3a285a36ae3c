/*
 * Builds the archiver's modal information window once in the constructor and fills it on each
 * showInformation call. That call sets the title, header, message, icon and accessible text, picks
 * a size from the message length, then blocks in exec. The free showInformation wraps this in a
 * dialog created for the one call.
 */
#include "infoform.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace stashwell {

// CustomizeWindowHint with only the title and close hints leaves out the minimize and maximize
// buttons.
TinfoForm::TinfoForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("infoForm"));
    auto* layout = new QVBoxLayout(this);
    // Zero margins except 10 px at the bottom, so the white header reaches the window edges.
    layout->setContentsMargins(0, 0, 0, 10);

    auto* header = new QFrame(this);
    // Without autoFillBackground the frame would not paint the palette's white Window colour.
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    header->setPalette(palette);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 8, 12, 8);
    m_icon = new QLabel(header);
    m_header = new QLabel(header);
    m_header->setObjectName(QStringLiteral("headerTitle"));
    QFont font = m_header->font();
    font.setBold(true);
    // 1.3 times the default size, so 9 pt becomes 11.7 pt.
    font.setPointSizeF(font.pointSizeF() * 1.3);
    m_header->setFont(font);
    headerRow->addWidget(m_icon);
    // Stretch factor 1 gives the header label all spare width, keeping the icon at its natural
    // size.
    headerRow->addWidget(m_header, 1);
    layout->addWidget(header);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    // Plain text, so markup characters in a message appear as written.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_message->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(m_message, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 0, 12, 0);
    buttons->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("  &OK    "), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setMinimumWidth(90);
    // As the default button, OK is clicked by Enter.
    m_ok->setDefault(true);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

QSize TinfoForm::sizeForText(const QString& text) {
    // Thresholds count characters: 80 gives 450×250, 81 to 240 gives 500×300, anything longer
    // 550×350.
    if (text.size() <= 80) return {450, 250};
    if (text.size() <= 240) return {500, 300};
    return {550, 350};
}

void TinfoForm::showInformation(const QString& title, const QString& text) {
    setWindowTitle(title);
    m_header->setText(title);
    m_message->setText(text);
    // Only the exact title "Błąd" gets the critical icon; every other title gets the information
    // icon.
    const QStyle::StandardPixmap icon = title == QStringLiteral("Błąd")
                                            ? QStyle::SP_MessageBoxCritical
                                            : QStyle::SP_MessageBoxInformation;
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_icon->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(iconSize));
    // A screen reader reads the message when the window opens.
    setAccessibleName(title);
    setAccessibleDescription(text);
    // Fixed size: the user cannot resize the window, and the message wraps within the chosen
    // width.
    setFixedSize(sizeForText(text));
    m_ok->setFocus();
    exec();
}

QString TinfoForm::text() const {
    return m_message->text();
}

void showInformation(QWidget* parent, const QString& title, const QString& text) {
    // A new window is created for each call and destroyed once exec returns.
    TinfoForm window(parent);
    window.showInformation(title, text);
}

}  // namespace stashwell
