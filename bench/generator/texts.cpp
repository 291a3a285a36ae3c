/*
 * Builds the generator's composite texts from the word lists and the shared RandomSource. Every
 * function draws from that one engine, so the number and order of calls decide every later value
 * of a seeded run.
 */
#include "texts.h"

#include <QHash>

namespace texts {

namespace {

QString digits(RandomSource& random, int count) {
    QString text;
    for (int i = 0; i < count; ++i) text += QChar(u'0' + random.between(0, 9));
    return text;
}

// Digits whose weighted sum modulo 11 is the last digit; a remainder of 10 cannot be
// written, so such a draw is taken again.
QString withCheckDigit(RandomSource& random, const QList<int>& weights) {
    // With REGON's weights 8,9,2,3,4,5,6,7 and the digits 12345678 the sum is 192, remainder 5,
    // giving 123456785. A first digit of 1 to 9 keeps the number from starting with zero.
    for (;;) {
        QString text = QChar(u'1' + random.between(0, 8)) + digits(random, int(weights.size()) - 1);
        int sum = 0;
        for (int i = 0; i < weights.size(); ++i) sum += weights[i] * text[i].digitValue();
        const int check = sum % 11;
        if (check < 10) return text + QChar(u'0' + check);
    }
}

}  // namespace

Person person(RandomSource& random) {
    const polishwords::Surname& surname = random.pick(polishwords::surnames());
    // Half the people are women, each taking the surname's matching form.
    if (random.chance(0.5)) return {random.pick(polishwords::femaleFirstNames()), surname.female};
    return {random.pick(polishwords::maleFirstNames()), surname.male};
}

QString contractorName(RandomSource& random) {
    // Shapes 0 to 3 (four in ten) are named businesses, 4 to 6 trades under a person's name, 7 a
    // partnership, and 8 and 9 private clients.
    const int shape = random.between(0, 9);
    if (shape <= 3) {
        QString name = random.pick(polishwords::businessKinds()) + QStringLiteral(" „") +
                       random.pick(polishwords::businessNames()) + QStringLiteral("”");
        const QString form = random.pick(polishwords::legalForms());
        // An empty legal form adds nothing, not even the space.
        return form.isEmpty() ? name : name + QLatin1Char(' ') + form;
    }
    if (shape <= 6) {
        const Person owner = person(random);
        return random.pick(polishwords::businessKinds()) + QLatin1Char(' ') + owner.firstName +
               QLatin1Char(' ') + owner.surname;
    }
    if (shape == 7) {
        return random.pick(polishwords::surnames()).male + QStringLiteral(" i ") +
               random.pick(polishwords::surnames()).male + QStringLiteral(" s.c.");
    }
    const Person client = person(random);
    return client.firstName + QLatin1Char(' ') + client.surname;
}

QString street(RandomSource& random) {
    return random.pick(polishwords::streets());
}

QString houseNumber(RandomSource& random) {
    QString number = QString::number(random.between(1, 180));
    // One number in ten gets a letter a to c and four in ten a flat number, as in 12a/4.
    if (random.chance(0.1)) number += QChar(u'a' + random.between(0, 2));
    if (random.chance(0.4)) number += QLatin1Char('/') + QString::number(random.between(1, 60));
    return number;
}

QString postalCode(RandomSource& random, const polishwords::Town& town) {
    // For a code like 31-542 the first four characters, 31-5, stay and two random digits follow.
    return town.postalCode.left(4) + QString::number(random.between(0, 9)) +
           QString::number(random.between(0, 9));
}

QString nip(RandomSource& random) {
    const QString number = withCheckDigit(random, {6, 5, 7, 2, 3, 4, 5, 6, 7});
    // The ten digits are grouped three, three, two, two.
    return number.mid(0, 3) + QLatin1Char('-') + number.mid(3, 3) + QLatin1Char('-') +
           number.mid(6, 2) + QLatin1Char('-') + number.mid(8, 2);
}

QString regon(RandomSource& random) {
    return withCheckDigit(random, {8, 9, 2, 3, 4, 5, 6, 7});
}

QString phone(RandomSource& random) {
    // Six in ten are mobile numbers with the country prefix, and the rest are landlines with an
    // area code in brackets.
    if (random.chance(0.6))
        return QStringLiteral("+48 %1 %2 %3")
            .arg(random.between(500, 889))
            .arg(random.between(100, 999))
            .arg(random.between(100, 999));
    return QStringLiteral("(%1) %2 %3 %4")
        .arg(random.between(12, 95))
        .arg(random.between(200, 899))
        .arg(random.between(10, 99))
        .arg(random.between(10, 99));
}

QString bankAccount(RandomSource& random) {
    const QString number = digits(random, 26);
    QString text = number.left(2);
    // Two digits, then six groups of four from indexes 2 to 22, which together use all 26.
    for (int i = 2; i < 26; i += 4) text += QLatin1Char(' ') + number.mid(i, 4);
    return text;
}

QString slug(const QString& text, int maxLength) {
    static const QHash<QChar, QChar> plain = {{u'ą', u'a'}, {u'ć', u'c'}, {u'ę', u'e'},
                                              {u'ł', u'l'}, {u'ń', u'n'}, {u'ó', u'o'},
                                              {u'ś', u's'}, {u'ź', u'z'}, {u'ż', u'z'}};
    QString result;
    // Lowering first lets the table hold only small letters. Anything that is not a to z or a
    // digit after mapping is dropped, spaces included, so Łukasz Żak becomes lukaszzak.
    for (const QChar c : text.toLower()) {
        const QChar letter = plain.value(c, c);
        if ((letter >= u'a' && letter <= u'z') || (letter >= u'0' && letter <= u'9'))
            result += letter;
        if (result.size() == maxLength) break;
    }
    return result;
}

}  // namespace texts
