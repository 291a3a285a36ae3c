#include "textlayout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QTextLayout>
#include <cmath>

namespace textlayout {

QString resolvedFamily(const QString& family) {
    static QHash<QString, QString> known;
    const auto found = known.constFind(family);
    if (found != known.constEnd()) return *found;
    const QString resolved = QFontDatabase::hasFamily(family) ? family : FontSpec::kDefaultFamily;
    known.insert(family, resolved);
    return resolved;
}

QFont font(const FontSpec& spec) {
    QFont f(resolvedFamily(spec.family));
    f.setPixelSize(std::max(1, int(std::lround(spec.pointSize * kUnitsPerInch / 72.0))));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    // Hinting would fit glyphs to a pixel grid that the layout unit does not have.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

const QFontMetricsF& metrics(const FontSpec& spec) {
    static QHash<QString, QFontMetricsF> cache;
    const QString key = QStringLiteral("%1|%2|%3%4%5")
                            .arg(spec.family)
                            .arg(spec.pointSize)
                            .arg(spec.bold)
                            .arg(spec.italic)
                            .arg(spec.underline);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, QFontMetricsF(font(spec)));
    return *it;
}

}  // namespace

double lineHeight(const FontSpec& spec) {
    return metrics(spec).lineSpacing() / kUnitsPerMm;
}

QStringList lines(const QString& text, const FontSpec& spec, double width, bool wrap) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    if (text.isEmpty()) return {};
    const QStringList paragraphs = text.split(breaks);
    if (!wrap) return paragraphs;

    const QFontMetricsF& fm = metrics(spec);
    const double units = width * kUnitsPerMm;
    QStringList result;
    for (const QString& paragraph : paragraphs) {
        // Most texts fit on their line: no layout needed.
        if (fm.horizontalAdvance(paragraph) <= units) {
            result << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font(spec));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(units);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            while (!piece.isEmpty() && piece.back().isSpace()) piece.chop(1);
            result << piece;
        }
        layout.endLayout();
    }
    return result;
}

}  // namespace textlayout
