#!/usr/bin/python3
"""scripts/check-layers refuses each include against the layers and passes the others."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(SOURCE, "scripts", "check-layers")


def run_check(root):
    return subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)


def plant(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        out.write(text)


class LayerCheck(unittest.TestCase):
    # (source file, the header it includes, refused)
    CASES = [
        ("Ostrel/Foundation/Thing.cpp", "Ostrel/Style/Look.h", True),
        ("Ostrel/Style/Look.cpp", "Ostrel/Foundation/Thing.h", False),
        ("Ostrel/Style/Look.h", "Ostrel/Windows/Frame.h", True),
        ("Ostrel/Panels/Panel.cpp", "Ostrel/Monitors/Meter.h", True),
        ("Ostrel/Monitors/Meter.cpp", "Ostrel/Foundation/Thing.h", False),
        ("Ostrel/Windows/Frame.cpp", "Ostrel/Panels/Panel.h", False),
        ("Platform/Store/Row.cpp", "Ostrel/Foundation/Thing.h", True),
        ("Platform/Store/Row.cpp", "Glyphary/Schema/Columns.h", True),
        ("Glyphary/Inspector/Column.h", "Glyphary/Browser/Window.h", True),
        ("Glyphary/Browser/Window.cpp", "Glyphary/Inspector/Column.h", False),
        ("Glyphary/Core/State.cpp", "Glyphary/Browser/Window.h", True),
        ("Lumbra/Assistant.cpp", "Virelo/Sound.h", True),
        ("Lumbra/Assistant.cpp", "Ostrel/Style/Look.h", True),
        ("Statistics/Counter.cpp", "Platform/Log.h", False),
        ("Catalogue/Builder.cpp", "Glyphary/Schema/Columns.h", False),
        ("Catalogue/Builder.cpp", "Glyphary/Core/State.h", True),
        ("Widgets/Shared/Entry.cpp", "Ostrel/Style/Look.h", False),
        ("Widgets/Shared/Entry.cpp", "Glyphary/Core/State.h", True),
        ("Widgets/RunewickExtension/Values.cpp", "Widgets/Shared/Entry.h", False),
        ("tools/gallery/main.cpp", "Glyphary/Browser/Window.h", True),
        # The module loader is for the modules' accessors alone.
        ("Platform/NetworkModule.cpp", "Platform/ModuleLoader.h", False),
        ("Platform/AnalyticsClient.cpp", "Platform/ModuleLoader.h", True),
        ("Glyphary/Inspector/Scene.cpp", "Platform/ModuleLoader.h", True),
    ]

    def test_each_include_is_judged_by_the_table(self):
        for source, header, refused in self.CASES:
            with self.subTest(source=source, header=header), tempfile.TemporaryDirectory() as root:
                plant(root, header, "#pragma once\n")
                plant(root, source, f'// a line\n#include "{header}"\n#include <QString>\n')
                result = run_check(root)
                self.assertEqual(result.returncode, 1 if refused else 0, result.stdout + result.stderr)
                if refused:
                    self.assertIn(f'{source}:2: includes "{header}"', result.stdout)
                else:
                    self.assertEqual(result.stdout, "")

    def test_a_layer_is_named_by_its_folder_and_other_includes_are_not_judged(self):
        with tempfile.TemporaryDirectory() as root:
            plant(root, "Ostrel/Foundation/Thing.cpp", '#include "Ostrel/Style/Missing.h"\n#include "gtest/gtest.h"\n')
            # The header does not exist; a layer is still named by its folder.
            self.assertEqual(run_check(root).returncode, 1)
            plant(root, "Platform/Log.cpp", '#include "gtest/gtest.h"\n#include "LocalHeader.h"\n')
            os.remove(os.path.join(root, "Ostrel/Foundation/Thing.cpp"))
            self.assertEqual(run_check(root).returncode, 0)

    def test_the_repository_passes_and_a_planted_bad_include_in_it_fails(self):
        with tempfile.TemporaryDirectory() as root:
            for top in ("Platform", "Ostrel", "Glyphary", "Lumbra", "Virelo", "Statistics", "Widgets", "Catalogue", "tools"):
                if os.path.isdir(os.path.join(SOURCE, top)):
                    shutil.copytree(os.path.join(SOURCE, top), os.path.join(root, top),
                                    ignore=shutil.ignore_patterns("*.png", "*.svg", "*.txt", "data"))
            clean = run_check(root)
            self.assertEqual(clean.returncode, 0, clean.stdout)
            inspector = os.path.join(root, "Glyphary/Inspector/MacInspectorView.h")
            with open(inspector) as text:
                lines = text.read().splitlines(keepends=True)
            lines.insert(1, '#include "Glyphary/Browser/MacMainView.h"\n')
            with open(inspector, "w") as out:
                out.writelines(lines)
            planted = run_check(root)
            self.assertEqual(planted.returncode, 1)
            self.assertEqual(planted.stdout.strip().splitlines(),
                             ['Glyphary/Inspector/MacInspectorView.h:2: includes "Glyphary/Browser/MacMainView.h": '
                              'Glyphary/Inspector may not use Glyphary/Browser'])


if __name__ == "__main__":
    unittest.main()
