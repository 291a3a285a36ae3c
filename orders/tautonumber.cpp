#include "tautonumber.h"

#include <QRegularExpression>
#include <limits>

#include "tmydatabase.h"
#include "transactionscope.h"
#include "tvxutilities.h"

namespace {

const QString kAuton = QStringLiteral("AUTON");
const QString kZeruj = QStringLiteral("ZERUJ");
const QString kZerco = QStringLiteral("ZERCO");
const QString kOstmr = QStringLiteral("OSTMR");
const QString kNumer = QStringLiteral("NUMER");
const QString kForma = QStringLiteral("FORMA");

QString flagText(bool flag) {
    return flag ? QStringLiteral("T") : QStringLiteral("N");
}

// A yyyy period has at most four digits, a yyyymm one at least five.
constexpr int kLargestYear = 9999;

// The stored period in the form of the period now chosen. A month gives its year
// exactly. A year gives no month: when it is the current year the last number may
// have been taken this very month, so the current month is assumed and no reset is
// offered before the next month; any other year differs from the current month
// whichever of its months is taken, so its last month stands for it.
int periodInForm(int stored, bool yearly, int currentPeriod) {
    if (stored <= 0) return stored;
    if (yearly) return stored > kLargestYear ? stored / 100 : stored;
    if (stored > kLargestYear) return stored;
    return stored == currentPeriod / 100 ? currentPeriod : stored * 100 + 12;
}

// Worded as the error texts of the database are, since it reaches the same report.
QString conversionText(const QString& value) {
    return QStringLiteral("'") + value + QStringLiteral("' is not a valid integer value");
}

}  // namespace

NumberConversionError::NumberConversionError(const QString& value)
    : std::runtime_error(conversionText(value).toStdString()), m_text(conversionText(value)) {}

std::optional<int> decimalNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // The largest int leaves no room for the next number, so counting never overflows.
    if (!ok || value == std::numeric_limits<int>::max()) return std::nullopt;
    return value;
}

TAutoNumber::TAutoNumber(Clock now) : m_now(std::move(now)) {}

TmyDataBase& TAutoNumber::data() const {
    if (!m_dataModule) throw std::logic_error("TAutoNumber used before its data module was set");
    return *m_dataModule;
}

QString TAutoNumber::read(const QString& key) const {
    return data().readSystemValueInWrite(kKind, key);
}

void TAutoNumber::write(const QString& key, const QString& value) const {
    data().writeSystemValueInWrite(kKind, key, value);
}

void TAutoNumber::LoadSettings() {
    Enabled = read(kAuton) == QLatin1String("T");
    ResetEnabled = read(kZeruj) == QLatin1String("T");
    ResetYearly = read(kZerco) == QLatin1String("R");
    LastPeriod = decimalNumber(read(kOstmr)).value_or(0);
    Counter = decimalNumber(read(kNumer)).value_or(0);
    NumberFormat = read(kForma);
}

void TAutoNumber::SaveSettings(bool keepCounters) {
    write(kAuton, flagText(Enabled));
    write(kZeruj, flagText(ResetEnabled));
    write(kZerco, ResetYearly ? QStringLiteral("R") : QStringLiteral("M"));
    if (!keepCounters) {
        write(kOstmr, QString::number(LastPeriod));
        write(kNumer, QString::number(Counter));
    }
    write(kForma, NumberFormat);
}

QString TAutoNumber::PeriodFormat() const {
    return ResetYearly ? QStringLiteral("yyyy") : QStringLiteral("yyyyMM");
}

int TAutoNumber::CurrentPeriod() const {
    return m_now().toString(PeriodFormat()).toInt();
}

QString TAutoNumber::PreviewNumber() {
    LoadSettings();
    if (!Enabled) return {};
    return ordernumber::text(NumberFormat, qint64(Counter) + 1, m_now());
}

void TAutoNumber::TakeNumber() {
    LoadSettings();
    if (!Enabled) return;
    ++Counter;
    LastPeriod = CurrentPeriod();
    SaveSettings(false);
}

void TAutoNumber::LockCounter() {
    data().lockSystemValueInWrite(kKind, kNumer);
}

bool TAutoNumber::IsResetDue() {
    TransactionScope transaction(data().DBFTransaction);
    LoadSettings();
    transaction.commit();
    // A plain inequality: a period in the future, after the clock was set back,
    // counts as passed too.
    return LastPeriod != 0 && Counter != 0 && ResetEnabled && CurrentPeriod() != LastPeriod;
}

void TAutoNumber::ResetCounter() {
    LastPeriod = CurrentPeriod();
    Counter = 0;
    TransactionScope transaction(data().DBFTransaction);
    SaveSettings(false);
    transaction.commit();
}

int TAutoNumber::ReadCounter() {
    const QString stored = read(kNumer);
    const std::optional<int> counter = decimalNumber(stored);
    if (!counter) throw NumberConversionError(stored);
    return *counter;
}

void TAutoNumber::ConvertLastPeriod() {
    // The stored value rather than the working copy: another workstation may have
    // taken a number since the copy was loaded.
    const std::optional<int> stored = decimalNumber(read(kOstmr));
    if (!stored) return;
    const int converted = periodInForm(*stored, ResetYearly, CurrentPeriod());
    LastPeriod = converted;
    if (converted != *stored) write(kOstmr, QString::number(converted));
}
