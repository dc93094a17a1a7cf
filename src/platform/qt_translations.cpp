/*
 * Loads Qt's own qtbase translation for Brazilian Portuguese from Qt's translations folder and
 * installs it on the application, which becomes its parent.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vexto {

QTranslator* installQtPortuguese(QCoreApplication& app) {
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    auto* texts = new QTranslator(&app);
    if (!texts->load(portuguese, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(texts)) {
        // A translator that failed to load or to install is freed at once instead of staying,
        // unused, among the application's children.
        delete texts;
        return nullptr;
    }
    return texts;
}

}  // namespace vexto
