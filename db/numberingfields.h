#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The order numbering settings as the options window shows and edits them, and what
// becomes of a save. The numbering keeps them in SYSTEM; the window only shows them.
struct NumberingFields {
    bool enabled =
        false;  // "Wykorzystuj auto numeracje zleceń podczas wystawiania nowego zlecenia"
    bool resetEnabled = false;  // "Zeruj numer po zadanym okresie"
    bool resetYearly = false;   // "Co roku" chosen rather than "Co miesiąc"
    QString numberFormat;       // "Format numeru zlecenia"
    QString lastNumber;         // "Ostatnio użyty numer", as typed
};

enum class NumberingSaveResult {
    Saved,
    // Another workstation moved the counter while the window was open: nothing of the
    // numbering was saved, the window stays open and shows the stored value.
    CounterChanged,
    // Rolled back and reported; the window closes.
    Failed,
};

struct NumberingSaveOutcome {
    NumberingSaveResult result = NumberingSaveResult::Saved;
    int storedCounter = 0;  // with CounterChanged: the value the field must show now
};

namespace ordernumber {

// ZLECENIA.NRZLECENIA holds this many characters.
inline constexpr int kColumnLength = 30;

// The patterns the options window offers ready; any other text may be typed.
const QStringList& readyPatterns();

// The pattern with [NR] as the number, [MM] the month, [RR] and [RRRR] the year of when.
QString text(const QString& format, qint64 number, const QDateTime& when);
// The length of the longest number the pattern gives with a counter below a thousand
// million, which no business reaches, or with the counter given when that is larger.
int longestLength(const QString& format, qint64 counter = 0);

}  // namespace ordernumber
