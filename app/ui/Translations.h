#pragma once

// The interface in the user's language: the program's own catalogue
// (formwren_LANG.qm) and Qt's (qtbase_LANG.qm, for the texts of Qt's own
// dialogs and buttons), chosen by the languages the locale asks for
// (LANGUAGE, in its order, then LC_ALL, LC_MESSAGES, LANG). English is the
// program's own language and needs no catalogue.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace translations {

// The folder of the program's catalogues: the installation's, or the build
// tree's for a program of the build tree that has not been installed.
QString folder();

// Installs the catalogues of the first language the user asks for that the
// program speaks; the user's order decides, and English first means English.
// Returns that language's name ("de", "zh_CN"), or nothing for English.
// Catalogues installed by an earlier call are removed first.
QString install(QCoreApplication &application);
// The same for the languages given, in order ("de", "ru-RU", "en").
QString install(QCoreApplication &application, const QStringList &languages);

} // namespace translations
