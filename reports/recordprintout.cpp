/*
 * Builds the text of a one-record printout from the controls of an editor window. For each kind of
 * record a fixed list of lines gives a label and the object names of the controls whose shown
 * values follow it. printoutText walks that list, finds each control by name and asks shownText
 * for its value according to its widget class; printoutSubject gives the heading for each kind.
 */
#include "recordprintout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>

#include "datefield.h"
#include "memofield.h"

namespace {

// One line of the text: its label and the fields whose values follow it, joined by the
// joiner (a surname and first name by a blank, a street and house number by nothing).
struct Line {
    const char* label;
    QStringList fields;
    const char* joiner = "";
};

QString shownText(const QWidget& window, const QString& field) {
    // findChild searches all descendants; a name with no control, or a control of a class not
    // tested below, gives an empty text.
    const QWidget* control = window.findChild<QWidget*>(field);
    // A date text without any digit is taken as no date and prints nothing.
    if (const auto* date = qobject_cast<const DateField*>(control)) {
        const QString text = date->dateText();
        return text.contains(QRegularExpression(QStringLiteral("\\d"))) ? text : QString();
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(control)) return line->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    // An unticked box still prints "Nie", so the line is never left without a value.
    if (const auto* box = qobject_cast<const QCheckBox*>(control))
        return box->isChecked() ? QStringLiteral("Tak") : QStringLiteral("Nie");
    // Tested before QPlainTextEdit, so a MemoField answers with its storedText.
    if (const auto* memo = qobject_cast<const MemoField*>(control)) return memo->storedText();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control)) return text->toPlainText();
    return {};
}

// Each list is built on first use and kept for the program's life; the labels are UTF-8 text,
// decoded by printoutText.
const QList<Line>& linesOf(PrintedRecord record) {
    static const QList<Line> service = {
        {"Typ: ", {"fUSLTO"}},
        {"Aktywne?: ", {"fAKT"}},
        {"Nazwa: ", {"fNAZWA"}},
        {"Rodzaj: ", {"fRDUSL"}},
        {"Wartość netto: ", {"fNETTO"}},
        {"Kwota VAT: ", {"fVAT"}},
        {"Brutto: ", {"fBRUTTO"}},
        {"Ilość: ", {"fILOSC"}},
        {"Przypomnij przy ilości: ", {"fPRZYPOMNIJ"}},
        {"Opis: ", {"fOPISUSLUGI"}},
    };
    static const QList<Line> deadline = {
        {"Rodzaj terminu: ", {"fRDTER"}},     {"Termin aktywny?: ", {"fAKT"}},
        {"Data terminu: ", {"fDATATERMINU"}}, {"Opis: ", {"fOPISTERMINU"}},
        {"Inne informacje: ", {"fINNE"}},
    };
    // fNAZWISKO and fIMIE are joined by a blank; fADRES and fNUMER by nothing, the default joiner.
    static const QList<Line> employee = {
        {"Numer ewidencyjny: ", {"fNREWID"}},
        {"NIP: ", {"fNIP"}},
        {"Nazwisko i imię: ", {"fNAZWISKO", "fIMIE"}, " "},
        {"Email: ", {"fEMAIL"}},
        {"Ulica: ", {"fADRES", "fNUMER"}},
        {"Miasto: ", {"fMIASTO"}},
        {"Kod pocztowy: ", {"fKOD"}},
        {"Kraj: ", {"fKRAJ"}},
        {"Telefon: ", {"fTELEFON"}},
        {"Adres kontaktowy: ", {"fKONTAKT"}},
        {"Inne: ", {"fINNE"}},
    };
    // The "Adres korespondencyjny: " line has no field and the next has no label, so the contact
    // text goes on its own line below that label.
    static const QList<Line> contractor = {
        {"Rodzaj firmy: ", {"fRDKON"}},
        {"Kontrahent nieuczciwy?: ", {"fNIEUCZCIWY"}},
        {"Nazwa firmy: ", {"fNAZWA"}},
        {"NIP: ", {"fNIP"}},
        {"NIP UE: ", {"fNIPUE"}},
        {"REGON: ", {"fREGON"}},
        {"Kod pocztowy: ", {"fKODPOCZT"}},
        {"Miasto: ", {"fMIASTO"}},
        {"Ulica: ", {"fADRES"}},
        {"Numer: ", {"fNUMER"}},
        {"Kraj: ", {"fKRAJ"}},
        {"Telefon: ", {"fTELEFON"}},
        {"Fax: ", {"fFAX"}},
        {"Email: ", {"fEMAIL"}},
        {"WWW: ", {"fWWW"}},
        {"Bank: ", {"fBANK"}},
        {"Numer konta: ", {"fROR"}},
        {"Adres korespondencyjny: ", {}},
        {"", {"fKONTAKT"}},
        {"Inne: ", {"fINNE"}},
    };
    // The employee's and the service's labels are the titles of the positions list's
    // columns.
    static const QList<Line> position = {
        {"Nazwa: ", {"fNAZWA"}},
        {"Lp: ", {"fLP"}},
        {"Status: ", {"fSTATP"}},
        {"Data pozycji: ", {"fDATAOD"}},
        {"Termin realizacji: ", {"fTERMIN"}},
        {"Odpowiedzialny: ", {"fWYKONAWCA"}},
        {"Nazwa usługi: ", {"fIDUSLUGI"}},
        {"Opis: ", {"fOPISPOZYCJI"}},
        {"Wartość netto: ", {"fNETTO"}},
        {"Kwota VAT: ", {"fVAT"}},
        {"Brutto: ", {"fBRUTTO"}},
        {"Ilość: ", {"fILOSC"}},
    };
    static const QList<Line> history = {
        {"Nazwa: ", {"fNAZWA"}},
        {"Data czynności: ", {"fDATACZYNNOSCI"}},
        {"Odpowiedzialny: ", {"fWYKONAWCA"}},
        {"Opis: ", {"fOPISHISTORII"}},
    };
    switch (record) {
        case PrintedRecord::Service:
            return service;
        case PrintedRecord::Deadline:
            return deadline;
        case PrintedRecord::Employee:
            return employee;
        case PrintedRecord::Contractor:
            return contractor;
        case PrintedRecord::Position:
            return position;
        case PrintedRecord::HistoryEntry:
            return history;
    }
    // Reached only for a value outside the enumeration.
    return service;
}

}  // namespace

QString printoutSubject(PrintedRecord record) {
    switch (record) {
        case PrintedRecord::Service:
            return QStringLiteral("Usługi / Towary");
        case PrintedRecord::Deadline:
            return QStringLiteral("Termin");
        case PrintedRecord::Employee:
            return QStringLiteral("Dane pracownika");
        case PrintedRecord::Contractor:
            return QStringLiteral("Informacje o Firmie");
        case PrintedRecord::Position:
            return QStringLiteral("Pozycja zlecenia");
        case PrintedRecord::HistoryEntry:
            return QStringLiteral("Zdarzenie historyczne");
    }
    return {};
}

QString printoutText(PrintedRecord record, const QWidget& window) {
    QString text;
    for (const Line& line : linesOf(record)) {
        QStringList values;
        for (const QString& field : line.fields) values << shownText(window, field);
        // Every line is led by a carriage return, so the text itself starts with one; a control
        // with no value still leaves its label.
        text += QLatin1Char('\r') + QString::fromUtf8(line.label) +
                values.join(QString::fromLatin1(line.joiner));
    }
    return text;
}
