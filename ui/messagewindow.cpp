/*
 * Builds the common frame of the message windows: a white header with an icon and an enlarged bold
 * title, a word-wrapped plain-text message, and a button row. fill sets the title, text, icon and
 * fixed size together, so each new message resizes the window.
 */
#include "messagewindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The icon follows the kind of message that the title names.
QStyle::StandardPixmap iconForTitle(const QString& title) {
    // Titles are matched exactly; any other title, e.g. "Informacja", gets the information icon.
    if (title == QStringLiteral("Błąd")) return QStyle::SP_MessageBoxCritical;
    if (title == QStringLiteral("Uwaga")) return QStyle::SP_MessageBoxWarning;
    if (title == QStringLiteral("Pytanie") || title == QStringLiteral("Zdecyduj"))
        return QStyle::SP_MessageBoxQuestion;
    return QStyle::SP_MessageBoxInformation;
}

}  // namespace

// CustomizeWindowHint with only the title and close hints leaves out the minimize and maximize
// buttons.
MessageWindow::MessageWindow(const QString& defaultCaption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    auto* layout = new QVBoxLayout(this);
    // With no side or top margin the white header runs edge to edge.
    layout->setContentsMargins(0, 0, 0, 10);

    auto* headerFrame = new QFrame(this);
    headerFrame->setObjectName(QStringLiteral("headerFrame"));
    // Without auto-fill the frame would not paint its white Window colour.
    headerFrame->setAutoFillBackground(true);
    QPalette headerPalette = headerFrame->palette();
    headerPalette.setColor(QPalette::Window, Qt::white);
    headerPalette.setColor(QPalette::WindowText, Qt::black);
    headerFrame->setPalette(headerPalette);
    auto* headerRow = new QHBoxLayout(headerFrame);
    headerRow->setContentsMargins(12, 8, 12, 8);
    m_icon = new QLabel(headerFrame);
    m_icon->setObjectName(QStringLiteral("headerIcon"));
    m_header = new QLabel(headerFrame);
    m_header->setObjectName(QStringLiteral("headerTitle"));
    QFont headerFont = m_header->font();
    headerFont.setBold(true);
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.3);
    m_header->setFont(headerFont);
    headerRow->addWidget(m_icon);
    headerRow->addWidget(m_header, 1);
    layout->addWidget(headerFrame);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Plain text shows any markup characters in a message literally.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(m_message, 1);

    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setContentsMargins(12, 0, 12, 0);
    // The stretch comes first, so every button added later sits at the right edge.
    m_buttonRow->addStretch(1);
    layout->addLayout(m_buttonRow);

    // The window has a title, icon and size before any fill call.
    fill(defaultCaption, QString());
}

// Three sizes by length: up to 80 characters gives 450x250, 81 to 240 gives 500x300, longer gives
// 550x350; a 100-character message gets 500x300.
QSize MessageWindow::sizeForText(const QString& text) {
    const auto length = text.size();
    if (length <= 80) return {450, 250};
    if (length <= 240) return {500, 300};
    return {550, 350};
}

void MessageWindow::fill(const QString& title, const QString& text) {
    setWindowTitle(title);
    m_header->setText(title);
    m_message->setText(text);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_icon->setPixmap(style()->standardIcon(iconForTitle(title), nullptr, this).pixmap(iconSize));
    // A screen reader reads the message when the window opens.
    setAccessibleName(title);
    setAccessibleDescription(text);
    // The fixed size stops resizing; longer text wraps within it.
    setFixedSize(sizeForText(text));
}

QString MessageWindow::title() const {
    return windowTitle();
}

QString MessageWindow::text() const {
    return m_message->text();
}

QPushButton* MessageWindow::addButton(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // The minimum width keeps short captions from making narrow buttons.
    button->setMinimumWidth(90);
    m_buttonRow->addWidget(button);
    return button;
}
