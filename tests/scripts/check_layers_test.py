#!/usr/bin/env python3
"""The layer check on a small tree: clean, then with one include or one link pointing up."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check_layers.py")


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class CheckLayersTest(unittest.TestCase):
    def run_check(self, root):
        return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)

    def tree(self, root):
        write(root, "ui/card.h", "#pragma once\n#include <QWidget>\n")
        write(root, "core/store.h", "#pragma once\n#include <QObject>\n")
        write(root, "widgets/picker.cpp", '#include "picker.h"\n#include "ui/card.h"\n#include "core/store.h"\n')
        write(root, "app/main.cpp", '#include "widgets/picker.h"\n#include "keywords/hub.h"\n')
        write(root, "keywords/hub.h", '#pragma once\n#include "widgets/picker.h"\n')
        write(root, "mcp_server/main.cpp", '#include "core/store.h"\n#include <QCoreApplication>\n')
        write(root, "keywords/CMakeLists.txt", "zarvel_library(zarvel_keywords DEPS zarvel_widgets zarvel_core)\n")
        write(root, "mcp_server/CMakeLists.txt", "target_link_libraries(zarvel_mcp PUBLIC zarvel_core)\n")

    def test_downward_includes_pass(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root)
            result = self.run_check(root)
            self.assertEqual(result.returncode, 0, result.stdout)
            self.assertEqual(result.stdout, "")

    def test_one_upward_include_fails(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root)
            write(root, "ui/badge.cpp", '#include "badge.h"\n#include "core/store.h"\n')
            result = self.run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stdout.strip(), "ui/badge.cpp:2: ui may not include core/store.h")

    def test_feature_including_another_fails(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root)
            write(root, "research/tab.h", "#pragma once\n")
            write(root, "keywords/sheet.cpp", '#include "research/tab.h"\n')
            result = self.run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stdout.strip(), "keywords/sheet.cpp:1: keywords may not include research/tab.h")

    def test_forbidden_system_header_fails(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root)
            write(root, "mcp_server/tray.cpp", "#include <QWidget>\n")
            result = self.run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertIn("mcp_server may not include <QWidget>", result.stdout)

    def test_feature_linking_another_fails(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root)
            write(root, "research/tab.h", "#pragma once\n")
            write(root, "keywords/CMakeLists.txt",
                  "zarvel_library(zarvel_keywords\n    DEPS zarvel_research zarvel_widgets zarvel_core)\n")
            result = self.run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stdout.strip(), "keywords/CMakeLists.txt:1: keywords may not link zarvel_research")


if __name__ == "__main__":
    unittest.main()
