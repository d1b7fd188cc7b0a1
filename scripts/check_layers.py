#!/usr/bin/env python3
"""Checks that every include line and every library link points down the layers.

  check_layers.py [SRC]   SRC defaults to the src folder beside this script's folder

Each folder of SRC may name only the folders listed for it (its own included) and none of the
system headers forbidden to it, and its CMakeLists.txt may link only the libraries of those
folders. Prints each offending line and exits 1; exits 0 when all is well.
"""
import os
import re
import sys

FEATURE = {"widgets", "services", "ui", "core"}
ALLOWED = {
    "ui": set(),
    "core": set(),
    "widgets": {"ui", "core"},
    "services": {"core"},
    "research": FEATURE,
    "keywords": FEATURE,
    "today": FEATURE,
    "listing": FEATURE,
    "reviews_ai": FEATURE,
    "settings": FEATURE,
    "app": FEATURE | {"research", "keywords", "today", "listing", "reviews_ai", "settings"},
    "mcp_server": {"core"},
}
# System headers that would pull a layer onto something it must not link.
FORBIDDEN = {
    "ui": ("QtNetwork", "QNetwork", "QCoro", "QtDBus", "QDBus"),
    "core": ("QtWidgets", "QWidget", "QtDBus", "QDBus"),
    "mcp_server": ("QtWidgets", "QWidget", "QtDBus", "QDBus", "QtGui"),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# A library of ours: zarvel_<folder>, but for the two programs' own.
LIBRARY = re.compile(r"\bzarvel_(\w+)")
FOLDER_OF = {"mcp": "mcp_server"}
# The calls that name what a folder's library links.
LINKS = re.compile(r"\b(zarvel_library|target_link_libraries)\s*\(([^)]*)\)", re.S)


def problems(src):
    found = []
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        if folder not in ALLOWED:
            found.append(f"{folder}/: a folder without a place in the layers")
            continue
        allowed = ALLOWED[folder] | {folder}
        found += link_problems(src, folder, allowed)
        for root, _, files in os.walk(path):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                file = os.path.join(root, name)
                rel = os.path.relpath(file, src)
                with open(file, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        kind, target = m.groups()
                        if kind == "<":
                            if target.startswith(FORBIDDEN.get(folder, ())):
                                found.append(f"{rel}:{number}: {folder} may not include <{target}>")
                            continue
                        if ".." in target.split("/"):
                            found.append(f"{rel}:{number}: includes may not climb out of a folder")
                        elif "/" in target:
                            top = target.split("/")[0]
                            if top not in allowed and os.path.isdir(os.path.join(src, top)):
                                found.append(f"{rel}:{number}: {folder} may not include {target}")
    return found


def link_problems(src, folder, allowed):
    """The libraries of other folders that the folder's CMakeLists.txt links against the layers."""
    found = []
    path = os.path.join(src, folder, "CMakeLists.txt")
    if not os.path.exists(path):
        return found
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for call in LINKS.finditer(text):
        for name in LIBRARY.findall(call.group(2)):
            target = FOLDER_OF.get(name, name)
            if target not in allowed and os.path.isdir(os.path.join(src, target)):
                line = text.count("\n", 0, call.start()) + 1
                found.append(f"{folder}/CMakeLists.txt:{line}: {folder} may not link zarvel_{name}")
    return found


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    found = problems(os.path.abspath(src))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
