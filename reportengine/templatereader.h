#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

#include "reporttemplate.h"

// Reads a report template (reportengine/FORMAT.md). A file that cannot be read, is not
// well-formed XML, or breaks a rule of the format gives a message in Polish that says
// where, instead of a template.
struct TemplateError {
    QString message;
};
using TemplateResult = std::variant<ReportTemplate, TemplateError>;

TemplateResult readTemplateFile(const QString& path);
TemplateResult readTemplate(const QByteArray& xml);
