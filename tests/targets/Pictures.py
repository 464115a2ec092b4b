"""Pictures for the tests, drawn and read as the users' own tools do, with PIL (Debian's
python3-pil), and with PNG's chunks written by hand where PIL writes no such file (16 bits of
colour, grey of 2 and 4 bits, a transparent colour of RGB, interlacing).

    Pictures.py kinds FOLDER
        writes a PNG of every kind a user's editor saves, NAME.png, each with NAME.rgba beside it:
        the RGBA bytes it stands for, row after row.
    Pictures.py read PICTURE
        prints what PIL reads: "MODE WIDTH HEIGHT", then every pixel as RGBA in hexadecimal, a row
        a line.
    Pictures.py sheet DESCRIPTION OUT
        draws a sheet of glyphs from a JSON description (below) and saves it as OUT, as an image
        editor saves a picture drawn by hand.
"""

import json
import struct
import sys
import zlib

from PIL import Image, PngImagePlugin


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def packed_row(samples, depth):
    """One row of samples of DEPTH bits, packed from the top bits of each byte."""
    if depth == 16:
        return b"".join(struct.pack(">H", sample) for sample in samples)
    if depth == 8:
        return bytes(samples)
    bits, out = 0, bytearray()
    count = 0
    for sample in samples:
        bits = (bits << depth) | sample
        count += depth
        if count == 8:
            out.append(bits)
            bits, count = 0, 0
    if count:
        out.append(bits << (8 - count))
    return bytes(out)


# The passes of Adam7: where each starts and how far apart its pixels are.
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
         (0, 1, 1, 2)]


def hand_png(width, height, colour_type, depth, pixels, extra=b"", interlaced=False):
    """A PNG of rows of samples (a list of rows, each a flat list of samples), unfiltered."""
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 1 if interlaced else 0)
    raw = bytearray()
    if interlaced:
        for x0, y0, dx, dy in ADAM7:
            for y in range(y0, height, dy):
                row = []
                for x in range(x0, width, dx):
                    row += pixels[y][x * channels:(x + 1) * channels]
                if row:
                    raw += b"\0" + packed_row(row, depth)
    else:
        for row in pixels:
            raw += b"\0" + packed_row(row, depth)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra +
            chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b""))


def save_with_expected(folder, name, png_bytes, rgba):
    with open(f"{folder}/{name}.png", "wb") as out:
        out.write(png_bytes)
    with open(f"{folder}/{name}.rgba", "wb") as out:
        out.write(bytes(rgba))


def save_pil(folder, name, image, **options):
    image.save(f"{folder}/{name}.png", **options)
    with open(f"{folder}/{name}.rgba", "wb") as out:
        out.write(Image.open(f"{folder}/{name}.png").convert("RGBA").tobytes())


def kinds(folder):
    width, height = 13, 7
    rgba = Image.new("RGBA", (width, height))
    for y in range(height):
        for x in range(width):
            rgba.putpixel((x, y), ((x * 19) % 256, (y * 37) % 256, (x * y * 11) % 256,
                                   (x * 40 + y * 3) % 256))
    save_pil(folder, "rgba8", rgba)
    save_pil(folder, "rgb8", rgba.convert("RGB"))
    save_pil(folder, "grey8", rgba.convert("L"))
    save_pil(folder, "grey-alpha8", rgba.convert("LA"))
    save_pil(folder, "one-bit", rgba.convert("L").point(lambda v: 255 if v > 100 else 0).convert("1"))
    palette = rgba.convert("RGB").quantize(colors=5)
    save_pil(folder, "palette", palette)
    save_pil(folder, "palette-transparent", palette, transparency=2)
    save_pil(folder, "grey-transparent", rgba.convert("L"), transparency=0)
    text = PngImagePlugin.PngInfo()
    text.add_text("Title", "glyphs")
    text.add_text("Comment", "drawn by hand " * 40, zip=True)
    text.add_itxt("Author", "Tessolvane \u00e9", lang="fr", tkey="Auteur")
    save_pil(folder, "text-chunks", rgba, pnginfo=text)

    # By hand: 16 bits a sample of values that are 8-bit values times 257, so that any rounding
    # to 8 bits gives the 8-bit value back.
    values = [[(x * 31 + y * 7) % 256 for x in range(width * 4)] for y in range(height)]
    expected = [value for row in values for value in row]
    save_with_expected(folder, "rgba16", hand_png(width, height, 6, 16,
                                                  [[v * 257 for v in row] for row in values]),
                       expected)
    rgb_values = [[(x * 13 + y * 5) % 256 for x in range(width * 3)] for y in range(height)]
    rgb_expected = []
    for row in rgb_values:
        for x in range(width):
            rgb_expected += row[x * 3:x * 3 + 3] + [255]
    save_with_expected(folder, "rgb16", hand_png(width, height, 2, 16,
                                                 [[v * 257 for v in row] for row in rgb_values]),
                       rgb_expected)
    grey16 = [[(x * 20 + y * 9) % 256 for x in range(width)] for y in range(height)]
    save_with_expected(folder, "grey16", hand_png(width, height, 0, 16,
                                                  [[v * 257 for v in row] for row in grey16]),
                       [c for row in grey16 for v in row for c in (v, v, v, 255)])
    for depth in (2, 4):
        most = (1 << depth) - 1
        levels = [[(x + y) % (most + 1) for x in range(width)] for y in range(height)]
        scaled = [[level * 255 // most for level in row] for row in levels]
        save_with_expected(folder, f"grey{depth}", hand_png(width, height, 0, depth, levels),
                           [c for row in scaled for v in row for c in (v, v, v, 255)])
    # RGB with a transparent colour (tRNS), one pixel in three of it.
    keyed = [[(0, 128, 255) if (x + y) % 3 == 0 else (x * 10, y * 20, 7) for x in range(width)]
             for y in range(height)]
    save_with_expected(folder, "rgb-transparent",
                       hand_png(width, height, 2, 8, [[c for p in row for c in p] for row in keyed],
                                extra=chunk(b"tRNS", struct.pack(">HHH", 0, 128, 255))),
                       [c for row in keyed for p in row
                        for c in (p + ((0,) if p == (0, 128, 255) else (255,)))])
    interlaced = [[(x * 23 + y * 41) % 256 for x in range(width * 4)] for y in range(height)]
    save_with_expected(folder, "interlaced", hand_png(width, height, 6, 8, interlaced,
                                                      interlaced=True),
                       [v for row in interlaced for v in row])


def read(picture):
    image = Image.open(picture)
    mode = image.mode
    image = image.convert("RGBA")
    print(mode, image.width, image.height)
    data = image.tobytes()
    stride = image.width * 4
    for y in range(image.height):
        print(data[y * stride:(y + 1) * stride].hex())


def colour(text):
    """A colour as "RRGGBB" or "RRGGBBAA"."""
    value = bytes.fromhex(text)
    return tuple(value) + ((255,) if len(value) == 3 else ())


def sheet(description_file, out):
    """A sheet of glyphs from its description:

        {"width": W, "height": H, "background": "000000", "mode": "RGBA",
         "rects": [[x, y, w, h, "RRGGBBAA"], ...], "pixels": [[x, y, "RRGGBB"], ...],
         "save": {...PIL's options...}}

    The picture is drawn in RGBA and saved in MODE (RGBA, RGB, LA, L, P, ...), as a user's editor
    saves it; "transparency" among the save options names a colour of the palette or grey."""
    with open(description_file) as description_text:
        description = json.load(description_text)
    image = Image.new("RGBA", (description["width"], description["height"]), colour(description.get("background", "000000")))
    for x, y, w, h, fill in description.get("rects", []):
        image.paste(colour(fill), (x, y, x + w, y + h))
    for x, y, fill in description.get("pixels", []):
        image.putpixel((x, y), colour(fill))
    mode = description.get("mode", "RGBA")
    saved = image if mode == "RGBA" else image.convert(mode) if mode != "P" else image.convert(
        "RGB").quantize(colors=description.get("colours", 16))
    options = dict(description.get("save", {}))
    if "text" in options:
        info = PngImagePlugin.PngInfo()
        for key, value in options.pop("text").items():
            info.add_text(key, value)
        options["pnginfo"] = info
    saved.save(out, **options)


if __name__ == "__main__":
    {"kinds": kinds, "read": read, "sheet": sheet}[sys.argv[1]](*sys.argv[2:])
