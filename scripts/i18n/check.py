#!/usr/bin/env python3
"""Checks the catalogues against the code: every text extract.py finds has a translation in
every language's catalogue, with the same placeholders ({0}...) and markup tags.

    check.py [SOURCE_ROOT]

Prints nothing and exits 0 when all is well; names each fault on standard error and exits 1.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import extract  # noqa: E402

LANGUAGES = ['hi', 'zh', 'es', 'fr', 'ar', 'bn', 'ru', 'ja']
MARKS = re.compile(r'\{[0-9]\}|</?[a-z]+(?:=[^>]*)?>')


def unescape(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), text)


def read_po(path):
    """msgid -> msgstr of the entries that are neither empty nor fuzzy."""
    entries, field, current, fuzzy = {}, None, {}, False

    def finish():
        if current.get('msgid') and current.get('msgstr') and not fuzzy:
            entries[current['msgid']] = current['msgstr']

    for line in path.read_text(encoding='utf-8').splitlines():
        line = line.strip()
        if line.startswith('#,'):
            fuzzy = 'fuzzy' in line
        elif line.startswith('msgid '):
            finish()
            current, field = {'msgid': unescape(line[7:-1])}, 'msgid'
        elif line.startswith('msgstr '):
            current['msgstr'], field = unescape(line[8:-1]), 'msgstr'
        elif line.startswith('"') and field:
            current[field] = current.get(field, '') + unescape(line[1:-1])
        elif not line:
            finish()
            current, field, fuzzy = {}, None, False
    finish()
    return entries


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    texts = [unescape(t) for t in extract.extract(root)]
    faults = []
    for code in LANGUAGES:
        path = root / 'data' / 'locale' / f'{code}.po'
        if not path.exists():
            faults.append(f'{path}: missing')
            continue
        catalogue = read_po(path)
        for text in texts:
            translation = catalogue.get(text)
            if translation is None:
                faults.append(f'{code}: no translation of {text!r}')
            elif sorted(MARKS.findall(translation)) != sorted(MARKS.findall(text)):
                faults.append(f'{code}: placeholders differ in {text!r} -> {translation!r}')
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
