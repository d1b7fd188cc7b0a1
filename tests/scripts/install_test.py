#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks what a desktop needs of it.

  install_test.py CMAKE BUILD_DIR DESKTOP_ID
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

CMAKE, BUILD, DESKTOP_ID = sys.argv[1:4]
SIZES = [16, 24, 32, 48, 64, 128, 256, 512]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def entry_keys(path):
    keys = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                keys[key] = value
    return keys


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.prefix = cls.tmp.name
        result = subprocess.run([CMAKE, "--install", BUILD, "--prefix", cls.prefix], capture_output=True, text=True)
        if result.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + result.stdout + result.stderr)
        cls.share = os.path.join(cls.prefix, "share")
        cls.entry = os.path.join(cls.share, "applications", DESKTOP_ID + ".desktop")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_both_programs(self):
        for program in ("zarvel", "zarvel-mcp"):
            path = os.path.join(self.prefix, "bin", program)
            self.assertTrue(os.access(path, os.X_OK), path)

    def test_entry_is_valid(self):
        validator = shutil.which("desktop-file-validate")
        self.assertIsNotNone(validator, "install desktop-file-utils (scripts/setup.sh)")
        result = subprocess.run([validator, self.entry], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout + result.stderr, "")

    def test_entry_starts_the_installed_program_with_its_icon(self):
        keys = entry_keys(self.entry)
        self.assertEqual(keys["Type"], "Application")
        self.assertEqual(keys["Name"], "Zarvel")
        self.assertEqual(keys["Icon"], DESKTOP_ID)
        program = keys["Exec"].split()[0]
        self.assertTrue(os.access(os.path.join(self.prefix, "bin", program), os.X_OK), program)

    def test_icons_at_every_size(self):
        hicolor = os.path.join(self.share, "icons", "hicolor")
        svg = ElementTree.parse(os.path.join(hicolor, "scalable", "apps", DESKTOP_ID + ".svg")).getroot()
        self.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")
        for side in SIZES:
            path = os.path.join(hicolor, f"{side}x{side}", "apps", DESKTOP_ID + ".png")
            self.assertEqual(png_size(path), (side, side), path)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
