"""Counters, tables and the other large things of a room."""
from seating import *


def counter(p, style):
    """A reception desk or a bar, four units long and 1.2 high."""
    p.shadow(4, 1.1)
    face = p.front(0.5)
    if style in ('carved', 'pub'):
        color = WALNUT if style == 'carved' else FOREST
        p.box(0, 0, 0, 3.9, 1, 1.08, color)
        for u in (-1.25, 0, 1.25):
            face.inset(panel(u, 0.26, 0.95, 0.64, 0.05), color)
            face.solid(star(u, 0.58, 0.2, 5 if u == 0 else 4), GOLD)
        for u in (-1.86, -0.62, 0.62, 1.86):
            face.rod(line((u, 0.1), (u, 1)), OAK, 8)
        p.side(1.95).inset(panel(0, 0.26, 0.65, 0.64), dark(color, 0.2))
        p.box(0, 0, 1.08, 4.15, 1.2, 0.12, CREAM if style == 'carved' else OAK, 0.1)
    elif style in ('fluted', 'diner'):
        color = TEAL if style == 'fluted' else RED
        p.box(0, 0, 0, 3.95, 1.05, 0.14, GOLD if style == 'fluted' else STEEL, 0.52)
        p.box(0, 0, 0.14, 3.9, 1, 0.94, color, 0.5)
        for index, u in enumerate(spread(-1.5, 1.5, 16)):
            if style == 'fluted':
                face.stroke(line((u, 0.22), (u, 1)), GOLD, 3)
            else:
                face.fill(panel(u, 0.42 + index % 2 * 0.2, 0.2, 0.2), WHITE)
        p.box(0, 0, 1.08, 4.15, 1.2, 0.12, WHITE if style == 'fluted' else STEEL, 0.6)
    elif style == 'barrels':
        for u in (-1.35, 0, 1.35):
            barrel(p, u)
        p.box(0, 0, 1.06, 4.15, 1.15, 0.14, PINE, 0.06)
        for u in spread(-1.8, 1.8, 9):
            p.foliage(u, 0.6, 1 - abs(u * 7 % 2) * 0.06, 0.2, 0.14, LEAF, 1.5, 5)
    else:
        p.box(0, 0, 0, 3.8, 0.9, 1.05, OAK)
        for u in spread(-1.85, 1.85, 17):
            p.drum(u, 0.48, 0, 0.085, 1.05, PINE, edge=1.5)
        p.box(0, 0, 1.08, 4.15, 1.2, 0.12, OAK, 0.3)
        for index, u in enumerate(spread(-1.85, 1.85, 12)):
            p.front(0.62).solid(cloud(u, 0.98 - index % 3 % 2 * 0.1, 0.13, 0.13, 5), BRIGHTS[index % 4], edge=1.5)


def counter_broken(p):
    p.shadow(4, 1.1)
    p.box(0, 0, 0, 3.9, 1, 1, OAK)
    p.front(0.5).inset(panel(-1.2, 0.2, 0.95, 0.6), OAK)
    p.front(0.5).solid(poly((0.1, 0.1), (1.2, 0.1), (1.4, 0.5), (1, 0.45), (0.8, 0.85), (0.5, 0.5), (0.2, 0.7)),
                       '#1c1420')
    p.box(-0.9, 0, 1, 2.3, 1.2, 0.1, PINE)
    p.slab(poly((0.3, 1.02), (2.2, 1.3), (2.2, 1.4), (0.3, 1.12)), 0.6, 1, PINE)
    p.floor(1.1).solid(poly((-1.5, -0.2), (-0.9, -0.3), (-0.8, 0.2), (-1.4, 0.3)), WHITE)


def barrel(p, u=0):
    p.lathe(u, 0, [(0, 0.38), (0.3, 0.46), (0.55, 0.48), (0.8, 0.46), (1.06, 0.38)], OAK)
    for z in (0.25, 0.8):
        p.flat(u, 0, z).stroke(path('M-.64 0 C-.6 -.42 .6 -.42 .64 0'), IRON, 6)


def shelves(p, goods, color):
    """A wall unit of keys or bottles, hung behind a counter."""
    p.slab(arch(0, 1.45, 2.6, 1.65, 0.35), 0.2, 0.2, color)
    face = p.front(0.2)
    for z in (1.58, 2.25):
        face.solid(panel(0, z, 2.3, 0.58, 0.05), dark(color, 0.5), dark(color, 0.3))
        for index, u in enumerate(spread(-0.92, 0.92, 6)):
            if goods == 'bottles':
                bottle(p, u, 0.24, z + 0.02, p.random.choice(BRIGHTS))
            else:
                face.stroke(oval(u, z + 0.42, 0.06) + path(f'M{u} {z + .36} L{u} {z + .12} {u + .08} {z + .12}'), GOLD,
                            4)
                face.fill(panel(u - 0.1, z + 0.18, 0.08, 0.16), BRIGHTS[index])


def stool(p, style):
    p.shadow(0.6)
    if style == 'diner':
        p.lathe(0, 0, [(0, 0.28), (0.08, 0.06), (0.7, 0.05), (0.72, 0.32), (0.8, 0.32)], STEEL)
        p.lathe(0, 0, [(0.8, 0.33), (0.9, 0.33), (0.95, 0.26)], RED)
    elif style == 'pub':
        p.legs(0.42, 0.42, 0.8, WALNUT, 7)
        p.floor(0.3).rod(line((-0.21, 0.21), (0.21, 0.21), (0.21, -0.21)), GOLD, 3)
        p.cushion(0, 0, 0.76, 0.62, 0.62, 0.18, FOREST, 0.12)
    else:
        p.lathe(0, 0, [(0, 0.3), (0.42, 0.17), (0.85, 0.33)], OAK, CREAM)
        p.flat(0, 0, 0.35).stroke(path('M-.24 0 L-.12 .1 0 -.1 .12 .1 .24 0'), TEAL, 5)


def chair(p, color):
    p.shadow(0.7, 0.7)
    p.legs(0.55, 0.55, 0.55, WALNUT, 6)
    for u in (-0.27, 0.27):
        p.rod((u, -0.28, 0.5), (u, -0.28, 1.1), WALNUT, 6)
    p.slab(arch(0, 0.85, 0.72, 0.6, 0.25), -0.22, 0.1, color)
    p.cushion(0, 0, 0.52, 0.72, 0.72, 0.14, color)


def dining_table(p):
    p.shadow(1.6)
    p.lathe(0, 0, [(0, 0.45), (0.1, 0.1), (0.7, 0.1)], WALNUT)
    p.lathe(0, 0, [(0.62, 0.95), (1, 0.9)], CREAM)
    p.floor(1).fill(cloud(0.3, 0.1, 0.35, 0.25, 5), OAK, 0.4)
    bottle(p, -0.2, -0.1, 1, FOREST)


def fireplace(p, style):
    face = p.front(0.7)
    if style == 'stove':
        p.box(0, 0.6, 0, 2.4, 1.2, 0.1, TEAL)
        p.lathe(0, 0.5, [(0.1, 0.42), (0.25, 0.36), (0.6, 0.6), (1.1, 0.6), (1.5, 0.34), (1.6, 0.42)], '#d9783a')
        p.drum(0, 0.5, 1.6, 0.15, 1.95, IRON)
        p.front(1).solid(arch(0, 0.4, 0.7, 0.85), '#2b1620', '#8a2f1c', 3)
        for z, u in ((0.22, 0.85), (0.22, 1.1), (0.44, 0.97)):
            p.slab(oval(u, z, 0.12), 1, 0.7, OAK)
        return
    color = {'marble': '#f7f1ea', 'stone': '#b4aaa6'}[style]
    if style == 'stone':
        p.box(0, 0.25, 1.6, 1.7, 0.5, 1.9, color)
    else:
        p.slab(oval(0, 2.65, 0.75, 0.62), 0.08, 0.08, GOLD)
        p.front(0.08).solid(oval(0, 2.65, 0.62, 0.5), SKY, WHITE)
    p.box(0, 0.6, 0, 2.7, 1.2, 0.1, dark(color, 0.15))
    p.box(0, 0.35, 0.1, 2.3, 0.7, 1.5, color)
    for row in range(11 if style == 'stone' else 0):
        low = row < 5
        for u in spread(-0.88, 0.88, 4) if low else spread(-0.52, 0.52, 3):
            stone = panel(u + p.random.uniform(-0.05, 0.05), 0.14 + row * 0.3, 0.48, 0.25, 0.1)
            p.front(0.7 if low else 0.5).fill(stone, mix(color, p.random.choice([WHITE, OAK, IRON]), 0.25))
    for u in (-0.95, 0.95) if style == 'marble' else ():
        p.drum(u, 0.75, 0.1, 0.12, 1.5, color)
    face.solid(arch(0, 0.1, 1.3, 1.15, 0.45), '#2b1620', '#2b1620' if p.worn else '#8a2f1c', 3)
    p.box(0, 0.42, 1.6, 2.6, 0.9, 0.14, WALNUT if style == 'stone' else color)
    if not p.worn:
        for u in (-1.05, 1.05):
            candle(p, u, 0.6, 1.74)


def fire(p):
    plane = p.flat()
    plane.glow(oval(0, 0.3, 0.9), ORANGE, 0.6)
    flame = path('M-.3 .05 Q-.45 .3 -.22 .55 -.2 .4 -.1 .38 -.12 .65 .06 .82 .1 .55 .22 .45 .28 .5 .3 .58 .48 .2 .28 0 0 -.1 -.3 .05 Z')
    plane.shade(flame, ORANGE, RED)
    plane.shade(moved(flame, sx=0.58, sy=0.6), WHITE, LEMON)


def bookcase(p):
    p.shadow(2, 0.6)
    p.box(0, 0, 0, 2, 0.6, 2.8, WALNUT)
    face = p.front(0.3)
    for z in spread(0.2, 2.1, 4):
        face.fill(panel(0, z, 1.76, 0.54), dark(WALNUT, 0.55))
        for u in spread(-0.76, 0.76, 9):
            if p.random.random() < (0.7 if p.worn else 0.08):
                continue
            height = p.random.uniform(0.34, 0.5)
            face.solid(panel(u, z, 0.17, height), p.random.choice(BRIGHTS), edge=1.5)
            face.stroke(line((u - 0.05, z + height - 0.1), (u + 0.05, z + height - 0.1)), CREAM)
    if p.worn:
        face.rod(line((-0.85, 1.4), (0.85, 0.9)), OAK, 7)
    else:
        p.box(0, 0, 2.8, 2.16, 0.74, 0.1, WALNUT)
        p.drum(0.4, 0, 2.9, 0.12, 0.08, GOLD)
        p.ball(0.4, 0, 3.24, 0.25, BLUE)
        p.flat(0.4, 0, 3.24).fill(cloud(0.04, -0.02, 0.12, 0.14, 5), LEAF)


def tall_clock(p):
    p.shadow(0.9, 0.6)
    p.box(0, 0, 0, 0.95, 0.6, 0.5, WALNUT)
    p.box(0, 0, 0.5, 0.75, 0.48, 1.5, WALNUT)
    p.slab(arch(0, 1.95, 1, 1.1), 0.3, 0.58, WALNUT)
    p.front(0.24).solid(arch(0, 0.62, 0.5, 1.2), dark(WALNUT, 0.6))
    swing = 0.14 if p.worn else 0
    p.front(0.24).stroke(line((0, 1.75), (swing, 1)), GOLD, 4)
    p.front(0.24).solid(oval(swing, 0.92, 0.14), GOLD)
    face = p.front(0.3)
    face.solid(oval(0, 2.52, 0.4), GOLD)
    face.solid(oval(0, 2.52, 0.33), WHITE, edge=1)
    for u, z in around(12, 0.27):
        face.fill(oval(u, 2.52 + z, 0.018), INK)
    face.stroke(path('M-.3 2.7 L0 2.5 -.1 2.4 .2 2.25' if p.worn else 'M-.12 2.62 L0 2.52 .15 2.7'), INK, 3)


def range_cooker(p):
    p.shadow(2.2, 1.1)
    p.box(0, 0, 0, 2.2, 1.1, 1.15, STEEL)
    for u in (-0.52, 0.52):
        p.front(0.55).solid(panel(u, 0.2, 0.85, 0.6, 0.08), IRON)
        p.front(0.55).solid(oval(u, 0.98, 0.07), RED)
        p.floor(1.15).stroke(oval(u, 0, 0.28), IRON, 7)
    p.drum(-0.52, 0, 1.15, 0.3, 0.4, ORANGE, IRON)
    p.slab(poly((-1.1, 2.4), (1.1, 2.4), (0.5, 3.1), (-0.5, 3.1)), 0.3, 0.8, STEEL)


def sink(p):
    p.shadow(2.2, 1.1)
    p.box(0, 0, 0, 2.2, 1.1, 1.15, MINT, top=STEEL)
    for u in (-0.52, 0.52):
        p.front(0.55).inset(panel(u, 0.15, 0.85, 0.8), MINT)
    p.floor(1.15).solid(rect(-0.9, -0.3, 1, 0.7, 0.15), IRON)
    p.side(-0.4).rod(path('M-.42 1.15 L-.42 1.6 Q-.25 1.8 -.05 1.55'), STEEL)
    for n in range(4):
        p.drum(0.6 + n % 2 * 0.04, 0, 1.15 + n * 0.09, 0.28, 0.04, WHITE, edge=1.5)
