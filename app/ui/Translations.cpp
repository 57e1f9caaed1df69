#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace translations {

QString folder()
{
    const QString program = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(program + QStringLiteral("/" FORMWREN_TRANSLATIONS_FROM_BINDIR));
    if (QFileInfo::exists(installed))
        return installed;
    // A program of the build tree that has not been installed uses the
    // catalogues the build made. An installed program never looks there.
    const QString buildRoot = QFileInfo(QStringLiteral(FORMWREN_BUILD_ROOT)).canonicalFilePath();
    if (!buildRoot.isEmpty() && program.startsWith(buildRoot + QLatin1Char('/')))
        return QStringLiteral(FORMWREN_BUILD_TRANSLATIONS);
    return installed;
}

QString install(QCoreApplication &application) { return install(application, QLocale::system().uiLanguages()); }

QString install(QCoreApplication &application, const QStringList &languages)
{
    // The catalogues of an earlier call give way to the new ones.
    static QPointer<QTranslator> program;
    static QPointer<QTranslator> qt;
    for (QPointer<QTranslator> *installed : {&program, &qt}) {
        if (*installed) {
            QCoreApplication::removeTranslator(*installed);
            delete installed->data();
        }
    }
    const QString catalogues = folder();
    for (const QString &name : languages) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return {};
        auto *found = new QTranslator(&application);
        if (!found->load(language, QStringLiteral("formwren"), QStringLiteral("_"), catalogues)) {
            delete found;
            continue;
        }
        // Qt's own texts (the buttons of message boxes, the file and print
        // dialogs) in the same language, where Qt has them.
        auto *qtTexts = new QTranslator(&application);
        if (qtTexts->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qtTexts);
            qt = qtTexts;
        } else {
            delete qtTexts;
        }
        QCoreApplication::installTranslator(found);
        program = found;
        return QFileInfo(found->filePath()).completeBaseName().mid(int(qstrlen("formwren_")));
    }
    return {};
}

} // namespace translations
