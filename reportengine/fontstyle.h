#pragma once

#include <QString>

// A font as a template names it and a prepared page keeps it: the family, the size in
// points and the style. DejaVu Sans holds every Polish letter, so it is the default and
// the fallback for a family the system does not have.
struct FontStyle {
    static inline const QString kDefaultFamily = QStringLiteral("DejaVu Sans");

    QString family = kDefaultFamily;
    double pointSize = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontStyle&) const = default;
};
