#include "Language.h"

#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace language {

QStringList wanted() { return QLocale::system().uiLanguages(); }

QString folder(const QString &programFolder)
{
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/" FORMWREN_TRANSLATIONS_FROM_BINDIR));
    if (QFileInfo::exists(installed))
        return installed;
    // A program of the build tree that has not been installed uses the
    // catalogues the build made. An installed program never looks there.
    const QString buildRoot = QFileInfo(QStringLiteral(FORMWREN_BUILD_ROOT)).canonicalFilePath();
    if (!buildRoot.isEmpty() && programFolder.startsWith(buildRoot + QLatin1Char('/')))
        return QStringLiteral(FORMWREN_BUILD_TRANSLATIONS);
    return installed;
}

Catalogue load(const QString &folder, const QStringList &languages)
{
    for (const QString &name : languages) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return {};
        auto found = std::make_unique<QTranslator>();
        if (found->load(language, QStringLiteral("formwren"), QStringLiteral("_"), folder))
            return {std::move(found), language};
    }
    return {};
}

PhraseTranslator::PhraseTranslator(const QTranslator *catalogue, QLocale locale)
    : m_catalogue(catalogue)
    , m_locale(std::move(locale))
{}

std::optional<std::string> PhraseTranslator::translate(const char *context, const char *source, int n) const
{
    if (!m_catalogue)
        return std::nullopt;
    const QString found = m_catalogue->translate(context, source, nullptr, n);
    if (found.isEmpty())
        return std::nullopt;
    return found.toStdString();
}

std::string PhraseTranslator::number(std::uint64_t number) const
{
    if (!m_catalogue)
        return phrase::english().number(number);
    return m_locale.toString(qulonglong(number)).toStdString();
}

namespace {

// Replaced whole, so that a reading thread that took the old one keeps a
// sound object; the old ones are kept, as a language changes once or twice
// in a run at most. They stay reachable from `made` (never destroyed, so no
// thread can outlive one at exit).
std::atomic<const PhraseTranslator *> current{nullptr};
std::mutex madeMutex;
auto *const made = new std::vector<std::unique_ptr<PhraseTranslator>>;

} // namespace

const phrase::Translator &interface()
{
    const PhraseTranslator *translator = current.load();
    return translator ? *translator : phrase::english();
}

void setInterface(const QTranslator *catalogue, const QLocale &locale)
{
    auto translator = std::make_unique<PhraseTranslator>(catalogue, locale);
    const std::lock_guard lock(madeMutex);
    current.store(translator.get());
    made->push_back(std::move(translator));
}

QString shown(const phrase::Phrase &phrase) { return QString::fromStdString(phrase.in(interface())); }

} // namespace language
