#include "tvxutilities.h"

#include <QLocale>

#include "commonappdata.h"

namespace {

bool isAsciiDigits(QStringView text) {
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9') return false;
    }
    return true;
}

// Typed dates are read by position only (dd?mm?yyyy), so whatever the user's
// separator is, the digits sit in the same places.
QString dateDigits(const QString& text) {
    if (text.size() != 10) return {};
    QString digits = text.mid(6, 4) + text.mid(3, 2) + text.mid(0, 2);
    return isAsciiDigits(digits) ? digits : QString();
}

}  // namespace

TVXUtilities::TVXUtilities(QChar dateSeparator)
    : m_separator(dateSeparator),
      m_emptyDateMask(QStringLiteral("  ") + dateSeparator + QStringLiteral("  ") + dateSeparator +
                      QStringLiteral("    ")),
      m_dateFormat(QStringLiteral("dd") + dateSeparator + QStringLiteral("mm") + dateSeparator +
                   QStringLiteral("YYYY")),
      m_emptyTimeMask(QStringLiteral("  :  ")) {}

QChar TVXUtilities::systemDateSeparator() {
    // The locale is read once per run, as the date fields of every window must
    // agree with each other even if the user changes the locale meanwhile.
    static const QChar separator = [] {
        const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
        for (QChar ch : format) {
            if (!ch.isLetter() && !ch.isSpace()) return ch;
        }
        return QChar(u'-');
    }();
    return separator;
}

void TVXUtilities::SetDataSubPath(const QString& subPath) {
    m_dataSubPath = subPath;
}

QString TVXUtilities::DataFolder() {
    if (m_dataFolder.isEmpty()) m_dataFolder = platform::commonAppDataFolder() + m_dataSubPath;
    return m_dataFolder;
}

QString TVXUtilities::IntToDateText(int yyyymmdd, bool keepEmpty) const {
    // Only a number of exactly eight digits is a stored date; 0 and NULL mean none.
    if (yyyymmdd < 10000000 || yyyymmdd > 99999999) {
        if (keepEmpty) return {};
        yyyymmdd = TVXUtilities::DateToInt(QDate::currentDate());
    }
    const QString digits = QString::number(yyyymmdd);
    return digits.mid(6, 2) + m_separator + digits.mid(4, 2) + m_separator + digits.left(4);
}

int TVXUtilities::DateTextToInt(const QString& text, bool keepZero) const {
    const QString digits = dateDigits(text);
    if (!digits.isEmpty()) return digits.toInt();
    return keepZero ? 0 : TVXUtilities::DateToInt(QDate::currentDate());
}

bool TVXUtilities::IsDateText(const QString& text) const {
    const QString digits = dateDigits(text);
    if (digits.isEmpty()) return false;
    const int year = digits.left(4).toInt();
    const int month = digits.mid(4, 2).toInt();
    const int day = digits.mid(6, 2).toInt();
    return year >= 1000 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

QDate TVXUtilities::TextToDate(const QString& text) const {
    if (!IsDateText(text)) return QDate::currentDate();
    const QDate date(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.mid(0, 2).toInt());
    return date.isValid() ? date : QDate::currentDate();
}

QString TVXUtilities::DateToText(const QDate& date) const {
    return IntToDateText(date.isValid() ? TVXUtilities::DateToInt(date) : 0, true);
}

int TVXUtilities::AddDays(int yyyymmdd, int days) const {
    // The detour through the displayed text is deliberate: a value that is no
    // stored date counts from today, as everywhere else in the program.
    const QDate date = TextToDate(IntToDateText(yyyymmdd, true)).addDays(days);
    return DateTextToInt(DateToText(date), true);
}

int TVXUtilities::TrimmedLength(const QString& text) {
    // Blanks and control characters count as nothing, as in every text field of the
    // program; Unicode spaces above U+0020 are text.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) <= u' ') ++first;
    while (last > first && text.at(last - 1) <= u' ') --last;
    return int(last - first);
}

QString TVXUtilities::Spaces(int n) {
    return QString(qMax(n, 0), u' ');
}

QString TVXUtilities::ReplaceChar(const QString& text, QChar a, QChar b) {
    QString result = text;
    return result.replace(a, b);
}

QString TVXUtilities::ReplaceFirst(const QString& text, const QString& searched,
                                   const QString& replacement) {
    if (searched.isEmpty()) return text;
    const qsizetype at = text.indexOf(searched);
    if (at < 0) return text;
    QString result = text;
    return result.replace(at, searched.size(), replacement);
}

QString TVXUtilities::ReplaceAll(const QString& text, const QString& searched,
                                 const QString& replacement) {
    if (searched.isEmpty()) return text;
    // Repeating the search after each replacement would never end here; one pass
    // is the only sensible reading of such a call.
    if (replacement.contains(searched)) {
        QString result = text;
        return result.replace(searched, replacement);
    }
    // Replacing again from the first occurrence lets a replacement join with its
    // neighbours into a new occurrence ("aaa", "aa" -> "a" gives "a"). Text that
    // ends before the last replacement minus one searched length held no
    // occurrence and cannot have gained one, so the search resumes there.
    QString result = text;
    qsizetype at = result.indexOf(searched);
    while (at >= 0) {
        result.replace(at, searched.size(), replacement);
        at = result.indexOf(searched, qMax<qsizetype>(0, at - searched.size() + 1));
    }
    return result;
}

QStringList TVXUtilities::SplitText(QChar separator, const QString& text) {
    QStringList pieces = text.split(separator);
    // A separator at the end closes the last piece rather than opening an empty one.
    if (pieces.last().isEmpty()) pieces.removeLast();
    return pieces;
}

int TVXUtilities::DateToInt(const QDate& date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}
