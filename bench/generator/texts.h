#pragma once

#include <QString>

#include "polishwords.h"
#include "randomsource.h"

// Composite texts of the generated database: people, businesses, addresses and the
// numbers Polish paperwork carries (NIP and REGON with valid check digits, so that
// a contractor looks as a real one does to anyone who checks).
namespace texts {

struct Person {
    QString firstName;
    QString surname;
};

Person person(RandomSource& random);

// A contractor's name: a business with a proper name and a legal form, a trade
// carried on by a named person, a partnership of two, or a private client.
QString contractorName(RandomSource& random);

// "ul. Kościuszki" and "12/4" apart, as the tables keep them.
QString street(RandomSource& random);
QString houseNumber(RandomSource& random);
// The town's postal code with its last digits varied.
QString postalCode(RandomSource& random, const polishwords::Town& town);

// "123-456-32-18".
QString nip(RandomSource& random);
QString regon(RandomSource& random);
QString phone(RandomSource& random);
// Twenty-six digits in the usual groups of four.
QString bankAccount(RandomSource& random);

// Lower-case ASCII letters and digits of a text, Polish letters without their marks:
// the part of an e-mail or web address made from a name.
QString slug(const QString& text, int maxLength = 24);

}  // namespace texts
