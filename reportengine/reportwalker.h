#pragma once

#include <QHash>
#include <functional>

#include "datasource.h"
#include "expression.h"
#include "pagebuilder.h"
#include "preparedreport.h"
#include "reporttemplate.h"

// Walks a template's bands over the program's data sources and lays the result out on
// pages: the title, each master band with its groups and details for every row, the
// summary, and the page header and footer on every page.
class ReportWalker {
public:
    static constexpr qint64 kMaxRows = 5'000'000;

    ReportWalker(const ReportTemplate& report, const QHash<QString, DataSourceCallbacks>& sources,
                 TextExpression::Resolver variable, std::function<void()> pageStarted);

    // Throws PreparationError for a source the program does not offer, a source that
    // never ends and a report past the page limit.
    PreparedReport run();

private:
    RenderedBand render(const TemplateBand& band);
    const DataSourceCallbacks& source(const QString& name) const;
    void walkMaster(const MasterSection& section, PageBuilder& pages);
    void walkDetails(const TemplateBand& band, PageBuilder& pages);
    void countRow(const QString& source);

    const ReportTemplate& m_template;
    const QHash<QString, DataSourceCallbacks>& m_sources;
    TextExpression::Resolver m_variable;
    std::function<void()> m_pageStarted;
    PreparedReport m_output;
    qint64 m_rows = 0;
};

// The sources the template's data bands name, each once.
QStringList sourcesUsed(const ReportTemplate& report);
