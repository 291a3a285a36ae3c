#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "datasource.h"
#include "expression.h"
#include "preparedreport.h"
#include "reporttemplate.h"

class QWidget;

// One report object of the program: a template loaded from a file, the data sources and
// variables the program offers it, and the prepared pages with their preview. The engine
// knows nothing of the program's data: rows are walked and variables answered through
// the callbacks the program sets.
class Report : public QObject {
    Q_OBJECT
public:
    using ErrorDisplay = std::function<void(const QString& message)>;
    using PdfFileChooser = std::function<QString(QWidget* parent, const QString& suggestedName)>;

    explicit Report(const QString& title = {}, QObject* parent = nullptr);

    // The preview window's title and the PDF's.
    const QString& title() const { return m_title; }

    // A template that cannot be read is not an error yet: preparing reports it, so that
    // the program learns of it at one place.
    bool loadFromFile(const QString& path);
    bool loadFromData(const QByteArray& xml);

    void setDataSource(const QString& name, DataSourceCallbacks callbacks);
    void setVariables(TextExpression::Resolver resolver) { m_variables = std::move(resolver); }
    // Each preparation is announced before anything else happens, then each page as it
    // starts (before its header is printed).
    void setReportStarted(std::function<void()> reportStarted) {
        m_reportStarted = std::move(reportStarted);
    }
    void setPageStarted(std::function<void()> pageStarted) {
        m_pageStarted = std::move(pageStarted);
    }

    // Lays the report out. On failure the error is shown (setErrorDisplay) and kept, and
    // there are no pages.
    bool prepareReport();
    // The preview of the prepared pages, modal; returns when the user closes it.
    void showPreparedReport(QWidget* parent = nullptr);
    // Both; no preview when preparing failed.
    bool showReport(QWidget* parent = nullptr);

    const PreparedReport& prepared() const { return m_prepared; }
    const QString& errorText() const { return m_error; }

    // How an error is shown: by default a message window of the engine's own.
    void setErrorDisplay(ErrorDisplay display) { m_errorDisplay = std::move(display); }
    // How the preview asks where to save a PDF: by default the system's save dialog.
    void setPdfFileChooser(PdfFileChooser chooser) { m_pdfChooser = std::move(chooser); }

private:
    bool fail(const QString& message);

    QString m_title;
    std::optional<ReportTemplate> m_template;
    QString m_loadError;
    QHash<QString, DataSourceCallbacks> m_sources;
    TextExpression::Resolver m_variables;
    std::function<void()> m_reportStarted;
    std::function<void()> m_pageStarted;
    PreparedReport m_prepared;
    QString m_error;
    ErrorDisplay m_errorDisplay;
    PdfFileChooser m_pdfChooser;
};
