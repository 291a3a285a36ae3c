#pragma once

class TmyDataBase;

// Deletes the order of the current row of the order list together with its positions,
// deadlines and history entries, in one write transaction: a failure anywhere leaves
// the order and every child as they were, so no deadline of a missing order can come
// back in the reminders. The question comes first when askFirst is set. false when
// nothing was deleted (empty list, answer no, or an error, which is reported).
bool deleteCurrentOrder(TmyDataBase& dataModule, bool askFirst);

inline constexpr long long kOrderDeleteErrorCode = 81901;
inline constexpr long long kOrderChildrenDeleteErrorCode = 181211;
