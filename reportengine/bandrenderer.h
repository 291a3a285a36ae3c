#pragma once

#include <QList>

#include "expression.h"
#include "preparedreport.h"
#include "reporttemplate.h"

// One band as it prints for the current rows: its texts evaluated once, broken into
// lines and stretched, with positions relative to the band's top left corner.
struct RenderedBand {
    double height = 0;
    QList<PageItem> items;
};

// Evaluates each text of the band exactly once, so that variables that count their
// uses count each printed use; the fonts go into the report's font table.
RenderedBand renderBand(const TemplateBand& band, const TextExpression::Resolver& variable,
                        PreparedReport& report);
