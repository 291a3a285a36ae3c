/*
 * Turns font styles into Qt fonts sized in layout units and breaks text into the lines it takes in
 * a box of a given width. resolvedFamily and measured each keep a function-local cache: one maps
 * family names to the family used, the other holds each style's font and metrics. So each family
 * is checked against the font database once, and each style is built and measured once. lineHeight
 * and lines read their metrics from that cache, and widths given in millimetres become layout
 * units through kUnitsPerMm before any comparison.
 */
#include "textlayout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <vector>

namespace textlayout {

QString resolvedFamily(const QString& family) {
    static QHash<QString, QString> known;
    const auto found = known.constFind(family);
    if (found != known.constEnd()) return *found;
    // A missing family is cached as the default one too, so the font database is asked once per
    // name, found or not.
    const QString resolved = QFontDatabase::hasFamily(family) ? family : FontStyle::kDefaultFamily;
    known.insert(family, resolved);
    return resolved;
}

QFont font(const FontStyle& style) {
    QFont f(resolvedFamily(style.family));
    // Points are 1/72 inch, so a size becomes layout units by 720/72: 10 pt gives 100 units. It is
    // rounded, and kept at least 1 so a zero or negative size still makes a font.
    f.setPixelSize(std::max(1, int(std::lround(style.pointSize * kUnitsPerInch / 72.0))));
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    // Hinting would fit glyphs to a pixel grid that the layout unit does not have.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

// The few fonts of a report, each made and measured once.
struct MeasuredFont {
    FontStyle style;
    QFont font;
    QFontMetricsF metrics;
};

const MeasuredFont& measured(const FontStyle& style) {
    // Each font is held by unique_ptr so the references handed out stay valid when the vector
    // grows; the search is linear over the styles seen so far.
    static std::vector<std::unique_ptr<MeasuredFont>> fonts;
    for (const auto& known : fonts)
        if (known->style == style) return *known;
    const QFont f = font(style);
    fonts.push_back(std::make_unique<MeasuredFont>(MeasuredFont{style, f, QFontMetricsF(f)}));
    return *fonts.back();
}

const QFontMetricsF& metrics(const FontStyle& style) {
    return measured(style).metrics;
}

}  // namespace

double lineHeight(const FontStyle& style) {
    // Line spacing in layout units over units per millimetre: 200 units give 200 / 28.35, about
    // 7.06 mm.
    return metrics(style).lineSpacing() / kUnitsPerMm;
}

QStringList lines(const QString& text, const FontStyle& style, double width, bool wrap) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    if (text.isEmpty()) return {};
    const QStringList paragraphs = text.split(breaks);
    // Without wrap each paragraph is one line however wide; split keeps empty parts, so "a\n"
    // gives "a" and an empty line.
    if (!wrap) return paragraphs;

    const QFontMetricsF& fm = metrics(style);
    const double units = width * kUnitsPerMm;
    QStringList result;
    for (const QString& paragraph : paragraphs) {
        // Most texts fit on their line: no layout needed, and for short ones not even a
        // measurement.
        if (fm.maxWidth() * paragraph.size() <= units || fm.horizontalAdvance(paragraph) <= units) {
            result << paragraph;
            continue;
        }
        // Only a paragraph wider than the box gets here; QTextLayout breaks it at word boundaries,
        // or inside a word too wide for the line.
        QTextLayout layout(paragraph, measured(style).font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(units);
            // The piece keeps the blank it broke at; trailing whitespace is chopped so a broken
            // line does not end in blanks.
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            while (!piece.isEmpty() && piece.back().isSpace()) piece.chop(1);
            result << piece;
        }
        layout.endLayout();
    }
    return result;
}

}  // namespace textlayout
