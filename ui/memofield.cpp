/*
 * Edits VARCHAR text and rejects any edit that breaks the length or the encoding. m_accepted holds
 * the last text that fitted; each textChanged either accepts the new text or restores m_accepted,
 * with the cursor where the change began. Stored "\r\n" breaks are shown as "\n" and restored by
 * storedText.
 */
#include "memofield.h"

#include <QSignalBlocker>

#include "win1250.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

MemoField::MemoField(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int) { m_changeAt = position; });
    connect(this, &QPlainTextEdit::textChanged, this, &MemoField::keepWithinLimits);
}

void MemoField::setStoredText(const QString& text) {
    m_crlf = text.contains(kCrLf);
    QString shown = text;
    shown.replace(kCrLf, QStringLiteral("\n"));
    m_accepted = shown;
    const QSignalBlocker quiet(this);
    setPlainText(shown);
}

QString MemoField::storedText() const {
    QString text = toPlainText();
    if (m_crlf) text.replace(QLatin1Char('\n'), kCrLf);
    return text;
}

bool MemoField::fits(const QString& shown) const {
    // With CRLF storage each line break takes two characters, so "ab\ncd" counts as 6.
    const qsizetype length = shown.size() + (m_crlf ? shown.count(QLatin1Char('\n')) : 0);
    return length <= m_maxLength && win1250::canEncode(shown);
}

void MemoField::keepWithinLimits() {
    const QString shown = toPlainText();
    if (fits(shown)) {
        m_accepted = shown;
        return;
    }
    const int changeAt = m_changeAt;
    // Blocked signals keep the restore from firing textChanged and re-entering this check.
    const QSignalBlocker quiet(this);
    setPlainText(m_accepted);
    QTextCursor cursor = textCursor();
    cursor.setPosition(qMin(changeAt, int(m_accepted.size())));
    setTextCursor(cursor);
}
