#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's Polish names saving "Zachowaj"; every other program on the desk, and the
// program's own windows, say "Zapisz".
class SaveWording : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        const QLatin1String source(sourceText);
        const QLatin1String where(context);
        if (where == QLatin1String("QFileDialog") && source == QLatin1String("&Save"))
            return QStringLiteral("&Zapisz");
        if (where == QLatin1String("QPlatformTheme") && source == QLatin1String("Save"))
            return QStringLiteral("Zapisz");
        return {};
    }
};

}  // namespace

bool loadPolishQtTexts() {
    // The program speaks Polish whatever the desktop's language, so Qt does too.
    QCoreApplication* application = QCoreApplication::instance();
    auto* translator = new QTranslator(application);
    if (!translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new SaveWording(application));
    return true;
}
