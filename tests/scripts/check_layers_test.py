"""Tests of scripts/check-layers over small trees laid out in a temporary folder."""
import importlib.machinery
import importlib.util
import pathlib
import tempfile
import textwrap
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"
_loader = importlib.machinery.SourceFileLoader("check_layers", str(SCRIPT))
_spec = importlib.util.spec_from_loader("check_layers", _loader)
check_layers = importlib.util.module_from_spec(_spec)
_loader.exec_module(check_layers)

README = """\
# Project

## Layout

| layer | folder | Qt | holds |
|---|---|---|---|
| 1 | `core` | none | numbers |
| 2 | `text` | Core | texts |
| 2 | `shapes` | none | shapes |
| 3 | `gui`, `gui/extra` | Core, Gui, Widgets | windows |

Besides the layers:

| folder | holds |
|---|---|
| `tests/` | tests |

## Next
"""

# The libraries of a tree that keeps every rule; each case changes one file.
CLEAN = {
    "core/CMakeLists.txt": "anulex_library(anulex_core SOURCES a.cpp)\n",
    "text/CMakeLists.txt": "anulex_library(anulex_text SOURCES t.cpp LIBS anulex_core Qt6::Core)\n",
    "shapes/CMakeLists.txt": "anulex_library(anulex_shapes SOURCES s.cpp LIBS anulex_core)\n",
    "gui/CMakeLists.txt": textwrap.dedent("""\
        # The windows.
        anulex_library(anulex_gui
          SOURCES w.cpp
          LIBS anulex_text anulex_shapes  # both layer 2
               Qt6::Widgets)
        find_package(X11 REQUIRED)
        target_link_libraries(anulex_gui PRIVATE X11::X11)
        add_executable(program main.cpp)
        target_link_libraries(program PRIVATE anulex_gui)
        """),
    "gui/extra/CMakeLists.txt": "anulex_library(anulex_extra SOURCES e.cpp LIBS anulex_gui Qt6::Gui)\n",
    "tests/CMakeLists.txt": "add_executable(t t.cpp)\ntarget_link_libraries(t PRIVATE anulex_gui anulex_test)\n",
    "core/a.cpp": '#include "core/a.h"\n',
    "text/t.cpp": '#include "core/a.h"\n#include "text/t.h"\n',
    "gui/w.cpp": '#include "shapes/s.h"\n#include "text/t.h"\n',
    "tests/t.cpp": '#include "gui/w.h"\n',
}


def run(changes):
    files = {"README.md": README, **CLEAN, **changes}
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in files.items():
            if text is None:
                continue
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        return check_layers.check(root)


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_every_rule_passes(self):
        self.assertEqual(run({}), [])

    def test_each_reach_above_the_own_layer_is_reported_where_it_is_written(self):
        cases = [
            ("a header of a higher layer",
             {"core/a.cpp": '#include "text/t.h"\n'},
             "core/a.cpp: includes text/t.h (layer 2 `text` is above layer 1 `core`)"),
            ("a library of a higher layer in LIBS",
             {"core/CMakeLists.txt": "anulex_library(anulex_core SOURCES a.cpp LIBS anulex_shapes)\n"},
             "core/CMakeLists.txt: anulex_core links anulex_shapes (layer 2 `shapes` is above layer 1 `core`)"),
            ("a library of a higher layer in target_link_libraries",
             {"text/CMakeLists.txt": "anulex_library(anulex_text SOURCES t.cpp LIBS Qt6::Core)\n"
                                     "target_link_libraries(anulex_text PRIVATE anulex_gui)\n"},
             "text/CMakeLists.txt: anulex_text links anulex_gui (layer 3 `gui` is above layer 2 `text`)"),
            ("a library no layered folder builds",
             {"shapes/CMakeLists.txt": "anulex_library(anulex_shapes SOURCES s.cpp LIBS anulex_test)\n"},
             "shapes/CMakeLists.txt: anulex_shapes links anulex_test, which no folder of the Layout table "
             "builds"),
            ("a Qt module the row does not name",
             {"text/CMakeLists.txt": "anulex_library(anulex_text SOURCES t.cpp LIBS anulex_core Qt6::Gui)\n"},
             "text/CMakeLists.txt: anulex_text links Qt6::Gui (layer 2 `text` may link Qt: Core)"),
            ("Qt in a row that allows none",
             {"shapes/CMakeLists.txt": "anulex_library(anulex_shapes SOURCES s.cpp LIBS anulex_core Qt::Core)\n"},
             "shapes/CMakeLists.txt: anulex_shapes links Qt6::Core (layer 2 `shapes` may link Qt: none)"),
            ("a folder of the table without a library",
             {"gui/extra/CMakeLists.txt": None},
             "gui/extra: the Layout table names it, but it has no CMakeLists.txt"),
        ]
        for what, changes, problem in cases:
            with self.subTest(what):
                self.assertEqual(run(changes), [problem])

    def test_qt_brought_in_by_a_lower_library_counts_as_linked(self):
        problems = run({"core/CMakeLists.txt": "anulex_library(anulex_core SOURCES a.cpp LIBS Qt6::Core)\n"})
        self.assertIn("shapes/CMakeLists.txt: anulex_shapes links Qt6::Core through anulex_core "
                      "(layer 2 `shapes` may link Qt: none)", problems)
        self.assertIn("core/CMakeLists.txt: anulex_core links Qt6::Core (layer 1 `core` may link Qt: none)",
                      problems)

    def test_a_library_may_link_its_own_layer_and_tests_may_link_anything(self):
        changes = {"shapes/CMakeLists.txt": "anulex_library(anulex_shapes SOURCES s.cpp LIBS anulex_core)\n"
                                            "target_link_libraries(anulex_shapes PUBLIC anulex_core)\n",
                   "gui/extra/CMakeLists.txt": "anulex_library(anulex_extra SOURCES e.cpp LIBS anulex_gui)\n"}
        self.assertEqual(run(changes), [])

    def test_a_readme_without_numbered_layers_is_refused(self):
        self.assertIsNone(run({"README.md": "# Project\n\n## Layout\n\nNo table.\n"}))


if __name__ == "__main__":
    unittest.main()
