#!/usr/bin/env python3
"""Writes platform/core/LowerCaseTable.inc: Unicode's simple lower-case mappings as runs.

Each run is {first, last, delta, stride}: every stride-th code point from first to last maps to
itself plus delta (stride 1 for blocks such as A-Z, 2 for alternating upper/lower pairs).
Run it again when the Python in use knows a newer Unicode version.
"""
import pathlib
import unicodedata

OUT = pathlib.Path(__file__).resolve().parent.parent / "platform/core/LowerCaseTable.inc"


def simple_mappings():
    mapping = {}
    for code in range(0x110000):
        if 0xD800 <= code <= 0xDFFF:
            continue
        lower = chr(code).lower()
        if len(lower) == 1 and lower != chr(code):
            mapping[code] = ord(lower)
    # Python gives the full mapping of capital I with dot above (two code points); its simple
    # mapping is plain i.
    mapping[0x130] = 0x69
    return sorted(mapping.items())


def runs(mappings):
    out = []
    for code, lower in mappings:
        delta = lower - code
        if out:
            first, last, run_delta, stride = out[-1]
            gap = code - last
            if run_delta == delta and gap in (1, 2) and stride in (0, gap):
                out[-1] = (first, code, delta, gap)
                continue
        out.append((code, code, delta, 0))
    return [(f, l, d, s or 1) for f, l, d, s in out]


def main():
    lines = [
        "// Written by scripts/lower-case-table.py from Unicode "
        + unicodedata.unidata_version + "; do not edit.",
        "// {first, last, delta, stride}, sorted by first.",
    ]
    for first, last, delta, stride in runs(simple_mappings()):
        lines.append(f"{{0x{first:04X}, 0x{last:04X}, {delta}, {stride}}},")
    OUT.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
