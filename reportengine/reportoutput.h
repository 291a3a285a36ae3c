#pragma once

#include <QList>
#include <QString>

#include "preparedreport.h"

class QPainter;
class QPrinter;

// Painting prepared pages: the same display lists on screen, on a printer and in a PDF.
namespace reportoutput {

// Paints the page with its top left corner at the painter's origin, at the scale given
// in device pixels per millimetre. The highlighted item gets a marker behind it.
void paintPage(QPainter& painter, const PreparedReport& report, int page, double pixelsPerMm,
               int highlightedItem = -1);

// Prints the pages the printer's range asks for (all when it asks for none); copies and
// collation are the printer's. false when the printer could not start.
bool print(const PreparedReport& report, QPrinter& printer);

// A PDF with selectable text and the fonts embedded. false when the file cannot be
// written.
bool exportPdf(const PreparedReport& report, const QString& path, const QString& title);

}  // namespace reportoutput
