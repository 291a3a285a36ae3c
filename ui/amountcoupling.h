#pragma once

#include <QObject>
#include <QString>

class AmountField;
class QComboBox;

// Netto, VAT and brutto of an editor kept in step while the user types: netto or VAT
// changed (brutto not being typed in) gives brutto = netto + VAT; brutto changed
// (netto not being typed in) gives netto = brutto - VAT unless that is negative; a
// chosen VAT rate works out VAT and brutto; any key in an amount or a netto change
// empties the rate. A field left is shown in the "0.00" form.
class AmountCoupling : public QObject {
    Q_OBJECT
public:
    AmountCoupling(AmountField* netto, QComboBox* rate, AmountField* vat, AmountField* brutto,
                   QObject* parent);

    // Another amount of the editor that is read with the separator and shown in the
    // "0.00" form when left, without taking part in the coupling.
    void addLoneField(AmountField* field);
    // Another amount (a quantity of the price list) that is read and shown alike and, as
    // netto does, empties the rate and gives brutto = netto + VAT when it changes.
    void addFollowedField(AmountField* field);
    // The system's separator, read again each time the editor is shown.
    void setDecimalSeparator(const QString& separator);
    const QString& decimalSeparator() const { return m_separator; }

    // The field's amount; 0 when it holds none.
    double amount(const AmountField* field) const;
    // A text written by the program that works nothing out in the other fields.
    void setQuietly(AmountField* field, const QString& text);
    // Three amounts taken over from elsewhere (a price, a sum), shown in the "0.00"
    // form; the rate no longer applies to them.
    void write(double netto, double vat, double brutto);
    // The stored amounts of a record being shown, as they are.
    void show(double netto, double vat, double brutto);

private:
    void nettoOrVatChanged(bool netto);
    void bruttoChanged();
    void rateChosen(int index);
    void formatLeft(AmountField* field);
    void clearRate();

    AmountField* m_netto;
    QComboBox* m_rate;
    AmountField* m_vat;
    AmountField* m_brutto;
    QString m_separator = QStringLiteral(".");
    QList<AmountField*> m_fields;
    int m_quiet = 0;
    bool m_applyingRate = false;
};
