#!/usr/bin/python3
"""Makes a web font from one of the desktop's shipped faces (assets/fonts, made
from Debian's Liberation fonts): the characters the exercise can show (Latin,
Cyrillic, Greek, punctuation), optionally set at a narrower width, as WOFF2.

  webfont.py SOURCE.ttf OUT.woff2 [--width PERCENT --family NAME]

A narrowed face is a modified version of the font: under its licence it takes
a family name of its own.
"""
import argparse

from fontTools import subset
from fontTools.ttLib import TTFont

CHARACTERS = "U+0020-007E,U+00A0-00FF,U+0370-03FF,U+0400-045F,U+2010-2044,U+2070-209F,U+2200-2265"


def narrow(font, factor, family):
    glyphs = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyphs[name]
        if glyph.isComposite():
            for component in glyph.components:
                component.x = round(component.x * factor)
        elif glyph.numberOfContours > 0:
            glyph.coordinates.scale((factor, 1))
            glyph.coordinates.toInt()
        glyph.recalcBounds(glyphs)
        advance, lsb = font["hmtx"][name]
        font["hmtx"][name] = (round(advance * factor), getattr(glyph, "xMin", round(lsb * factor)))
    for record in font["name"].names:
        if record.nameID in (1, 4, 16, 18):
            record.string = family if record.nameID in (1, 16) else family + " " + font["name"].getDebugName(2)
        elif record.nameID == 6:
            record.string = family.replace(" ", "") + "-" + font["name"].getDebugName(2).replace(" ", "")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("out")
    parser.add_argument("--width", type=int, default=100)
    parser.add_argument("--family")
    args = parser.parse_args()

    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    # Hinting written for the full width would distort the narrowed outlines.
    options.hinting = args.width == 100
    font = TTFont(args.source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(CHARACTERS))
    subsetter.subset(font)
    if args.width != 100:
        narrow(font, args.width / 100.0, args.family)
    font.flavor = "woff2"
    font.save(args.out)


if __name__ == "__main__":
    main()
