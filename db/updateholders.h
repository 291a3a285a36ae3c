#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The insert, update and delete texts that the write operations copy into the one
// write statement. Parameters carry the column names; the key of the row being
// changed is KEY + its column (":KEYIDZLECENIA"). A holder without a statement of
// some kind has an empty text for it.
struct UpdateHolderDefinition {
    QString dataSetName;  // "DBFUZlecenia"
    QStringList insertSql, updateSql, deleteSql;
};

const QList<UpdateHolderDefinition>& allUpdateHolders();

// The named holder; a holder with no name and no texts for a name that is none of them.
const UpdateHolderDefinition& updateHolder(const QString& dataSetName);

// DBFUPozycjeKopiuj's insert copies the positions of the order :IDZLECENIAFROM to
// the new order. Its text holds "%1" where the new order's key goes: the key is
// written into the text, as the server cannot tell the type of a parameter that
// stands alone in a select list.
QStringList positionsCopySql(int newOrderKey);
