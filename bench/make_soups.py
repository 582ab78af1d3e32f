#!/usr/bin/env python3
"""Writes the benchmark patterns as RLE into a folder (default /tmp/golly).

The soups fill a 1500 x 1500 torus; bgolly reads the board from the rule's ":T" suffix, our
driver from its options. The glider gun sits alone on a 1500 board without wrap.
"""
import os
import random
import sys


def runs(row):
    out, i = [], 0
    while i < len(row):
        j = i
        while j < len(row) and row[j] == row[i]:
            j += 1
        out.append((str(j - i) if j - i > 1 else "") + row[i])
        i = j
    return "".join(out)


def write_rle(path, rule, rows):
    width = max(len(r) for r in rows)
    body = "$".join(runs(r.rstrip("b")) for r in rows) + "!"
    lines = [body[i:i + 70] for i in range(0, len(body), 70)]
    with open(path, "w") as f:
        f.write(f"x = {width}, y = {len(rows)}, rule = {rule}\n" + "\n".join(lines) + "\n")


def soup(path, rule, percent, seed, side=1500):
    rnd = random.Random(seed)
    rows = ["".join("o" if rnd.random() * 100 < percent else "b" for _ in range(side)) for _ in range(side)]
    write_rle(path, rule + f":T{side},{side}", rows)


GUN = [
    "........................o...........",
    "......................o.o...........",
    "............oo......oo............oo",
    "...........o...o....oo............oo",
    "oo........o.....o...oo..............",
    "oo........o...o.oo....o.o...........",
    "..........o.....o.......o...........",
    "...........o...o....................",
    "............oo......................",
]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/tmp/golly"
    os.makedirs(folder, exist_ok=True)
    soup(os.path.join(folder, "soup50.rle"), "B3/S23", 50, 1)
    soup(os.path.join(folder, "soup30gen.rle"), "345/2/4", 30, 2)
    soup(os.path.join(folder, "soup50vote.rle"), "B4678/S35678", 50, 3)
    write_rle(os.path.join(folder, "gun.rle"), "B3/S23", [r.replace(".", "b") for r in GUN])


if __name__ == "__main__":
    main()
