#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The vocabulary of the generated database: a print and advertising shop in Poland,
// its staff, its clients and their towns. Every text keeps its Polish letters, so
// that lists, searches and the Windows-1250 conversion meet them as users type them.
namespace polishwords {

struct Town {
    QString name;
    QString postalCode;  // "90-001": the town's first code; streets vary the last digits
};

// A surname as it reads for a man and for a woman ("Kowalski", "Kowalska").
struct Surname {
    QString male;
    QString female;
};

const QStringList& maleFirstNames();
const QStringList& femaleFirstNames();
const QList<Surname>& surnames();
const QList<Town>& towns();
const QStringList& streets();

// Pieces of a contractor's name: what the business is, a proper name, the legal form.
const QStringList& businessKinds();
const QStringList& businessNames();
const QStringList& legalForms();
const QStringList& banks();

// The dictionaries the shop fills in, by their SLOWNIK code.
struct Dictionary {
    QString code;  // IDSLOWNIK
    QStringList entries;
};
const QList<Dictionary>& dictionaries();

// The price list: a product or service, its variants, and how it is sold.
struct CatalogueItem {
    QString name;
    QStringList variants;
    int type;      // USLTO: 1 service, 2 good, 3 other
    QString kind;  // the RDUSL entry it belongs to
    int minCents;  // the range of its unit price, netto
    int maxCents;
    int vatRate;      // percent
    int minQuantity;  // the range a position orders
    int maxQuantity;
};
const QList<CatalogueItem>& catalogue();

// What orders are about, and the sentences people write in their remarks.
const QStringList& orderSubjects();
const QStringList& occasions();
const QStringList& clientRemarks();
const QStringList& internalRemarks();
const QStringList& materials();
const QStringList& positionDescriptions();
const QStringList& deadlineDescriptions();
const QStringList& contactNotes();

// History entries: what is done when an order comes in, and what follows by status.
const QStringList& historyOpening();
const QStringList& historyFollowUp(int statu);

}  // namespace polishwords
