#pragma once

#include <QPlainTextEdit>

// A multi-line field of a VARCHAR column. It keeps out what the column could not hold:
// text past its length and characters that Windows-1250 lacks; such an edit is undone
// at once. Lines are joined as the stored value joined them, so a value written with
// "\r\n" line breaks keeps them. Tab moves on to the next field.
class MemoField : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoField(QWidget* parent = nullptr);

    void setMaxLength(int length) { m_maxLength = length; }
    int maxLength() const { return m_maxLength; }

    void setStoredText(const QString& text);
    QString storedText() const;

private:
    bool fits(const QString& shown) const;
    void keepWithinLimits();

    int m_maxLength = 32767;
    bool m_crlf = false;
    QString m_accepted;
    int m_changeAt = 0;
};
