/*
 * Builds the non-modal scratch pad: a plain-text memo fills the window above an always-on-top
 * checkbox and an OK button that only hides the window, so the text stays until reset replaces it.
 * showPad brings the pad forward with the memo focused, and text reads the memo back.
 */
#include "tffiszka.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfFiszka::TfFiszka(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfFiszka"));
    setWindowTitle(QStringLiteral("Fiszka - notatki tymczasowe"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("MemoFiszka"));
    m_memo->setAccessibleName(windowTitle());
    layout->addWidget(m_memo, 1);
    auto* bottom = new QHBoxLayout;
    auto* onTop = new QCheckBox(QStringLiteral("Okno zawsze na wierzchu"), this);
    onTop->setObjectName(QStringLiteral("cbNaWierzchu"));
    auto* ok = new QPushButton(QStringLiteral("  &OK    "), this);
    ok->setObjectName(QStringLiteral("SBOk"));
    // With auto-default off, the button does not become the dialog's default when it gains focus.
    ok->setAutoDefault(false);
    bottom->addWidget(onTop);
    bottom->addStretch();
    bottom->addWidget(ok);
    layout->addLayout(bottom);
    resize(420, 320);
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    connect(onTop, &QCheckBox::toggled, this, [this](bool on) {
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        // Changing a window's flags hides it.
        if (shown) show();
    });
}

void TfFiszka::reset(const QStringList& lines) {
    // The lines are joined with plain newlines; an empty list empties the memo.
    m_memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfFiszka::showPad() {
    show();
    raise();
    activateWindow();
    m_memo->setFocus();
}

QString TfFiszka::text() const {
    return m_memo->toPlainText();
}
