/*
 * Turns a parsed template into a prepared report by walking its data sources row by row. run()
 * first checks that every source the template names is offered with all three callbacks, then
 * drives a PageBuilder whose hooks place the title, page header and page footer, while walkMaster
 * and walkDetails place each rendered band in order. Every band is rendered through render() with
 * the same variable resolver and the same output, and countRow keeps one row total shared by every
 * source.
 */
#include "reportwalker.h"

namespace {

// The second band directly under the first, as one band that goes onto a page whole:
// a group's or detail list's header never stays alone at the foot of a page.
RenderedBand joined(RenderedBand first, const RenderedBand& second) {
    // Each item of the second band is moved down by the first band's height, so the two stack
    // without overlapping.
    for (PageItem item : second.items) {
        item.box.translate(0, first.height);
        first.items.append(std::move(item));
    }
    first.height += second.height;
    return first;
}

// Goes depth first, so names come out in the order the template first uses them; a detail's data
// band is dereferenced without a check, since the reader fills it for each Detail it creates.
void collectSources(const TemplateBand& band, QStringList& names) {
    if (!band.source.isEmpty() && !names.contains(band.source)) names << band.source;
    for (const TemplateBand::Detail& detail : band.details) collectSources(*detail.data, names);
}

}  // namespace

QStringList sourcesUsed(const ReportTemplate& report) {
    QStringList names;
    for (const MasterSection& section : report.masters) collectSources(*section.data, names);
    return names;
}

ReportWalker::ReportWalker(const ReportTemplate& report,
                           const QHash<QString, DataSourceCallbacks>& sources,
                           TextExpression::Resolver variable, std::function<void()> pageStarted)
    : m_template(report),
      m_sources(sources),
      m_variable(std::move(variable)),
      m_pageStarted(std::move(pageStarted)) {
    // With no resolver given, every variable evaluates to an empty string instead of calling an
    // empty std::function.
    if (!m_variable) m_variable = [](const QString&) { return QString(); };
}

RenderedBand ReportWalker::render(const TemplateBand& band) {
    return renderBand(band, m_variable, m_output);
}

const DataSourceCallbacks& ReportWalker::source(const QString& name) const {
    // Dereferences the lookup without checking; run() has already verified every name returned by
    // sourcesUsed, and this is only called with names taken from the template.
    return *m_sources.constFind(name);
}

PreparedReport ReportWalker::run() {
    for (const QString& name : sourcesUsed(m_template)) {
        const auto found = m_sources.constFind(name);
        // A source lacking first, next or eof counts as unknown, because the walk calls all three.
        if (found == m_sources.constEnd() || !found->first || !found->next || !found->eof)
            throw PreparationError{
                QStringLiteral("Szablon raportu odwołuje się do nieznanego źródła danych „%1”.")
                    .arg(name)};
    }
    PageBuilder::Hooks hooks;
    hooks.pageStarted = m_pageStarted;
    PageBuilder* builder = nullptr;
    // The PageBuilder needs its hooks when it is constructed, but this hook needs the builder, so
    // it captures a pointer that is filled in right after construction and before begin(). The
    // title goes only on the first page, above that page's header.
    hooks.pageTop = [this, &builder](int pageIndex) {
        if (pageIndex == 0 && m_template.title) builder->placeFixed(render(*m_template.title));
        if (m_template.pageHeader) builder->placeFixed(render(*m_template.pageHeader));
    };
    if (m_template.pageFooter) hooks.pageFooter = [this] { return render(*m_template.pageFooter); };
    PageBuilder pages(m_template, m_output, hooks);
    builder = &pages;
    pages.begin();

    for (const MasterSection& section : m_template.masters) walkMaster(section, pages);
    if (m_template.summary) pages.place(render(*m_template.summary));
    pages.finish();
    return std::move(m_output);
}

void ReportWalker::countRow(const QString& source) {
    // The count is shared by all sources and nesting levels, so the limit applies to rows in
    // total: the 5,000,001st row anywhere stops the report, and the message names the source that
    // reached it.
    if (++m_rows > kMaxRows)
        throw PreparationError{
            QStringLiteral("Źródło danych „%1” nie kończy się: raport przerwano po %2 wierszach.")
                .arg(source)
                .arg(kMaxRows)};
}

void ReportWalker::walkMaster(const MasterSection& section, PageBuilder& pages) {
    const TemplateBand& band = *section.data;
    const DataSourceCallbacks& rows = source(band.source);
    const TextExpression condition(section.groupHeader ? section.groupHeader->condition
                                                       : QString());
    QString group;
    bool started = false;
    // Rows whose condition gives A, A, B produce: header A joined to row 1, row 2 alone, then
    // footer A, header B joined to row 3, and after the loop footer B.
    for (rows.first(); !rows.eof(); rows.next()) {
        countRow(band.source);
        RenderedBand printed;
        bool opensGroup = false;
        if (section.groupHeader) {
            const QString value = condition.evaluate(m_variable);
            if (!started || value != group) {
                if (started && section.groupFooter) pages.place(render(*section.groupFooter));
                printed = render(*section.groupHeader);
                opensGroup = true;
                group = value;
            }
        }
        started = true;
        // Joining the header to the group's first row makes both move to the next page together.
        pages.place(opensGroup ? joined(printed, render(band)) : render(band));
        walkDetails(band, pages);
    }
    if (started && section.groupFooter) pages.place(render(*section.groupFooter));
}

void ReportWalker::walkDetails(const TemplateBand& band, PageBuilder& pages) {
    for (const TemplateBand::Detail& detail : band.details) {
        const DataSourceCallbacks& rows = source(detail.data->source);
        bool first = true;
        for (rows.first(); !rows.eof(); rows.next()) {
            countRow(detail.data->source);
            // The header's texts are evaluated before the row's.
            const RenderedBand header =
                first && detail.header ? render(*detail.header) : RenderedBand{};
            // Only the first row carries the header; later rows are joined to an empty band.
            pages.place(joined(header, render(*detail.data)));
            first = false;
            walkDetails(*detail.data, pages);
        }
        // The footer is placed only when at least one row was printed.
        if (!first && detail.footer) pages.place(render(*detail.footer));
    }
}
