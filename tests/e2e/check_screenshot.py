#!/usr/bin/env python3
"""Checks that the slow-motion indicator is on screen in a screenshot taken after Z.

  check_screenshot.py BEFORE.png AFTER.png

BEFORE is a screenshot of the same view without slow motion. The indicator's hourglass is a
48 x 48 pixel square centred 42 pixels below the top edge and 136 pixels left of the centre
(beside the money counter), in (0.6, 0.8, 1) at 85 %
opacity over a full-screen tint of (0.35, 0.6, 1) at 18 % (assets/templates/slowmo_indicator.json);
so every pixel of that square in AFTER is predicted from the same pixel in BEFORE, and the
square must match the prediction and differ from BEFORE. Reads PNGs with the standard library.
"""
import struct
import sys
import zlib

HOURGLASS = (0.6, 0.8, 1.0)
HOURGLASS_ALPHA = 0.85
TINT = (0.35, 0.6, 1.0)
TINT_ALPHA = 0.18
SIZE = 48
CENTRE_FROM_TOP = 42
CENTRE_LEFT_OF_MIDDLE = 136
TOLERANCE = 0.08  # mean absolute error per channel, 0..1


def read_png(path, row_count):
    """(width, height, the top `row_count` rows of (r, g, b) in 0..1); 8-bit RGB or RGBA only."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA PNGs without interlacing are read")
    channels = 3 if colour == 2 else 4
    return width, height, unfilter(zlib.decompress(idat), width, min(height, row_count), channels)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def unfilter(raw, width, height, channels):
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            predictor = (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]
            line[i] = (line[i] + predictor) & 0xFF
        rows.append([tuple(line[x * channels + c] / 255 for c in range(3)) for x in range(width)])
        previous = line
    return rows


def predicted(before):
    tinted = [TINT_ALPHA * t + (1 - TINT_ALPHA) * b for t, b in zip(TINT, before)]
    return [HOURGLASS_ALPHA * h + (1 - HOURGLASS_ALPHA) * t for h, t in zip(HOURGLASS, tinted)]


def mean_error(rows_a, rows_b, box, transform):
    x0, y0, x1, y1 = box
    total, count = 0.0, 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            expected = transform(rows_a[y][x])
            total += sum(abs(e - v) for e, v in zip(expected, rows_b[y][x])) / 3
            count += 1
    return total / count


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        rows = CENTRE_FROM_TOP + SIZE
        wb, hb, before = read_png(sys.argv[1], rows)
        wa, ha, after = read_png(sys.argv[2], rows)
    except (OSError, ValueError, zlib.error) as e:
        print(f"FAIL: {e}", file=sys.stderr)
        return 1
    if (wb, hb) != (wa, ha):
        print(f"FAIL: the screenshots differ in size ({wb}x{hb}, {wa}x{ha})", file=sys.stderr)
        return 1
    # Three pixels in from each edge of the square: the edges are smoothed.
    x0, y0 = wa // 2 - CENTRE_LEFT_OF_MIDDLE - SIZE // 2 + 3, CENTRE_FROM_TOP - SIZE // 2 + 3
    box = (x0, y0, x0 + SIZE - 6, y0 + SIZE - 6)
    off = mean_error(before, after, box, predicted)
    change = mean_error(before, after, box, lambda colour: colour)
    print(f"hourglass square {box}: {off:.3f} from the indicator's colour, {change:.3f} changed")
    failures = []
    if off > TOLERANCE:
        failures.append(f"the square is {off:.3f} off the slow-motion indicator's colour")
    if change < 0.02:
        failures.append("the square looks the same as before Z")
    for failure in failures:
        print(f"FAIL: {failure} ({sys.argv[2]})", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
