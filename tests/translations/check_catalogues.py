"""Checks the interface's catalogues (translations/formwren_*.ts).

Every language the build ships translates every string: no entry is left
unfinished or empty, a translation keeps the source's placeholders (%1, %n)
and its one accelerator (&), a file filter keeps its patterns, and a string
with a count has one form for each plural form of the language. And the
catalogues are current: lupdate, run on a copy of them, finds no string
that is not in them yet and none that is gone from the sources.
"""

import argparse
import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

# The plural forms Qt knows for each language (one numerusform each).
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "it": 2, "pt": 2, "pl": 3, "ru": 3, "uk": 3, "ja": 1, "zh_CN": 1}

UPDATE = "sh scripts/update-translations.sh"

ARGS = None


def placeholders(text):
    return sorted(set(re.findall(r"%(?:L?\d+|n)", text)))


def accelerators(text):
    return text.replace("&&", "").count("&")


def catalogue(language):
    return os.path.join(ARGS.source_dir, "translations", "formwren_%s.ts" % language)


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


class Catalogues(unittest.TestCase):
    def test_every_shipped_language_has_a_catalogue_and_no_other(self):
        folder = os.path.join(ARGS.source_dir, "translations")
        found = sorted(name[len("formwren_"):-len(".ts")] for name in os.listdir(folder)
                       if name.startswith("formwren_") and name.endswith(".ts"))
        self.assertEqual(found, sorted(ARGS.languages),
                         "translations/ and FORMWREN_LANGUAGES (translations/CMakeLists.txt) name other languages")
        for language in ARGS.languages:
            self.assertIn(language, PLURAL_FORMS, "say how many plural forms %s has" % language)

    def test_every_string_is_translated(self):
        faults = []
        for language in ARGS.languages:
            path = catalogue(language)
            root = ET.parse(path).getroot()
            if root.get("language") != language:
                faults.append("%s: the catalogue says language=%r" % (path, root.get("language")))
            for context, message in messages(path):
                source = message.findtext("source")
                where = "%s: %s: %r" % (os.path.basename(path), context, source)
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                    faults.append("%s is not translated" % where)
                    continue
                if message.get("numerus") == "yes":
                    forms = [form.text or "" for form in translation.findall("numerusform")]
                    if len(forms) != PLURAL_FORMS.get(language):
                        faults.append("%s has %d plural forms, not %s" % (where, len(forms), PLURAL_FORMS.get(language)))
                else:
                    forms = [translation.text or ""]
                for form in forms:
                    if not form.strip():
                        faults.append("%s has an empty translation" % where)
                    elif placeholders(form) != placeholders(source):
                        faults.append("%s: %r has the placeholders %s, not %s"
                                      % (where, form, placeholders(form), placeholders(source)))
                    elif accelerators(form) != accelerators(source):
                        faults.append("%s: %r has %d accelerators, not %d"
                                      % (where, form, accelerators(form), accelerators(source)))
                    elif "|" in source:
                        # A file filter: descriptions and patterns in turn.
                        theirs, ours = form.split("|"), source.split("|")
                        if len(theirs) != len(ours) or theirs[1::2] != ours[1::2]:
                            faults.append("%s: %r does not keep the filter's patterns" % (where, form))
        self.assertEqual(faults, [], "\n".join(faults))

    def test_the_catalogues_are_current_with_the_sources(self):
        with tempfile.TemporaryDirectory() as scratch:
            for language in ARGS.languages:
                shutil.copy(catalogue(language), scratch)
            subprocess.run(["sh", os.path.join(ARGS.source_dir, "scripts", "update-translations.sh"), scratch],
                           check=True, timeout=300)
            stale = []
            for language in ARGS.languages:
                updated = os.path.join(scratch, os.path.basename(catalogue(language)))
                if not filecmp.cmp(catalogue(language), updated, shallow=False):
                    ours = {(c, m.findtext("source")) for c, m in messages(catalogue(language))}
                    theirs = {(c, m.findtext("source")) for c, m in messages(updated)}
                    stale.append("%s: new in the sources %s; gone from them %s"
                                 % (os.path.basename(updated), sorted(theirs - ours), sorted(ours - theirs)))
            self.assertEqual(stale, [], "the catalogues are not current with the sources:\n" + "\n".join(stale)
                             + "\nRun `%s`, translate every entry it marks unfinished in translations/formwren_*.ts"
                             " and commit the catalogues with the change." % UPDATE)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--languages", required=True, help="the shipped languages, separated by commas")
    ARGS, rest = parser.parse_known_args()
    ARGS.languages = [language for language in re.split(r"[;,]", ARGS.languages) if language]
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
