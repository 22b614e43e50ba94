/*
 * Loads Qt's Japanese translation from Qt's translations folder and installs it. The application
 * owns the translator, and a failed load deletes it.
 */
#include "ui/app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kalmoren::ui {

bool translateQtTexts()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace kalmoren::ui
