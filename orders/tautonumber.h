#pragma once

#include <QStringList>

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

#include "numberingfields.h"

class TmyDataBase;

// A stored value that should be a whole number is not one. Only ReadCounter raises it:
// everywhere else such a value simply reads as 0.
class NumberConversionError : public std::runtime_error {
public:
    explicit NumberConversionError(const QString& value);

    QString text() const { return m_text; }

private:
    QString m_text;
};

// The automatic order numbers: a counter and a pattern shared by every workstation,
// kept in SYSTEM under NRZLE, and the policy that restarts the counter each month or
// each year. The fields are only a working copy: every operation that matters reloads
// them from the database first, so what another workstation stored counts at once.
//
// Unless marked otherwise, an operation runs in the data module's DBFTransaction, which
// the caller has started and commits or rolls back; database errors (DatabaseError)
// pass to the caller.
class TAutoNumber {
public:
    using Clock = std::function<QDateTime()>;

    static inline const QString kKind = QStringLiteral("NRZLE");
    // The patterns the options window offers ready; any other text may be typed.
    static inline const QStringList kReadyPatterns = ordernumber::readyPatterns();

    // The clock gives the local date and time that the numbers and periods are taken
    // from; tests fix it.
    explicit TAutoNumber(Clock now = &QDateTime::currentDateTime);

    // The object lives with the main window from before the data module exists, so it
    // is told the data module once that one is there.
    void setDataModule(TmyDataBase* dataModule) { m_dataModule = dataModule; }
    // std::logic_error before a data module was set.
    TmyDataBase& data() const;

    // The working copy, one field for each stored key.
    bool Enabled = false;       // AUTON
    bool ResetEnabled = false;  // ZERUJ
    bool ResetYearly = false;   // ZERCO: R yearly, anything else monthly
    int LastPeriod = 0;         // OSTMR: yyyy or yyyymm of the last number or reset, 0 never
    int Counter = 0;            // NUMER: the last number taken in that period
    QString NumberFormat;       // FORMA

    void LoadSettings();
    // AUTON, ZERUJ, ZERCO, then OSTMR and NUMER unless keepCounters, then FORMA.
    void SaveSettings(bool keepCounters);

    // The period's date format, in the notation of QDateTime::toString.
    QString PeriodFormat() const;
    // The current period as a number: yyyy for a yearly period, yyyymm for a monthly one.
    int CurrentPeriod() const;

    // The number the next order would get now, empty when numbering is off. Nothing
    // is consumed, so two workstations may be shown the same number.
    QString PreviewNumber();
    // Consumes the number PreviewNumber gives in the same transaction; a rollback
    // gives it back.
    void TakeNumber();

    // Holds the counter for the caller's transaction, before the number is read, so that
    // workstations saving at the same moment take their numbers one after another. Waits
    // as the transaction's parameters say; a lock it did not get is a DatabaseError of
    // the kind LockConflict.
    void LockCounter();

    // Each in a DBFTransaction of its own. A database error rolls it back and passes on.
    bool IsResetDue();
    // Stores the working copy with counter 0 in the current period, so it relies on
    // the settings an IsResetDue has just loaded.
    void ResetCounter();

    // NUMER as stored now; NumberConversionError when it is not a whole number.
    int ReadCounter();

    // Brings the stored OSTMR into the form of the period in the working copy (yyyy or
    // yyyymm), leaving NUMER alone. Without it a mere change of the period would make
    // the next start-up ask for a reset, since a yyyy value never equals a yyyymm one.
    void ConvertLastPeriod();

private:
    QString read(const QString& key) const;
    void write(const QString& key, const QString& value) const;

    Clock m_now;
    TmyDataBase* m_dataModule = nullptr;
};

// A decimal whole number, as the counter and the period are stored and typed; nullopt
// for anything else, the largest int included.
std::optional<int> decimalNumber(const QString& text);
