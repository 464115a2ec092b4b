# Opens a BDF font in FontForge and writes it again with FontForge's own BDF writer.
# usage: fontforge -lang=py -script Resave.py IN.bdf OUT_FOLDER
import fontforge
import os
import sys

font = fontforge.open(sys.argv[1])
font.generate(os.path.join(sys.argv[2], "resaved."), bitmap_type="bdf")
