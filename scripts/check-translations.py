#!/usr/bin/env python3
"""Reads Qt .ts files and reports or checks their translations.

--report: one line per language: finished translations out of all texts.
--check:  fails, naming language, context and text, when a translation is unfinished or empty,
          has the wrong number of plural forms, equals its source (unless the language's entry in
          the --same-as-source list allows it), or loses a placeholder (%1 ... %9, %n), an
          accelerator (&) or a line break.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# The plural forms each language has (Qt's rules).
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "it": 2, "pl": 3, "pt_BR": 2}

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
ACCELERATOR = re.compile(r"&(?![&\s])")


def language_of(path):
    return Path(path).stem.split("_", 1)[1]


def load_same_as_source(path):
    allowed = {}
    if not path:
        return allowed
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        language, _, text = line.partition(":")
        allowed.setdefault(language.strip(), set()).add(text.strip())
    return allowed


def messages(path):
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def forms_of(message):
    translation = message.find("translation")
    if translation is None:
        return None, []
    forms = translation.findall("numerusform")
    if forms:
        return translation, [form.text or "" for form in forms]
    return translation, [translation.text or ""]


def problems(path, allowed):
    language = language_of(path)
    for context, message in messages(path):
        source = message.findtext("source") or ""
        translation, forms = forms_of(message)
        where = f"{language}: {context}: \"{source}\""
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("unfinished", "vanished", "obsolete", "missing"):
            yield f"{where}: {kind or 'missing'} translation"
            continue
        if not any(form.strip() for form in forms):
            yield f"{where}: empty translation"
            continue
        plural = message.get("numerus") == "yes"
        if plural and len(forms) != PLURAL_FORMS.get(language, 2):
            yield f"{where}: {len(forms)} plural forms, {language} has {PLURAL_FORMS.get(language, 2)}"
        for form in forms:
            if sorted(PLACEHOLDER.findall(form)) != sorted(PLACEHOLDER.findall(source)):
                yield f"{where}: placeholders differ in \"{form}\""
            if len(ACCELERATOR.findall(form)) != len(ACCELERATOR.findall(source)):
                yield f"{where}: accelerators differ in \"{form}\""
            if form.count("\n") != source.count("\n"):
                yield f"{where}: line breaks differ in \"{form}\""
            if not plural and form == source and source not in allowed.get(language, set()):
                yield f"{where}: translation equals the source"


def report(paths):
    for path in paths:
        total = finished = 0
        for _, message in messages(path):
            total += 1
            translation = message.find("translation")
            if translation is not None and translation.get("type") is None:
                finished += 1
        share = 100 * finished / total if total else 100
        print(f"{language_of(path)}: {finished} of {total} texts translated ({share:.0f} %)")


def main(argv):
    mode = argv[1] if len(argv) > 1 else ""
    rest = argv[2:]
    same_as_source = None
    if rest[:1] == ["--same-as-source"]:
        same_as_source, rest = rest[1], rest[2:]
    if mode == "--report":
        report(rest)
        return 0
    if mode == "--check":
        allowed = load_same_as_source(same_as_source)
        found = [problem for path in rest for problem in problems(path, allowed)]
        for problem in found:
            print(problem)
        report(rest)
        if found:
            print(f"translations: {len(found)} problems; run scripts/translations.sh and "
                  "translate the texts named above", file=sys.stderr)
            return 1
        return 0
    print("usage: check-translations.py --report|--check [--same-as-source FILE] TS...",
          file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
