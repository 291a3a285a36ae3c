/*
 * Saves the notes and, when some slots could not be written, names them all in one notice. For
 * example, conflicts in slots 3 and 7 read "Notatki nr 3, 7". A failed save returns false without
 * any notice from this function.
 */
#include "notesaving.h"

#include <QStringList>

#include "messages.h"
#include "notestore.h"

bool saveNotesAndTell(NoteStore& notes, TmyDataBase& dataModule) {
    const std::optional<QList<int>> conflicts = notes.save(dataModule);
    if (!conflicts) return false;
    if (conflicts->isEmpty()) return true;
    QStringList numbers;
    for (const int n : *conflicts) numbers.append(QString::number(n));
    showInformation(QStringLiteral("Uwaga"),
                    QStringLiteral("Notatki nr %1 zostały w międzyczasie zmienione na innym "
                                   "stanowisku. Twoje zmiany tych notatek nie zostały zapisane; "
                                   "pokazane są notatki zapisane tam.")
                        .arg(numbers.join(QStringLiteral(", "))));
    return true;
}
