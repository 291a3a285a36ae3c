/*
 * Writes the shop's master data and returns the keys the orders will refer to. writeMasterData
 * starts one transaction, runs the four writers in a fixed order and commits. The order matters:
 * contractors draw their RDKON codes, and services look up their RDUSL codes, from the
 * dictionaryCodes that writeDictionaries fills first. Each writer takes keys from
 * keysettlement::firstKey for its table, raises them by one per row, appends them to MasterData,
 * and adds its inserter's row count to data.rows.
 */
#include "masterdata.h"

#include <cmath>

#include "keysettlement.h"
#include "polishwords.h"
#include "rowinserter.h"
#include "texts.h"
#include "tfibtransaction.h"

namespace {

using polishwords::CatalogueItem;

// The shop's own mail domain, for its employees' addresses.
const QString kOwnDomain = QStringLiteral("drukarnia-norvex.pl");

// Rounds netto × rate / 100 to the nearest whole cent with std::llround, halves away from zero.
// For example, 1999 cents at 23% gives 459.77, which becomes 460.
qint64 vatCents(qint64 nettoCents, int rate) {
    return std::llround(double(nettoCents) * rate / 100.0);
}

// The codes form one running sequence across all dictionaries, starting at firstKey("SLOWNIK"). If
// the first dictionary has three entries, they take first, first+1 and first+2, and the next
// dictionary starts at first+3. dictionaryCodes keeps each dictionary's codes in the order of its
// entries.
void writeDictionaries(TFIBDatabase& database, TFIBTransaction& transaction, MasterData& data) {
    RowInserter entries(database, transaction, QStringLiteral("DBFUDictionary"));
    int code = keysettlement::firstKey(QStringLiteral("SLOWNIK"));
    for (const polishwords::Dictionary& dictionary : polishwords::dictionaries()) {
        for (const QString& text : dictionary.entries) {
            entries.integer("KOD", code)
                .text("IDSLOWNIK", dictionary.code)
                .text("OPIS", text)
                .null("UZUP1")
                .null("UZUP2")
                .insert();
            // The post-increment writes the current code into the row and then moves the next
            // entry one code higher.
            data.dictionaryCodes[dictionary.code].append(code++);
        }
    }
    data.rows += entries.rows();
}

// The code a dictionary entry got: the codes follow the entries' order.
int entryCode(const MasterData& data, const QString& dictionary, const QString& text) {
    // Finds the text's index in its dictionary and reads the code at the same index. If the text
    // or the dictionary is not found, the result is 0, because QList::value returns a default
    // value for index -1 or a missing key.
    for (const polishwords::Dictionary& entries : polishwords::dictionaries())
        if (entries.code == dictionary)
            return data.dictionaryCodes.value(dictionary).value(int(entries.entries.indexOf(text)));
    return 0;
}

// Employees are keyed by the NREWID string rather than by firstKey, and the caller uses these
// strings as OPIEKUN and WYKONAWCA values.
void writeEmployees(TFIBDatabase& database, TFIBTransaction& transaction, RandomSource& random,
                    int count, MasterData& data) {
    RowInserter employees(database, transaction, QStringLiteral("DBFUEmployees"));
    for (int i = 1; i <= count; ++i) {
        // The field width is a minimum. For example, 7 becomes "PR007", while 1000 becomes
        // "PR1000" with no truncation.
        const QString nrewid = QStringLiteral("PR%1").arg(i, 3, 10, QLatin1Char('0'));
        const texts::Person person = texts::person(random);
        const polishwords::Town& town = random.pick(polishwords::towns());
        // EMAIL is built from the slugs of the same first name and surname that fill IMIE and
        // NAZWISKO, on the shop's own domain.
        employees.text("NREWID", nrewid)
            .text("NIP", random.chance(0.7) ? texts::nip(random) : QString())
            .text("NAZWISKO", person.surname)
            .text("IMIE", person.firstName)
            .text("ADRES", texts::street(random))
            .text("NUMER", texts::houseNumber(random))
            .text("KOD", texts::postalCode(random, town))
            .text("MIASTO", town.name)
            .text("KRAJ", QStringLiteral("Polska"))
            .text("TELEFON", texts::phone(random))
            .text("KONTAKT", random.chance(0.3)
                                 ? QStringLiteral("W nagłych wypadkach: ") + texts::phone(random)
                                 : QString())
            .text("INNE", random.chance(0.2) ? QStringLiteral("Uprawnienia do pracy na wysokości.")
                                             : QString())
            .text("EMAIL", texts::slug(person.firstName) + QLatin1Char('.') +
                               texts::slug(person.surname) + QLatin1Char('@') + kOwnDomain)
            .insert();
        data.employees.append(nrewid);
    }
    data.rows += employees.rows();
}

// IDFIRMY runs consecutively from firstKey("FIRMY"). RDKON is drawn from the RDKON dictionary's
// codes, so writeDictionaries must have run first.
void writeContractors(TFIBDatabase& database, TFIBTransaction& transaction, RandomSource& random,
                      int count, MasterData& data) {
    RowInserter firms(database, transaction, QStringLiteral("DBFUFirms"));
    const QList<int>& kinds = data.dictionaryCodes.value(QStringLiteral("RDKON"));
    int key = keysettlement::firstKey(QStringLiteral("FIRMY"));
    for (int i = 0; i < count; ++i, ++key) {
        const QString name = texts::contractorName(random);
        const polishwords::Town& town = random.pick(polishwords::towns());
        // One slug serves both EMAIL and WWW, so a contractor's mail domain and web address name
        // the same site.
        const QString slug = texts::slug(name, 20);
        // The draw is made once, so BANK and ROR are either both filled or both empty.
        const bool hasBank = random.chance(0.5);
        const texts::Person contact = texts::person(random);
        firms.integer("IDFIRMY", key)
            .integer("RDKON", random.pick(kinds))
            .text("NAZWA", name)
            .text("KODPOCZT", texts::postalCode(random, town))
            .text("MIASTO", town.name)
            .text("ADRES", texts::street(random))
            .text("NUMER", texts::houseNumber(random))
            .text("KRAJ", QStringLiteral("Polska"))
            .text("NIP", random.chance(0.85) ? texts::nip(random) : QString())
            .text("NIPUE", random.chance(0.1)
                               ? QStringLiteral("PL") + texts::nip(random).remove(u'-')
                               : QString())
            .text("REGON", random.chance(0.6) ? texts::regon(random) : QString())
            .text("BANK", hasBank ? random.pick(polishwords::banks()) : QString())
            .text("ROR", hasBank ? texts::bankAccount(random) : QString())
            .text("TELEFON", texts::phone(random))
            .text("FAX", random.chance(0.1) ? texts::phone(random) : QString())
            .text("EMAIL", random.chance(0.6) ? QStringLiteral("biuro@%1.pl").arg(slug) : QString())
            .text("WWW", random.chance(0.3) ? QStringLiteral("www.%1.pl").arg(slug) : QString())
            .text("KONTAKT", random.chance(0.3) ? contact.firstName + QLatin1Char(' ') +
                                                      contact.surname + QStringLiteral(". ") +
                                                      random.pick(polishwords::contactNotes())
                                                : QString())
            .text("INNE",
                  random.chance(0.1) ? random.pick(polishwords::internalRemarks()) : QString())
            .text("NIEUCZCIWY", random.chance(0.02) ? QStringLiteral("T") : QStringLiteral("N"))
            .insert();
        data.contractors.append(key);
    }
    data.rows += firms.rows();
}

// A variant with a suffix is the same product made faster, as a sample, better, or
// cheaper for regulars.
struct Edition {
    QString suffix;
    // This factor multiplies the unit price drawn from the catalogue item's range.
    double priceFactor;
};

void writeServices(TFIBDatabase& database, TFIBTransaction& transaction, RandomSource& random,
                   int count, MasterData& data) {
    RowInserter services(database, transaction, QStringLiteral("DBFUUslugi"));
    // The first edition has no suffix and a factor of 1.0, so every plain variant is written
    // before any suffixed one.
    const QList<Edition> editions = {{QString(), 1.0},
                                     {QStringLiteral(" – ekspres 24 h"), 1.3},
                                     {QStringLiteral(" – nakład próbny"), 1.2},
                                     {QStringLiteral(" – wersja premium"), 1.5},
                                     {QStringLiteral(" – cena dla stałych klientów"), 0.9},
                                     {QStringLiteral(" – zamówienie internetowe"), 0.95}};
    int key = keysettlement::firstKey(QStringLiteral("USLUGI"));
    // Loops over editions, then catalogue items, then variants. The break leaves only the
    // innermost loop, but once count is reached every later variant breaks at once, so no more
    // rows are written. For example, with 120 variants and count 500, four editions give 480 rows
    // and the fifth gives 20. If count exceeds six times the number of variants, fewer services
    // than count are written.
    for (const Edition& edition : editions) {
        for (const CatalogueItem& item : polishwords::catalogue()) {
            for (const QString& variant : item.variants) {
                if (int(data.services.size()) == count) break;
                Service service;
                service.id = key++;
                service.name = item.name + QStringLiteral(", ") + variant + edition.suffix;
                // For example, a drawn price of 1000 cents in the express edition gives 1000 × 1.3
                // = 1300 cents.
                service.unitNettoCents = std::llround(random.between(item.minCents, item.maxCents) *
                                                      edition.priceFactor);
                service.vatRate = item.vatRate;
                service.minQuantity = item.minQuantity;
                service.maxQuantity = item.maxQuantity;
                // Only goods (USLTO 2) get a stock level in ILOSC and a reminder level in
                // PRZYPOMNIJ; other types store 0 in both.
                const bool good = item.type == 2;
                const qint64 vat = vatCents(service.unitNettoCents, service.vatRate);
                // BRUTTO is stored as netto plus the rounded VAT, so the three columns add up
                // exactly.
                services.integer("IDUSLUGI", service.id)
                    .integer("USLTO", item.type)
                    .integer("RDUSL", entryCode(data, QStringLiteral("RDUSL"), item.kind))
                    .text("NAZWA", service.name)
                    .text("OPISUSLUGI", random.chance(0.4)
                                            ? QStringLiteral("Cena za sztukę. ") +
                                                  random.pick(polishwords::positionDescriptions())
                                            : QString())
                    .cents("NETTO", service.unitNettoCents)
                    .cents("VAT", vat)
                    .cents("BRUTTO", service.unitNettoCents + vat)
                    .floating("ILOSC", good ? random.between(0, 400) : 0)
                    .floating("PRZYPOMNIJ", good ? random.between(5, 40) : 0)
                    .text("AKT", random.chance(0.95) ? QStringLiteral("T") : QStringLiteral("N"))
                    .insert();
                data.services.append(service);
            }
        }
    }
    data.rows += services.rows();
}

}  // namespace

// All master data goes into a single transaction. The dictionaries must come first because the
// contractor and service writers read their codes.
MasterData writeMasterData(TFIBDatabase& database, TFIBTransaction& transaction,
                           RandomSource& random, const MasterDataSizes& sizes) {
    MasterData data;
    transaction.start();
    writeDictionaries(database, transaction, data);
    writeEmployees(database, transaction, random, sizes.employees, data);
    writeContractors(database, transaction, random, sizes.contractors, data);
    writeServices(database, transaction, random, sizes.services, data);
    transaction.commit();
    return data;
}
