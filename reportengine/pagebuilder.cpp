/*
 * Lays rendered bands out on the pages of a PreparedReport, keeping a cursor in mm from the
 * paper's top. place() moves a band that does not fit to a new page, and hands split() a band
 * taller than a whole page. newPage() closes the old page with its footer, announces the new one,
 * and lets pageTop fill it through placeFixed(). begin() comes before the first band and finish()
 * after the last; finish() closes the final page, adding its footer.
 */
#include "pagebuilder.h"

#include <algorithm>

namespace {

// Tolerance in mm, so that rounding does not push on a band that ends exactly at the body's
// bottom.
constexpr double kEpsilon = 0.001;

// A line's box runs from one end to the other, and its bottom may lie above its top, so its extent
// is taken both ways.
double top(const PageItem& item) {
    return std::min(item.box.top(), item.box.bottom());
}
double bottom(const PageItem& item) {
    return std::max(item.box.top(), item.box.bottom());
}

}  // namespace

PageBuilder::PageBuilder(const ReportTemplate& report, PreparedReport& output, Hooks hooks)
    : m_template(report), m_output(output), m_hooks(std::move(hooks)) {}

// The lowest y a band may reach: 297 mm paper with a 10 mm margin and a 15 mm footer gives 272.
double PageBuilder::bodyBottom() const {
    const double footer = m_template.pageFooter ? m_template.pageFooter->height : 0;
    return m_template.paperSize.height() - m_template.marginBottom - footer;
}

// Band items lie in band coordinates, with x counted from the left margin; dy is where the band's
// y 0 lands on the page. A page must be open.
void PageBuilder::put(const PageItem& item, double dy) {
    PageItem placed = item;
    placed.box.translate(m_template.marginLeft, dy);
    m_output.pages.last().items.append(std::move(placed));
}

// The footer is asked for only now, when the page is full, and sits at bodyBottom; a second call
// does nothing.
void PageBuilder::closePage() {
    if (!m_open) return;
    if (m_hooks.pageFooter) {
        const RenderedBand footer = m_hooks.pageFooter();
        const double y = bodyBottom();
        for (const PageItem& item : footer.items) put(item, y);
    }
    m_open = false;
}

// The order matters. The old page's footer comes first, then the limit check, then the
// announcement before the page exists. The top bands follow with m_open already true, so
// placeFixed does not start yet another page. m_fresh is set last, so the top bands do not count
// as content.
void PageBuilder::newPage() {
    closePage();
    if (m_output.pages.size() >= kMaxPages)
        throw PreparationError{
            QStringLiteral("Raport przekracza %1 stron. Zawęź dane raportu.").arg(kMaxPages)};
    if (m_hooks.pageStarted) m_hooks.pageStarted();
    m_output.pages.append(PreparedPage{m_template.paperSize, {}});
    m_open = true;
    m_cursor = m_template.marginTop;
    if (m_hooks.pageTop) m_hooks.pageTop(int(m_output.pages.size() - 1));
    m_fresh = true;
}

void PageBuilder::begin() {
    if (!m_open && m_output.pages.isEmpty()) newPage();
}

void PageBuilder::placeFixed(const RenderedBand& band) {
    if (!m_open) newPage();
    for (const PageItem& item : band.items) put(item, m_cursor);
    m_cursor += band.height;
}

void PageBuilder::place(const RenderedBand& band) {
    if (!m_open) newPage();
    // A band that does not fit goes to a new page, unless this page holds only its top bands,
    // since a new page would give it no more room.
    if (m_cursor + band.height > bodyBottom() + kEpsilon && !m_fresh) newPage();
    if (m_cursor + band.height > bodyBottom() + kEpsilon) {
        split(band);
    } else {
        for (const PageItem& item : band.items) put(item, m_cursor);
        m_cursor += band.height;
    }
    m_fresh = false;
}

// The band is taller than the room a page has: each page takes the text lines that fit
// whole, lines and frames are cut where the page ends, and the rest goes on.
void PageBuilder::split(const RenderedBand& band) {
    QList<bool> placed(band.items.size(), false);
    double offset = 0;  // where the piece on the current page starts, in band coordinates
    for (;;) {
        // Example: 50 mm of room left and a 120 mm band give a cut at 50. Lines ending by 50 go
        // here, and a line at 50..55 sets next to 50. The next page has 252 mm of room, so it cuts
        // at 302 and takes the rest.
        const double cut = offset + (bodyBottom() - m_cursor);
        double next = band.height;
        bool any = false;
        for (int i = 0; i < band.items.size(); ++i) {
            const PageItem& item = band.items[i];
            if (item.kind != PageItem::Kind::Text || placed[i]) continue;
            if (bottom(item) <= cut + kEpsilon) {
                // The dy maps band y offset onto the cursor: y 60 with offset 50 and cursor 20
                // lands at 30.
                put(item, m_cursor - offset);
                placed[i] = any = true;
            } else {
                next = std::min(next, top(item));
            }
        }
        // A single line taller than the page's room would wait for ever: it goes here.
        if (!any && next <= offset + kEpsilon) {
            for (int i = 0; i < band.items.size(); ++i)
                if (!placed[i] && band.items[i].kind == PageItem::Kind::Text &&
                    top(band.items[i]) <= next + kEpsilon) {
                    put(band.items[i], m_cursor - offset);
                    placed[i] = true;
                    next = std::max(next, bottom(band.items[i]));
                }
        }
        // When no text line is left waiting, the piece runs to the page's end or the band's end;
        // otherwise it stops where the first waiting line starts.
        const bool textDone = std::find(placed.begin(), placed.end(), false) == placed.end() ||
                              next >= band.height - kEpsilon;
        const double end = std::max(offset, textDone ? std::min(band.height, cut) : next);
        const bool last = end >= band.height - kEpsilon;
        for (const PageItem& item : band.items) {
            // Horizontal and slanted lines go whole onto the piece that holds their top, and the
            // last piece also takes those at its end. Vertical lines are clipped to each piece, so
            // a frame goes on across pages.
            if (item.kind != PageItem::Kind::Line) continue;
            const double from = top(item), to = bottom(item);
            if (to - from < kEpsilon) {
                if (from >= offset - kEpsilon && (from < end - kEpsilon || last))
                    put(item, m_cursor - offset);
            } else if (item.box.left() == item.box.right()) {
                const double a = std::max(from, offset), b = std::min(to, end);
                if (b - a > kEpsilon) {
                    PageItem piece = item;
                    piece.box.setTop(a);
                    piece.box.setBottom(b);
                    put(piece, m_cursor - offset);
                }
            } else if (from >= offset - kEpsilon && (from < end - kEpsilon || last)) {
                put(item, m_cursor - offset);
            }
        }
        m_cursor += end - offset;
        offset = end;
        if (last) return;
        newPage();
    }
}

void PageBuilder::finish() {
    if (!m_open && m_output.pages.isEmpty()) newPage();
    closePage();
}
