#!/usr/bin/python3
"""Every character the game can draw, for the Japanese font subset and its check.

The game's texts live in two places: string and character literals of the
C++ sources (engine/, game/, app/) and string values of the content files
(content/**/*.json). Texts put together at run time (numbers, counts,
stage names) use printable ASCII, which is always included; so are the
ideographic space and the Japanese brackets and punctuation a translator
may reach for.

  game_characters.py SOURCE_ROOT OUTPUT

writes the characters, sorted, as one UTF-8 line (pyftsubset --text-file
reads it as it is);

  game_characters.py --japanese-texts SOURCE_ROOT OUTPUT

writes every text with Japanese characters in it (each literal and each
content string on its own) as a JSON list, for the line-breaking test. Comments are skipped, so a note in Japanese does not
grow the font. A source file that is not UTF-8 or a content file that is
not JSON stops the script with its name and place.
"""

import json
import pathlib
import re
import sys

SOURCE_FOLDERS = ("engine", "game", "app")
SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc")
ALWAYS = {chr(code) for code in range(0x20, 0x7F)} | set("\u3000、。「」『』・ー！？（）：，．〜…")


def fail(message):
    sys.stderr.write(f"game_characters: {message}\n")
    sys.exit(1)


def read_text(path):
    try:
        return path.read_text(encoding="utf-8")
    except UnicodeDecodeError as error:
        fail(f"{path}: byte {error.start} is not UTF-8")


# \u and \U escapes name a character ("\u00D7" draws as ×) and \n starts a
# line; the other escapes stand for ASCII or control characters, which need
# no glyph here.
ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|.)", re.DOTALL)


def unescaped(body):
    def character(m):
        escape = m.group(1)
        return chr(int(escape[1:], 16)) if escape[0] in "uU" else "\n" if escape == "n" else ""
    return ESCAPE.sub(character, body)


def literals(code):
    """The texts of "..." and '...' literals (raw strings too), comments left out."""
    found, i, n = [], 0, len(code)
    while i < n:
        two = code[i:i + 2]
        if two == "//":
            i = code.find("\n", i)
            i = n if i < 0 else i
        elif two == "/*":
            end = code.find("*/", i + 2)
            i = n if end < 0 else end + 2
        elif two == 'R"':
            open_paren = code.find("(", i + 2)
            closing = ")" + code[i + 2:open_paren] + '"'
            end = code.find(closing, open_paren)
            end = n if end < 0 else end
            found.append(code[open_paren + 1:end])
            i = end + len(closing)
        elif code[i] in "\"'" and not (code[i] == "'" and i > 0 and code[i - 1].isdigit()):
            quote, j = code[i], i + 1  # a ' after a digit is a digit separator
            while j < n and code[j] != quote and code[j] != "\n":
                j += 2 if code[j] == "\\" else 1
            found.append(unescaped(code[i + 1:j]))
            i = j + 1
        else:
            i += 1
    return found


def literal_characters(code):
    return "".join(literals(code))


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from json_strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from json_strings(item)


def game_texts(root):
    """Every literal of the sources and every string of the content files."""
    for folder in SOURCE_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES:
                yield from literals(read_text(path))
    for path in sorted((root / "content").rglob("*.json")):
        try:
            document = json.loads(read_text(path))
        except json.JSONDecodeError as error:
            fail(f"{path}:{error.lineno}:{error.colno}: {error.msg}")
        yield from json_strings(document)


def is_japanese(c):
    return "\u3040" <= c <= "\u30ff" or "\u4e00" <= c <= "\u9fff" or "\uff00" <= c <= "\uffef"


def japanese_texts(root):
    return sorted({text for text in game_texts(root) if any(is_japanese(c) for c in text)})


def game_characters(root):
    characters = set(ALWAYS)
    for text in game_texts(root):
        characters.update(text)
    # Line breaks and tabs are layout, not glyphs.
    return sorted(c for c in characters if c.isprintable() or c == "\u3000")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--japanese-texts":
        text = json.dumps(japanese_texts(pathlib.Path(sys.argv[2])), ensure_ascii=False, indent=0)
        output = pathlib.Path(sys.argv[3])
    elif len(sys.argv) == 3:
        text = "".join(game_characters(pathlib.Path(sys.argv[1])))
        output = pathlib.Path(sys.argv[2])
    else:
        fail("usage: game_characters.py [--japanese-texts] SOURCE_ROOT OUTPUT")
    if not output.exists() or output.read_text(encoding="utf-8") != text + "\n":
        output.write_text(text + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
