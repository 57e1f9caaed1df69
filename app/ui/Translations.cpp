#include "Translations.h"

#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace translations {

QString folder() { return language::folder(QCoreApplication::applicationDirPath()); }

QString install(QCoreApplication &application) { return install(application, language::wanted()); }

QString install(QCoreApplication &application, const QStringList &languages)
{
    // The catalogues of an earlier call give way to the new ones, once the
    // phrases are said with the new one.
    static QPointer<QTranslator> program;
    static QPointer<QTranslator> qt;
    language::Catalogue found = language::load(folder(), languages);
    language::setInterface(found.translator.get(), found.locale);
    for (QPointer<QTranslator> *installed : {&program, &qt}) {
        if (*installed) {
            QCoreApplication::removeTranslator(*installed);
            delete installed->data();
        }
    }
    if (!found.translator)
        return {};
    // Qt's own texts (the buttons of message boxes, the file and print
    // dialogs) in the same language, where Qt has them.
    auto *qtTexts = new QTranslator(&application);
    if (qtTexts->load(found.locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts);
        qt = qtTexts;
    } else {
        delete qtTexts;
    }
    // The catalogue stays while the phrases of the plain-C++ readers are
    // said with it (language::interface()), that is for the program's life.
    QTranslator *catalogue = found.translator.release();
    catalogue->setParent(&application);
    QCoreApplication::installTranslator(catalogue);
    program = catalogue;
    return QFileInfo(catalogue->filePath()).completeBaseName().mid(int(qstrlen("formwren_")));
}

} // namespace translations
