#!/usr/bin/env python3
"""Compares two folders of PNG screenshots pixel for pixel.

Usage: compare-screens.py BEFORE_DIR AFTER_DIR

For every PNG in BEFORE_DIR, the file of the same name in AFTER_DIR is decoded and compared:
prints the number of pixels that differ and the largest difference of one channel. Exits 1
when any picture differs or is missing, 0 when all are identical.
"""
import struct
import sys
import zlib
from pathlib import Path


def decode(path):
    """Width, height and the RGBA rows of an 8-bit RGBA or RGB PNG (not interlaced)."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    if header is None:
        raise ValueError(f"{path} has no header")
    width, height, depth, colour, _, _, interlace = header
    channels = {6: 4, 2: 3}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + pred) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def compare(before, after):
    wb, hb, cb, rows_b = decode(before)
    wa, ha, ca, rows_a = decode(after)
    if (wb, hb, cb) != (wa, ha, ca):
        return f"size {wb}x{hb} became {wa}x{ha}", False
    pixels, largest = 0, 0
    for rb, ra in zip(rows_b, rows_a):
        if rb == ra:
            continue
        for x in range(0, len(rb), cb):
            d = max(abs(rb[x + i] - ra[x + i]) for i in range(cb))
            if d:
                pixels += 1
                largest = max(largest, d)
    if pixels == 0:
        return "identical", True
    return f"{pixels} pixels differ, by at most {largest} of 255", False


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    before, after = Path(sys.argv[1]), Path(sys.argv[2])
    files = sorted(before.glob("*.png"))
    if not files:
        print(f"no PNG files in {before}", file=sys.stderr)
        return 2
    same = True
    for png in files:
        other = after / png.name
        if not other.exists():
            print(f"{png.name}: missing in {after}")
            same = False
            continue
        try:
            verdict, equal = compare(png, other)
        except (ValueError, zlib.error) as error:
            verdict, equal = f"unreadable: {error}", False
        print(f"{png.name}: {verdict}")
        same = same and equal
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
