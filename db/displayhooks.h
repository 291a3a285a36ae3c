#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include "listdefinitions.h"
#include "tfibdataset.h"

// The separators a list shows dates and amounts with. The program reads them once
// from the system locale; tests pin them, so that their expected texts do not
// depend on the machine.
struct DisplayFormat {
    QChar dateSeparator;
    QString decimalSeparator;

    static DisplayFormat system();
};

// The text a list shows for a stored value of the given kind.
TFIBDataSet::DisplayHook displayHook(DisplayKind kind, const DisplayFormat& format);

// Replaces the data set's hooks by the given ones; a reopened list gets its hooks
// again, so that a list never keeps the hooks of whatever text it held before.
void installDisplayHooks(TFIBDataSet& dataSet, const QList<DisplayHookDefinition>& hooks,
                         const DisplayFormat& format);
