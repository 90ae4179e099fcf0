#!/usr/bin/env python3
"""Compares a capture of the X display (xwd) with the player's offscreen screenshot of the same moment.

usage: compare-window-shot.py DISPLAY.xwd SCREENSHOT.png

Finds the window on the display (the first rows and columns that are not black), then counts the pixels
that differ. Exits with 0 when the window shows the screenshot; prints what differs either way.
"""
import struct
import sys
import zlib


def read_xwd(path):
    data = open(path, 'rb').read()
    h = struct.unpack('>25I', data[:100])
    header_size, width, height, byte_order, bits, line = h[0], h[4], h[5], h[7], h[11], h[12]
    masks, colours = h[14:17], h[19]
    start = header_size + colours * 12
    step = bits // 8
    order = '<I' if byte_order == 0 else '>I'
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    pixels = []
    for y in range(height):
        row = data[start + y * line:start + (y + 1) * line]
        out = []
        for x in range(width):
            v = struct.unpack(order, row[x * step:x * step + step] + b'\0' * (4 - step))[0]
            out.append(tuple((v & m) >> s for m, s in zip(masks, shifts)))
        pixels.append(out)
    return width, height, pixels


def read_png(path):
    data = open(path, 'rb').read()
    pos, idat = 8, b''
    while pos < len(data):
        size = struct.unpack('>I', data[pos:pos + 4])[0]
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + size]
        pos += 12 + size
        if kind == b'IHDR':
            width, height, _, colour_type = struct.unpack('>IIBB', body[:10])
        elif kind == b'IDAT':
            idat += body
    channels = {2: 3, 6: 4}[colour_type]
    raw, stride = zlib.decompress(idat), width * channels
    previous, pixels, i = bytearray(stride), [], 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        pixels.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, pixels


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    dw, dh, display = read_xwd(sys.argv[1])
    sw, sh, shot = read_png(sys.argv[2])
    black = (0, 0, 0)
    left = next(x for x in range(dw) if any(display[y][x] != black for y in range(0, dh, 4)))
    top = next(y for y in range(dh) if any(display[y][x] != black for x in range(0, dw, 4)))
    differing, largest = 0, 0
    for y in range(sh):
        for x in range(sw):
            a, b = display[top + y][left + x], shot[y][x]
            d = max(abs(a[k] - b[k]) for k in range(3))
            differing += d > 0
            largest = max(largest, d)
    share = 100.0 * differing / (sw * sh)
    print(f"window at ({left},{top}) of the {dw}x{dh} display: {differing} of {sw * sh} pixels differ "
          f"({share:.2f}%), the largest by {largest}")
    return 0 if differing == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
