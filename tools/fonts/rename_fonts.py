#!/usr/bin/python3
"""Makes the faces shipped in assets/fonts from Debian's font files: the same
outlines and hinting under family names of the project's own, so that a
machine's installed fonts of the same name (another version of Liberation or
DejaVu) can never stand in for them. Run once, when a face is added or Debian's
files change; its output is committed.

  rename_fonts.py [OUTDIR]      (default: the source tree's assets/fonts)

It reads Debian's fonts-liberation2, fonts-liberation, fonts-dejavu-core and
fonts-dejavu-extra, with python3-fonttools; the project needs none of them.

Renaming is what the licences ask of a modified copy: the SIL OFL of Liberation
2 reserves the name "Liberation"; Red Hat's licence of Liberation 1.07 asks that
a modified copy's names drop its trademark; the Bitstream Vera licence of DejaVu
reserves "Bitstream" and "Vera". Copyright, trademark and licence records stay.
"""
import pathlib
import shutil
import sys

from fontTools.ttLib import TTFont

LIBERATION2 = "/usr/share/fonts/truetype/liberation2"  # fonts-liberation2
LIBERATION = "/usr/share/fonts/truetype/liberation"  # fonts-liberation (the only Sans Narrow)
DEJAVU = "/usr/share/fonts/truetype/dejavu"  # fonts-dejavu-core and fonts-dejavu-extra

# Debian's family name -> the shipped one; the longer names come first.
FAMILIES = [
    ("Liberation Sans Narrow", "Kestrav Narrow"),
    ("Liberation Sans", "Kestrav Sans"),
    ("Liberation Serif", "Kestrav Serif"),
    ("DejaVu Sans", "Kestrav DejaVu Sans"),
]

# (folder, Debian's file) for every face the program or the pictures draw with.
FACES = [
    (LIBERATION2, "LiberationSans-Regular.ttf"),
    (LIBERATION2, "LiberationSans-Bold.ttf"),
    (LIBERATION2, "LiberationSerif-Regular.ttf"),
    (LIBERATION2, "LiberationSerif-Italic.ttf"),
    (LIBERATION2, "LiberationSerif-Bold.ttf"),
    (LIBERATION2, "LiberationSerif-BoldItalic.ttf"),
    (LIBERATION, "LiberationSansNarrow-Regular.ttf"),
    (LIBERATION, "LiberationSansNarrow-Bold.ttf"),
    (DEJAVU, "DejaVuSans.ttf"),
    (DEJAVU, "DejaVuSans-Bold.ttf"),
    (DEJAVU, "DejaVuSans-Oblique.ttf"),
    (DEJAVU, "DejaVuSansCondensed.ttf"),
    (DEJAVU, "DejaVuSansCondensed-Bold.ttf"),
]

LICENCES = [
    ("/usr/share/doc/fonts-liberation2/copyright", "LICENSE.liberation2"),
    ("/usr/share/doc/fonts-liberation/copyright", "LICENSE.liberation"),
    ("/usr/share/doc/fonts-dejavu-core/copyright", "LICENSE.dejavu"),
]

KEPT_RECORDS = {0, 7, 13, 14}  # copyright, trademark, licence, licence address


def renamed(text):
    for old, new in FAMILIES:
        text = text.replace(old, new).replace(old.replace(" ", ""), new.replace(" ", ""))
    return text


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "assets/fonts")
    out.mkdir(parents=True, exist_ok=True)
    for folder, file in FACES:
        # Only the name table is rewritten; every other table is copied as it is.
        font = TTFont(f"{folder}/{file}", recalcBBoxes=False, recalcTimestamp=False)
        for record in font["name"].names:
            if record.nameID not in KEPT_RECORDS:
                record.string = renamed(record.toUnicode())
        font.save(out / renamed(file))
    for source, name in LICENCES:
        shutil.copyfile(source, out / name)


if __name__ == "__main__":
    main()
