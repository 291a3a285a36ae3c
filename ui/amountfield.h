#pragma once

#include <QLineEdit>

// An amount typed with the system's decimal separator: a typed "." or "," becomes
// that separator, so the amount reads back whichever key the user pressed.
class AmountField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 18;

    explicit AmountField(QWidget* parent = nullptr);

    void setDecimalSeparator(const QString& separator) { m_separator = separator; }
    const QString& decimalSeparator() const { return m_separator; }

signals:
    // Every key the user presses in the field, before the field takes it.
    void keyPressed();
    // The user moved on to another control of the window (not the window losing the
    // focus to a message over it).
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_separator = QStringLiteral(".");
};
