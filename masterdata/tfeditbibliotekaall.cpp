/*
 * Builds and runs the modal editor of one dictionary entry. editEntry fills the caption, label and
 * both fields, then exec blocks until "&Zapisz" accepts or "&Anuluj" or Escape rejects. showEvent
 * clears m_confirmed on each showing that exec causes, so editEntry returns true only after save
 * passed its check; opis and uzup1 read the fields afterwards.
 */
#include "tfeditbibliotekaall.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "editorbuttons.h"
#include "hints.h"
#include "messages.h"
#include "windows1250validator.h"

TfEditBibliotekaAll::TfEditBibliotekaAll(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfEditBibliotekaAll"));

    fOPIS = new QLineEdit(this);
    fOPIS->setObjectName(QStringLiteral("fOPIS"));
    fOPIS->setMaxLength(kMaxTextLength);
    // Only OPIS is typed and validated; UZUP1 stays hidden, so it returns exactly what editEntry
    // put into it.
    fOPIS->setValidator(new Windows1250Validator(fOPIS));
    fUZUP1 = new QLineEdit(this);
    fUZUP1->setObjectName(QStringLiteral("fUZUP1"));
    fUZUP1->setMaxLength(kMaxSpareLength);
    fUZUP1->hide();
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lOPIS"));
    // The buddy lets the label's mnemonic move the focus to OPIS.
    m_label->setBuddy(fOPIS);

    auto* fields = new QGridLayout;
    fields->addWidget(m_label, 0, 0);
    fields->addWidget(fOPIS, 1, 0);
    fields->addWidget(fUZUP1, 2, 0);

    const EditorButtons editorButtons = makeEditorButtons(this);
    m_save = editorButtons.save;
    m_cancel = editorButtons.cancel;
    QHBoxLayout* buttons = editorButtons.row;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(buttons);

    setTabOrder(fOPIS, m_save);
    setTabOrder(m_save, m_cancel);

    connect(m_save, &QPushButton::clicked, this, &TfEditBibliotekaAll::save);
    // Escape reaches QDialog, which rejects as "&Anuluj" does.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 140);
}

TfEditBibliotekaAll::~TfEditBibliotekaAll() = default;

bool TfEditBibliotekaAll::editEntry(const QString& title, const QString& label, const QString& opis,
                                    const QString& uzup1) {
    setWindowTitle(title);
    m_label->setText(label);
    fOPIS->setAccessibleName(label);
    fOPIS->setText(opis);
    fUZUP1->setText(uzup1);
    // The answer is read from m_confirmed, not from exec's result code.
    exec();
    return m_confirmed;
}

QString TfEditBibliotekaAll::opis() const {
    return fOPIS->text();
}

QString TfEditBibliotekaAll::uzup1() const {
    return fUZUP1->text();
}

void TfEditBibliotekaAll::showEvent(QShowEvent* event) {
    // A window given back by the window system after minimising keeps its state.
    if (!event->spontaneous()) {
        m_confirmed = false;
        // Selecting the whole text means the first key typed replaces the old text.
        fOPIS->selectAll();
        fOPIS->setFocus();
    }
    QDialog::showEvent(event);
}

void TfEditBibliotekaAll::save() {
    // A text of only spaces trims to empty and is refused; the window stays open with the focus
    // back in OPIS.
    if (fOPIS->text().trimmed().isEmpty()) {
        showInformation(QStringLiteral("Uwaga"), QStringLiteral("Nie wypełniono pola"));
        fOPIS->setFocus();
        return;
    }
    // The flag is set before accept because accept ends exec, and editEntry reads the flag right
    // after.
    m_confirmed = true;
    accept();
}
