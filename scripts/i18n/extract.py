#!/usr/bin/env python3
"""Lists every text the game shows, from the code: the literal texts given to the widget
builders, assigned to a text widget, passed to the translation functions or marked with N_().

    extract.py [--pot FILE] [SOURCE_ROOT]

Prints one source string a line (escaped as in C++), or writes a PO template with --pot.
"""
import argparse
import pathlib
import re
import sys

# Calls whose argument at the index is a shown text.
TEXT_ARGUMENTS = {
    "CreateLabel": [2], "CreateButton": [2], "CreateInputField": [2], "ActionButton": [2],
    "BuildPanel": [2], "BuildOverlay": [2], "CardButton": [2], "SectionLabel": [2],
    "OpenScreen": [1], "FillQuestionBox": [1], "FillWarningBox": [1], "FillRewardedBox": [1],
    "SettingsRow": [2], "SwitchRow": [2], "SmallButton": [2], "RowButton": [2], "MakeToast": [0],
    "CreateDialogueBox": [0], "CreateWarningDialogueBox": [0], "CreateRewardedDialogueBox": [0],
    "CreateFloatingText": [1], "Label": [2], "Tag": [2], "Format": [0], "Translate": [0], "N_": [0],
}
FOLDERS = ["src/content", "src/game", "src/qv", "src/app"]
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
ASSIGNED = re.compile(r'(?:\.|->)text\s*=\s*((?:' + LITERAL + r'\s*)+)\s*;')
CALL = re.compile(r'\b(' + '|'.join(TEXT_ARGUMENTS) + r')\s*\(')


def strip_comments(code):
    return re.sub(r'//[^\n]*|/\*.*?\*/', lambda m: ' ' * len(m.group(0)) if '\n' not in m.group(0)
                  else '\n' * m.group(0).count('\n'), code, flags=re.S)


def arguments(code, start):
    """The top-level arguments of the call whose '(' is at start, as source slices."""
    depth, args, current, i = 0, [], start + 1, start + 1
    while i < len(code):
        c = code[i]
        if c == '"':
            i = re.compile(LITERAL).match(code, i).end()
            continue
        if c == "'":
            i = re.compile(r"'(?:[^'\\]|\\.)*'").match(code, i).end()
            continue
        if c in '([{':
            depth += 1
        elif c in ')]}':
            if depth == 0:
                args.append(code[current:i])
                return args
            depth -= 1
        elif c == ',' and depth == 0:
            args.append(code[current:i])
            current = i + 1
        i += 1
    return args


def literal_texts(arg):
    """The texts of an argument made only of string literals (adjacent ones joined), or of a
    choice between two such (`flag ? "A" : "B"`); else none."""
    arg = arg.strip()
    choice = re.fullmatch(r'[^"?]*\?\s*(' + LITERAL + r')\s*:\s*(' + LITERAL + ')', arg, re.S)
    if choice:
        return [choice.group(1)[1:-1], choice.group(2)[1:-1]]
    pieces = re.findall(LITERAL, arg)
    if not pieces or re.sub(LITERAL, '', arg).strip():
        return []
    return [''.join(p[1:-1] for p in pieces)]


def extract(root):
    found = {}
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob('*')):
            if path.suffix not in ('.cpp', '.h'):
                continue
            code = strip_comments(path.read_text(encoding='utf-8'))
            hits = [(m.start(), t) for m in ASSIGNED.finditer(code) for t in literal_texts(m.group(1))]
            for m in CALL.finditer(code):
                args = arguments(code, m.end() - 1)
                for index in TEXT_ARGUMENTS[m.group(1)]:
                    if index < len(args):
                        hits += [(m.start(), t) for t in literal_texts(args[index])]
            for offset, text in hits:
                if text and re.search(r'[A-Za-z]', text):
                    line = code.count('\n', 0, offset) + 1
                    found.setdefault(text, []).append(f'{path.relative_to(root)}:{line}')
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('root', nargs='?', default=pathlib.Path(__file__).resolve().parents[2])
    parser.add_argument('--pot')
    options = parser.parse_args()
    found = extract(pathlib.Path(options.root))
    if options.pot:
        with open(options.pot, 'w', encoding='utf-8') as out:
            out.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
            for text, places in sorted(found.items()):
                out.write('\n#: ' + ' '.join(places[:3]) + f'\nmsgid "{text}"\nmsgstr ""\n')
    else:
        for text in sorted(found):
            print(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
