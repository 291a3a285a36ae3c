/*
 * Holds a template or the reason it could not be read, the program's data sources and callbacks,
 * and the last prepared pages. prepareReport() runs a ReportWalker over these. It then keeps the
 * walker's result, or through fail() keeps an error with no pages. The preview shows what was
 * kept.
 */
#include "report.h"

#include <QFileDialog>
#include <QMessageBox>

#include "reportpreview.h"
#include "reportwalker.h"
#include "templatereader.h"

Report::Report(const QString& title, QObject* parent) : QObject(parent), m_title(title) {
    m_errorDisplay = [](const QString& message) {
        QMessageBox::critical(nullptr, QStringLiteral("Błąd"), message);
    };
    m_pdfChooser = [](QWidget* parent, const QString& suggestedName) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Eksport do PDF"), suggestedName,
                                            QStringLiteral("Dokument PDF (*.pdf)"));
    };
}

namespace {

// The result holds either a template or a TemplateError. A failed load also drops any template
// read before it, so preparing reports the new error.
template <typename Result>
bool take(Result result, std::optional<ReportTemplate>& report, QString& error) {
    if (auto* read = std::get_if<ReportTemplate>(&result)) {
        report = std::move(*read);
        error.clear();
        return true;
    }
    report.reset();
    error = std::get<TemplateError>(result).message;
    return false;
}

}  // namespace

bool Report::loadFromFile(const QString& path) {
    return take(readTemplateFile(path), m_template, m_loadError);
}

bool Report::loadFromData(const QByteArray& xml) {
    return take(readTemplate(xml), m_template, m_loadError);
}

void Report::setDataSource(const QString& name, DataSourceCallbacks callbacks) {
    m_sources.insert(name, std::move(callbacks));
}

bool Report::fail(const QString& message) {
    m_prepared = {};
    m_error = message;
    if (m_errorDisplay) m_errorDisplay(message);
    return false;
}

bool Report::prepareReport() {
    // The earlier pages and error are dropped first, so a failed preparation never leaves stale
    // pages behind.
    m_prepared = {};
    m_error.clear();
    if (!m_template)
        return fail(m_loadError.isEmpty() ? QStringLiteral("Nie wczytano szablonu raportu.")
                                          : m_loadError);
    if (m_reportStarted) m_reportStarted();
    try {
        m_prepared = ReportWalker(*m_template, m_sources, m_variables, m_pageStarted).run();
    } catch (const PreparationError& error) {
        return fail(error.message);
    }
    return true;
}

void Report::showPreparedReport(QWidget* parent) {
    // There is nothing to show after a failed preparation, or before any preparation.
    if (m_prepared.pages.isEmpty()) return;
    ReportPreview preview(m_prepared, m_title, {m_pdfChooser, m_errorDisplay}, parent);
    preview.exec();
}

bool Report::showReport(QWidget* parent) {
    if (!prepareReport()) return false;
    showPreparedReport(parent);
    return true;
}
