/*
 * Prints the database timings as a fixed-width table. Small helpers format one timing, its
 * speed-up and its limit check. printDatabaseWork walks before's timings by index, pairs each with
 * after's timing at the same index, prints a group heading whenever the group name changes, and
 * returns whether every last measurement kept its limit.
 */
#include "workreport.h"

namespace {

QString figure(const WorkTiming& timing) {
    // Negative rows mark a failed timing; the label is right-aligned in 24 characters, the width
    // of the three columns 8 + 1 + 8 + 1 + 6.
    if (timing.rows < 0) return QStringLiteral("%1").arg(QStringLiteral("FAILED"), 24);
    return QStringLiteral("%1 %2 %3")
        .arg(timing.seconds * 1000, 8, 'f', 1)
        .arg(timing.cpuSeconds * 1000, 8, 'f', 1)
        .arg(timing.rows, 6);
}

QString ratio(const WorkTiming& before, const WorkTiming& after) {
    // Empty when either timing failed or the later one took no time, which also avoids dividing by
    // zero.
    if (before.rows < 0 || after.rows < 0 || after.seconds <= 0) return QString();
    const double times = before.seconds / after.seconds;
    // 120 ms before and 30 ms after gives "4.0x"; ten times or more shows no decimals.
    return QStringLiteral("%1x").arg(times, 8, 'f', times < 10 ? 1 : 0);
}

bool withinLimit(const WorkTiming& timing) {
    // Unlimited timings always pass; limited ones pass only when they succeeded and stayed under
    // kLimitSeconds.
    return !timing.limited || (timing.rows >= 0 && timing.seconds < kLimitSeconds);
}

}  // namespace

bool printDatabaseWork(QTextStream& out, const DatabaseWork& before, const UpgradeRun* upgrade,
                       const DatabaseWork* after) {
    const QString heading = QStringLiteral("%1 %2 %3")
                                .arg(QStringLiteral("wall ms"), 8)
                                .arg(QStringLiteral("cpu ms"), 8)
                                .arg(QStringLiteral("rows"), 6);
    out << "\ndatabase work: " << before.orders << " orders; time to execute and fetch what "
        << "the program reads at once, the lowest of the runs\n";
    if (upgrade) {
        out << "upgrade at the login: " << (upgrade->succeeded ? "done" : "FAILED") << " in "
            << QString::number(upgrade->seconds, 'f', 1) << " s wall, "
            << QString::number(upgrade->cpuSeconds, 'f', 1) << " s CPU\n";
        for (const QString& line : upgrade->log) out << "    " << line << '\n';
        if (!upgrade->error.isEmpty()) out << "    " << upgrade->error << '\n';
    }
    // Negative field widths left-align the text.
    out << QStringLiteral("\n  %1 | version %2 %3")
               .arg(QString(), -58)
               .arg(before.version, -2)
               .arg(heading);
    if (after)
        out << QStringLiteral(" | version %1 %2 | faster").arg(after->version, -2).arg(heading);
    out << '\n';

    bool within = true;
    QString group;
    for (int i = 0; i < before.timings.size(); ++i) {
        const WorkTiming& first = before.timings[i];
        if (first.group != group) {
            group = first.group;
            out << "  " << group << '\n';
        }
        out << QStringLiteral("    %1 |            %2").arg(first.name, -56).arg(figure(first));
        // value(i) yields a default timing when after has fewer entries; without after, the limit
        // check falls on the single measurement.
        const WorkTiming& last = after ? after->timings.value(i) : first;
        if (after)
            out << QStringLiteral(" |            %1 | %2").arg(figure(last), ratio(first, last));
        if (!withinLimit(last)) {
            within = false;
            out << "  OVER " << int(kLimitSeconds * 1000) << " ms";
        }
        out << '\n';
    }
    out << "\nlist screens and order openings under " << int(kLimitSeconds * 1000) << " ms"
        << (after ? " after the upgrade" : "") << ": " << (within ? "yes" : "NO") << '\n';
    return within;
}
