#!/usr/bin/env python3
"""Draws the eleven 16 x 16 queue item icons into the program folder's seed.

The queue list editor and the live console show each queue item with the icon
of its kind; these are our own small pictures, drawn here pixel by pixel and
written as 32-bit .ico files. Run it again after changing a picture:
    resources/tool/make-queue-icons.py resources/seed
"""
import struct
import sys

SIZE = 16


def canvas():
    return [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]


def rect(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def frame(img, x0, y0, x1, y1, colour):
    for x in range(x0, x1 + 1):
        img[y0][x] = img[y1][x] = colour
    for y in range(y0, y1 + 1):
        img[y][x0] = img[y][x1] = colour


def disc(img, cx, cy, r, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                img[y][x] = colour


BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
ORANGE = (230, 110, 30, 255)
BLUE = (40, 90, 200, 255)
GREEN = (40, 150, 60, 255)
SKY = (130, 190, 240, 255)
BROWN = (120, 70, 30, 255)
GOLD = (240, 200, 40, 255)
GREY = (120, 120, 120, 255)
PURPLE = (130, 60, 170, 255)
RED = (200, 40, 40, 255)


def slide(accent):
    """A presentation slide: a white page, an orange title bar and a mark."""
    img = canvas()
    rect(img, 1, 2, 14, 12, WHITE)
    frame(img, 1, 2, 14, 12, BLACK)
    rect(img, 2, 3, 13, 5, ORANGE)
    rect(img, 3, 7, 10, 7, GREY)
    rect(img, 3, 9, 8, 9, GREY)
    if accent:
        accent(img)
    return img


def arrow(img):
    # Points to the projector: an arrow in the bottom right corner.
    for i in range(5):
        img[15 - i][10 + i] = RED
    rect(img, 12, 11, 14, 11, RED)
    rect(img, 14, 11, 14, 13, RED)


def stack(img):
    # Imported as pictures: a second page behind the first.
    frame(img, 3, 0, 15, 1, BLACK)
    rect(img, 15, 0, 15, 10, BLACK)


def window(accent):
    """Another program: a window with a blue title bar."""
    img = canvas()
    rect(img, 1, 2, 14, 13, WHITE)
    frame(img, 1, 2, 14, 13, BLACK)
    rect(img, 2, 3, 13, 4, BLUE)
    rect(img, 3, 6, 6, 9, GREEN)
    rect(img, 8, 6, 12, 6, GREY)
    rect(img, 8, 8, 12, 8, GREY)
    if accent:
        accent(img)
    return img


def picture():
    img = canvas()
    rect(img, 1, 2, 14, 13, SKY)
    frame(img, 1, 2, 14, 13, BROWN)
    disc(img, 10, 5, 1.5, GOLD)
    for y in range(7, 13):
        for x in range(2, 14):
            if abs(x - 6) <= y - 7:
                img[y][x] = GREEN
    return img


def bible():
    img = canvas()
    rect(img, 3, 1, 13, 14, BROWN)
    frame(img, 3, 1, 13, 14, BLACK)
    rect(img, 4, 13, 13, 13, WHITE)
    rect(img, 8, 3, 8, 10, GOLD)
    rect(img, 6, 5, 10, 5, GOLD)
    return img


def video():
    img = canvas()
    rect(img, 1, 3, 14, 12, BLACK)
    for x in (2, 5, 8, 11, 13):
        img[4][x] = img[11][x] = WHITE
    for i in range(4):
        rect(img, 6 + i, 6 + i // 2, 6 + i, 9 - i // 2, WHITE)
    return img


def song():
    img = canvas()
    rect(img, 6, 2, 7, 11, BLACK)
    rect(img, 7, 2, 11, 3, BLACK)
    rect(img, 11, 2, 12, 9, BLACK)
    disc(img, 5, 12, 2.2, BLACK)
    disc(img, 10, 10, 2.2, BLACK)
    return img


def audio():
    img = canvas()
    rect(img, 2, 6, 4, 9, GREY)
    for i in range(4):
        rect(img, 5 + i, 5 - i, 5 + i, 10 + i, GREY)
    for r, colour in ((3, PURPLE), (5, PURPLE)):
        for y in range(SIZE):
            for x in range(10, SIZE):
                d = ((x - 8) ** 2 + (y - 7.5) ** 2) ** 0.5
                if abs(d - r - 2) < 0.6:
                    img[y][x] = colour
    return img


def lightning():
    img = canvas()
    points = [(9, 0), (8, 1), (7, 2), (6, 3), (5, 4), (4, 5), (4, 6), (5, 7), (6, 7), (7, 7),
              (6, 8), (5, 9), (4, 10), (3, 11), (2, 12), (2, 13), (3, 13), (4, 12), (5, 11),
              (6, 10), (7, 9), (8, 8), (9, 7), (10, 6), (10, 5), (9, 5), (8, 5), (9, 4),
              (10, 3), (11, 2), (11, 1), (10, 0)]
    for x, y in points:
        rect(img, x, y, min(x + 2, 15), y, GOLD)
    return img


ICONS = {
    "PPTbsm.ico": lambda: slide(stack),
    "PPTsm.ico": lambda: slide(None),
    "Miscsm.ico": lambda: window(None),
    "Pictsm.ico": picture,
    "Miscasm.ico": lambda: window(arrow),
    "PPTasm.ico": lambda: slide(arrow),
    "Biblesm.ico": bible,
    "Videosm.ico": video,
    "Songsm.ico": song,
    "Audiosm.ico": audio,
    "Litningsm.ico": lightning,
}


def ico_bytes(img):
    rows = b""
    for y in range(SIZE - 1, -1, -1):  # bottom-up
        for r, g, b, a in img[y]:
            rows += bytes((b, g, r, a))
    mask = b"\x00" * (4 * SIZE)  # 32-bit rows of the AND mask, all drawn
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0, len(rows) + len(mask),
                         0, 0, 0, 0)
    data = header + rows + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(data), 6 + 16)
    return directory + data


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, draw in ICONS.items():
        with open(f"{folder}/{name}", "wb") as f:
            f.write(ico_bytes(draw()))


if __name__ == "__main__":
    main()
