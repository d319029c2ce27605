#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each folder of src/ may include only its own headers and those of the
layers below it (src/README.md). The build already refuses Qt Widgets
outside the toolkit; this check keeps the layers' order among our own
headers, which the include path alone cannot."""

import pathlib
import re
import sys

MAY_USE = {
    "readers": {"readers"},
    "toolkit": {"toolkit", "readers"},
    "questionnaire": {"questionnaire"},
    "catalogue": {"catalogue"},
    "model": {"model"},
    "desk": {"desk"},
    "reference": {"reference", "catalogue", "questionnaire", "readers"},
    "training": {"training", "questionnaire", "catalogue", "readers", "model"},
    "course": {"course", "reference", "training", "questionnaire", "catalogue", "readers", "model"},
    "app": {"app", "toolkit", "questionnaire", "catalogue", "readers"},
    "gui": {"gui", "app", "toolkit", "questionnaire", "catalogue", "readers", "reference", "training", "model", "desk", "course"},
    ".": {"app", "toolkit", "gui", "training"},  # main.cpp
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/[^"]+"', re.M)


def main(src):
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = path.parent.relative_to(src).parts[0] if path.parent != src else "."
        allowed = MAY_USE.get(layer)
        if allowed is None:
            faults.append(f"{path}: folder {layer} is not a known layer")
            continue
        for used in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if used not in allowed:
                faults.append(f"{path}: {layer} may not include {used}/")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("layers: every include within its layer's reach")
    return 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")))
