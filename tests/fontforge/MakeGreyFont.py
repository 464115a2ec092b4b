# Makes a small outline font in FontForge, as a user would draw one, and saves it as SFD.
# usage: fontforge -lang=py -script MakeGreyFont.py OUT.sfd
import fontforge
import sys

font = fontforge.font()
font.encoding = "UnicodeBmp"
font.ascent = 800
font.descent = 200

def outline(code, width, points):
    glyph = font.createChar(code)
    pen = glyph.glyphPen()
    pen.moveTo(points[0])
    for point in points[1:]:
        pen.lineTo(point)
    pen.closePath()
    pen = None
    glyph.width = width

# Slanted edges give grey pixels; the descender of "g" goes below the baseline.
outline(ord("A"), 600, [(50, 0), (300, 700), (550, 0)])
outline(ord("g"), 500, [(60, -200), (60, 450), (440, 450), (440, -200)])
outline(ord("/"), 400, [(0, -100), (100, -100), (400, 750), (300, 750)])
font.createChar(ord(" ")).width = 300
font.save(sys.argv[1])
