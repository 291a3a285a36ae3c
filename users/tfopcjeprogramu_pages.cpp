// The pages of the options window and their controls.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <array>

#include "hints.h"
#include "numberingfields.h"
#include "tconfigpp.h"
#include "tfopcjeprogramu.h"
#include "windows1250validator.h"

namespace {

// Makes a bold heading label for a group of controls; the font is copied from the label itself, so
// only the weight changes and the size and family stay the label's own.
QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Creates a page with no parent, so it belongs to whatever the returned widget is later placed in;
// the object name comes from Latin-1 text, so the names passed must be plain ASCII.
QWidget* page(const char* name) {
    auto* p = new QWidget;
    p->setObjectName(QString::fromLatin1(name));
    return p;
}

}  // namespace

// Parents the box to the dialog rather than to a page; adding it to a page's layout afterwards
// moves it onto that page, as Qt layouts do with the widgets they are given.
QCheckBox* TfOpcjeProgramu::checkBox(const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The accessible name is the caption trimmed, because the captions passed for the day counts end
// with a space; no validator is attached here, so the field takes any text and only its width is
// limited to 80 pixels.
QLineEdit* TfOpcjeProgramu::numberField(const char* name, const QString& caption) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(caption.trimmed());
    field->setMaximumWidth(80);
    return field;
}

// Pairs each box with the bool member of TconfigPP it stands for, by appending both to
// m_optionBoxes, so the boxes need no fields of their own and can be handled as one list.
QWidget* TfOpcjeProgramu::buildGlobalOptions() {
    QWidget* p = page("tsOpcjeGlobalne");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(heading(QStringLiteral("Ustawienia programu:"), p));
    // The same helper is written again on each page because it captures that page's own layout by
    // reference; each call appends to m_optionBoxes after the boxes added before it.
    const auto add = [&](const char* name, const QString& caption, bool TconfigPP::*option) {
        QCheckBox* box = checkBox(name, caption);
        m_optionBoxes.emplace_back(box, option);
        layout->addWidget(box);
    };
    add("cbPokazujPoradeDnia", QStringLiteral("Pokazuj poradę dnia podczas uruchomienia programu"),
        &TconfigPP::pokazujPoradeDnia);
    add("cbPytajPrzedKasowaniem", QStringLiteral("Pytaj przed kasowaniem danych w tabelach"),
        &TconfigPP::pytajPrzedKasowaniem);
    add("cbPytajPrzedZamknieciem", QStringLiteral("Pytaj przed zamknięciem programu"),
        &TconfigPP::pytajPrzedZamknieciem);
    add("cbAllowChangeOsobowaNREW",
        QStringLiteral("Zezwól na zmianę numeru ewidencyjnego w kartotece osobowej"),
        &TconfigPP::cbAllowChangeOsobowaNREW);
    // The stretch takes the spare height, keeping the boxes together at the top of the page.
    layout->addStretch(1);
    return p;
}

// Mixes headings, option boxes and the two day counts in one column; the boxes join m_optionBoxes
// in the order they are added here, after those of any page built earlier.
QWidget* TfOpcjeProgramu::buildDeadlineChecks() {
    QWidget* p = page("tsSprawdzanieTerminow");
    auto* layout = new QVBoxLayout(p);
    const auto add = [&](const char* name, const QString& caption, bool TconfigPP::*option) {
        QCheckBox* box = checkBox(name, caption);
        m_optionBoxes.emplace_back(box, option);
        layout->addWidget(box);
    };
    layout->addWidget(
        heading(QStringLiteral("Które elementy sprawdzać podczas startu programu?"), p));
    add("cbSprawdzajNotatki", QStringLiteral("Sprawdzaj notatki"), &TconfigPP::sprawdzajNotatki);
    add("cbSprawdzajZdarzenia", QStringLiteral("Podczas startu programu sprawdzaj zdarzenia"),
        &TconfigPP::sprawdzajZdarzenia);
    layout->addWidget(heading(QStringLiteral("Które zdarzenia czasowe sprawdzać?"), p));
    add("cbSprawdzajTerminarz",
        QStringLiteral("Sprawdzaj aktywne terminy zaplanowane w terminarzu"),
        &TconfigPP::sprawdzajTerminarz);
    add("cbSprawdzajTerminZlecen",
        QStringLiteral("Sprawdzaj terminy realizacji zleceń nieukończonych"),
        &TconfigPP::sprawdzajTerminZlecen);
    add("cbSprawdzajTerminPozycji",
        QStringLiteral("Sprawdzaj terminy realizacji nieukończonych pozycji ze zleceń"),
        &TconfigPP::sprawdzajTerminPozycji);

    // Each caption serves twice, as the label text and, trimmed by numberField, as the field's
    // accessible name.
    const QString before = QStringLiteral("Ile dni przed terminem informować ");
    const QString after = QStringLiteral("Ile dni po terminie informować ");
    m_daysBefore = numberField("seDataWsteczna", before);
    m_daysAfter = numberField("seDataWstecznaMin", after);
    auto* days = new QGridLayout;
    // The label is made the field's buddy, so the label and its field are tied together for focus
    // and accessibility.
    const auto dayRow = [&](int row, const QString& caption, QLineEdit* field) {
        auto* label = new QLabel(caption, p);
        label->setBuddy(field);
        days->addWidget(label, row, 0);
        days->addWidget(field, row, 1);
    };
    dayRow(0, before, m_daysBefore);
    dayRow(1, after, m_daysAfter);
    // The note sits in column 2 of the second row, beside the "after" count only; column 3 takes
    // the stretch, so the grid stays packed to the left.
    days->addWidget(new QLabel(QStringLiteral("Wartość 0 oznacza bezterminowo"), p), 1, 2);
    days->setColumnStretch(3, 1);
    layout->addLayout(days);

    layout->addWidget(heading(QStringLiteral("Jakie pozostałe zdarzenia sprawdzać?"), p));
    add("cbSprawdzajPlatnosciPrzeterminowane",
        QStringLiteral("Sprawdzaj płatności przeterminowane (niezapłacone w terminie)"),
        &TconfigPP::sprawdzajPlatnosciPrzeterminowane);
    // The caption is built from two literals joined with +, giving one text for the box.
    add("cbSprawdzajStanMagazynowy",
        QStringLiteral("Sprawdzaj stan magazynowy towarów (informuj o braku towaru / elementu "
                       "typu ") +
            QStringLiteral("\"inne\")"),
        &TconfigPP::sprawdzajStanMagazynowy);
    layout->addStretch(1);
    return p;
}

QWidget* TfOpcjeProgramu::buildOrderEditing() {
    QWidget* p = page("tsEdycjaZlecen");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(heading(QStringLiteral("Parametry edycji zleceń / pozycji zleceń:"), p));
    const auto add = [&](const char* name, const QString& caption, bool TconfigPP::*option) {
        QCheckBox* box = checkBox(name, caption);
        m_optionBoxes.emplace_back(box, option);
        layout->addWidget(box);
    };
    add("cbDodajKwoteDoZlecenia",
        QStringLiteral("Podczas wyboru usługi/towaru automatycznie wypełnij pole kwoty zlecenia "
                       "(kwotą z rejestru usług/towarów)"),
        &TconfigPP::dodajKwoteDoZlecenia);
    add("cbDodajKwoteDoPozycji",
        QStringLiteral("Podczas wyboru usługi/towaru automatycznie wypełnij pole kwoty pozycji "
                       "zlecenia (kwotą z rejestru usług/towarów)"),
        &TconfigPP::dodajKwoteDoPozycji);
    add("cbZablokujZleceniaZamkniete",
        QStringLiteral("Zablokuj możliwość edycji zleceń zakończonych"),
        &TconfigPP::zablokujZleceniaZamkniete);
    add("cbKopiujPozycje", QStringLiteral("Podczas kopiowania zleceń kopiuj również pozycje"),
        &TconfigPP::kopiujPozycje);
    layout->addStretch(1);
    return p;
}

// Builds the numbering controls; the reset and auto-numbering boxes come from checkBox and so are
// not in m_optionBoxes, being read through their own members.
QWidget* TfOpcjeProgramu::buildGlobalSettings() {
    QWidget* p = page("tsUstawieniaGlobalne");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(heading(QStringLiteral("Autonumeracja zleceń:"), p));
    m_autoNumbering = checkBox(
        "cbAutoNumeracja",
        QStringLiteral("Wykorzystuj auto numeracje zleceń podczas wystawiania nowego zlecenia"));
    layout->addWidget(m_autoNumbering);

    m_resetNumbering = checkBox("cbZerujNumer", QStringLiteral("Zeruj numer po zadanym okresie"));
    m_resetPeriod = new QComboBox(p);
    m_resetPeriod->setObjectName(QStringLiteral("cbOkresZerowania"));
    // Index 0 is "Co miesiąc" and index 1 is "Co roku"; these two items are the only ones the
    // combo gets.
    m_resetPeriod->addItems({QStringLiteral("Co miesiąc"), QStringLiteral("Co roku")});
    m_resetPeriod->setAccessibleName(QStringLiteral("Okres zerowania numeru"));
    auto* reset = new QHBoxLayout;
    reset->addWidget(m_resetNumbering);
    reset->addWidget(m_resetPeriod);
    reset->addStretch(1);
    layout->addLayout(reset);

    m_lastNumber = new QLineEdit(p);
    m_lastNumber->setObjectName(QStringLiteral("fOstatniNumer"));
    m_lastNumber->setMaximumWidth(120);
    m_numberFormat = new QComboBox(p);
    m_numberFormat->setObjectName(QStringLiteral("cbFormatNumeru"));
    // The format combo is editable, so a pattern may be typed by hand, but with NoInsert a typed
    // pattern is never added to the list, which keeps only the ready patterns.
    m_numberFormat->setEditable(true);
    m_numberFormat->setInsertPolicy(QComboBox::NoInsert);
    m_numberFormat->setMinimumWidth(280);
    m_numberFormat->addItems(ordernumber::readyPatterns());
    // The validator goes on the combo's own line edit, the widget where typed text lands, and is
    // owned by the combo.
    m_numberFormat->lineEdit()->setValidator(new Windows1250Validator(m_numberFormat));
    auto* fields = new QGridLayout;
    // Unlike numberField, this helper sets the accessible name from the caption for both kinds of
    // field it places.
    const auto row = [&](int r, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, p);
        label->setBuddy(field);
        field->setAccessibleName(caption);
        fields->addWidget(label, r, 0);
        fields->addWidget(field, r, 1);
    };
    row(0, QStringLiteral("Ostatnio użyty numer"), m_lastNumber);
    row(1, QStringLiteral("Format numeru zlecenia"), m_numberFormat);
    fields->setColumnStretch(2, 1);
    layout->addLayout(fields);

    // A read-only text listing the placeholders a number format may contain, capped at 110 pixels
    // high so the page does not grow around it.
    auto* legend = new QPlainTextEdit(p);
    legend->setObjectName(QStringLiteral("mLegenda"));
    legend->setReadOnly(true);
    legend->setAccessibleName(QStringLiteral("Legenda"));
    legend->setPlainText(
        QStringLiteral("Legenda:\n"
                       "[NR] - kolejny numer zlecenia\n"
                       "[MM] - miesiąc wystawienia zlecenia (01-12)\n"
                       "[RR] - rok wystawienia zlecenia, dwie cyfry\n"
                       "[RRRR] - rok wystawienia zlecenia, cztery cyfry"));
    legend->setMaximumHeight(110);
    layout->addWidget(legend);
    layout->addStretch(1);
    return p;
}

// Builds three rows, index n standing for field number n + 1 in both the captions and the object
// names; for example n = 0 gives "cbUzyjInne1" and "fNazwaInne1".
QWidget* TfOpcjeProgramu::buildGlobalSettingsMore() {
    QWidget* p = page("tsUstawieniaGlobalneCd");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(heading(QStringLiteral("Konfiguracja pól dodatkowych w zleceniu:"), p));
    const std::array<QString, 3> captions = {
        QStringLiteral("Dodaj do zlecenia dodatkowe pole nr 1 o nazwie:"),
        QStringLiteral("Dodaj do zlecenia dodatkowe pole nr 2 o nazwie:"),
        QStringLiteral("Dodaj do zlecenia dodatkowe pole nr 3 o nazwie:")};
    const std::array<QString, 3> hints = {QStringLiteral("Nazwa dodatkowego pola nr 1"),
                                          QStringLiteral("Nazwa dodatkowego pola nr 2"),
                                          QStringLiteral("Nazwa dodatkowego pola nr 3")};
    auto* fields = new QGridLayout;
    for (int n = 0; n < 3; ++n) {
        const QString number = QString::number(n + 1);
        m_extraUsed[n] = new QCheckBox(captions[n], p);
        m_extraUsed[n]->setObjectName(QStringLiteral("cbUzyjInne") + number);
        m_extraNames[n] = new QLineEdit(p);
        m_extraNames[n]->setObjectName(QStringLiteral("fNazwaInne") + number);
        // A name is cut to kExtraFieldNameLength, 35 characters, as it is typed.
        m_extraNames[n]->setMaxLength(kExtraFieldNameLength);
        // The validator is owned by its line edit and lives as long as the edit does.
        m_extraNames[n]->setValidator(new Windows1250Validator(m_extraNames[n]));
        setHint(m_extraNames[n], hints[n]);
        m_extraNames[n]->setAccessibleName(hints[n]);
        fields->addWidget(m_extraUsed[n], n, 0);
        fields->addWidget(m_extraNames[n], n, 1);
    }
    // Only the name column stretches, so the boxes keep their natural width and the names take the
    // rest.
    fields->setColumnStretch(1, 1);
    layout->addLayout(fields);
    layout->addStretch(1);
    return p;
}
