#pragma once

// The user's language, chosen by one rule for the window and the companion
// tool: the first language the locale asks for (LANGUAGE, in its order, then
// LC_ALL, LC_MESSAGES, LANG) that the program has a catalogue for; English,
// the program's own language, needs none, and English first means English.

#include "Phrase.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace language {

// The languages the locale asks for, in order ("de", "ru-RU", "en").
QStringList wanted();

// The folder of the program's catalogues for a program in `programFolder`:
// the installation's, or the build tree's for a program of the build tree
// that has not been installed.
QString folder(const QString &programFolder);

// The program's catalogue (formwren_LANG.qm in `folder`) of the first of
// `languages` it speaks, with that language; no catalogue for English.
struct Catalogue
{
    std::unique_ptr<QTranslator> translator;
    QLocale locale = QLocale::c();
};
Catalogue load(const QString &folder, const QStringList &languages);

// Puts phrases into the catalogue's language, with the locale's way of
// writing numbers; English without a catalogue.
class PhraseTranslator : public phrase::Translator
{
public:
    explicit PhraseTranslator(const QTranslator *catalogue, QLocale locale);
    std::optional<std::string> translate(const char *context, const char *source, int n) const override;
    std::string number(std::uint64_t number) const override;

private:
    const QTranslator *m_catalogue;
    QLocale m_locale;
};

// The translator of the interface's language, once the window's start-up
// has loaded its catalogue (setInterface); English until then. The
// catalogue must outlive its use here.
const phrase::Translator &interface();
void setInterface(const QTranslator *catalogue, const QLocale &locale);

// A phrase in the interface's language.
QString shown(const phrase::Phrase &phrase);

} // namespace language
