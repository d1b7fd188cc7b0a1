#!/usr/bin/env python3
"""Keeps i18n/zarvel_en.ts and i18n/zarvel_es.ts in order.

  ts_tool.py fill FILE.tsv          sets translations from lines "key<TAB>english<TAB>spanish"
  ts_tool.py todo                   lists keys whose translation is missing
  ts_tool.py merge BASE OURS THEIRS git merge driver: the union of both sides' messages
"""
import re
import sys
import xml.etree.ElementTree as ET

FILES = {"en": "i18n/zarvel_en.ts", "es": "i18n/zarvel_es.ts"}


# lupdate (Qt 6.4) writes a message id without escaping it, so a key holding a double quote leaves
# the file unreadable, for this tool and for lrelease; every command reads through this repair.
UNESCAPED_ID = re.compile(r'^(\s*<message id=")(.*)(">)$', re.M)


def load(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = UNESCAPED_ID.sub(lambda m: m.group(1) + m.group(2).replace('"', "&quot;") + m.group(3), text)
    root = ET.fromstring(text)
    return ET.ElementTree(root), root


def messages(root):
    result = {}
    for context in root.iter("context"):
        for message in context.iter("message"):
            result[message.get("id")] = message
    return result


def text_of(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
        return None
    return translation.text or None


def write(root, path):
    contexts = root.findall("context")
    context = contexts[0] if contexts else ET.SubElement(root, "context")
    if context.find("name") is None:
        ET.SubElement(context, "name")
    ordered = sorted(messages(root).values(), key=lambda m: m.get("id"))
    for c in contexts:
        for m in list(c.findall("message")):
            c.remove(m)
    for extra in contexts[1:]:
        root.remove(extra)
    for m in ordered:
        context.append(m)
    ET.indent(root, space="    ")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(root, encoding="unicode"))
        f.write("\n")


def set_translation(message, text):
    translation = message.find("translation")
    if translation is None:
        translation = ET.SubElement(message, "translation")
    translation.attrib.pop("type", None)
    translation.text = text


def new_message(root, key):
    context = root.find("context")
    if context is None:
        context = ET.SubElement(root, "context")
        ET.SubElement(context, "name")
    message = ET.SubElement(context, "message", id=key)
    ET.SubElement(message, "source")
    ET.SubElement(message, "translation")
    return message


def fill(tsv):
    rows = []
    with open(tsv, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip():
                continue
            parts = line.split("\t")
            if len(parts) != 3:
                sys.exit(f"bad line (need key, english, spanish): {line!r}")
            rows.append(parts)
    for column, (lang, path) in enumerate(FILES.items(), start=1):
        tree, root = load(path)
        found = messages(root)
        for row in rows:
            message = found.get(row[0]) or new_message(root, row[0])
            set_translation(message, row[column])
        write(root, path)


def todo():
    for lang, path in FILES.items():
        _, root = load(path)
        for key, message in messages(root).items():
            if text_of(message) is None:
                print(f"{lang}\t{key}")


def merge(base, ours, theirs):
    _, our_root = load(ours)
    _, their_root = load(theirs)
    _, base_root = load(base)
    base_ids = set(messages(base_root))
    our_msgs = messages(our_root)
    their_msgs = messages(their_root)
    # A key one side removed and the other kept unchanged stays removed.
    for key, message in their_msgs.items():
        if key in our_msgs:
            if text_of(our_msgs[key]) is None and text_of(message) is not None:
                set_translation(our_msgs[key], text_of(message))
        elif key not in base_ids:
            context = our_root.find("context")
            if context is None:
                context = ET.SubElement(our_root, "context")
            context.append(message)
    write(our_root, ours)


if __name__ == "__main__":
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "fill" and len(sys.argv) == 3:
        fill(sys.argv[2])
    elif command == "todo":
        todo()
    elif command == "merge" and len(sys.argv) == 5:
        merge(*sys.argv[2:])
    else:
        sys.exit(__doc__)
