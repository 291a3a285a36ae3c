#pragma once

#include <QFont>
#include <QStringList>

#include "fontstyle.h"

// Text is measured and painted in one device-independent unit, 1/720 inch, with fonts
// sized in those units: the lines a report breaks into do not depend on the screen or
// printer, and a painter only scales.
namespace textlayout {

inline constexpr double kUnitsPerInch = 720.0;
inline constexpr double kUnitsPerMm = kUnitsPerInch / 25.4;

// The font of the style in layout units; a family the system lacks falls back to DejaVu
// Sans, which holds every Polish letter.
QFont font(const FontStyle& style);
// The family the font of the style is really drawn with.
QString resolvedFamily(const QString& family);
// The height of one line in millimetres.
double lineHeight(const FontStyle& style);
// The lines the text takes in a box of the width (mm): broken at its own line breaks
// (CR LF, CR or LF each end a line) and, when wrap is set, at words or wherever a word
// is wider than the box. An empty text takes no line.
QStringList lines(const QString& text, const FontStyle& style, double width, bool wrap);

}  // namespace textlayout
