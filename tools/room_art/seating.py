"""Sofas and armchairs, and the rugs and tables that match them."""
from decor import *

SEAT_COLORS = {'velvet': WINE, 'shell': TEAL, 'cane': LEMON, 'club': '#b9622f', 'pop': ORANGE, 'royal': PLUM}


def _seat_back(p, style, color, width, v, facing):
    """The back of a sofa or chair, with its visible face at `v`."""
    face = p.front(v)
    if style in ('velvet', 'club'):
        p.slab(panel(0, 0.3, width, 1.1, 0.25), v, 0.3, color)
        for row, z in enumerate((0.95, 1.18) if facing else ()):
            for u in spread(-width / 2 + 0.4, width / 2 - 0.4, round(width * 2.4) - row):
                face.fill(star(u, z, 0.11, 4, 0.25), dark(color, 0.35))
    elif style == 'shell':
        for u in spread(-width / 2 + 0.22, width / 2 - 0.22, round(width * 2.6)):
            p.slab(arch(u, 0.3, 0.44, 1.35 - 0.45 * (2 * u / width) ** 2), v, 0.22, color)
    elif style == 'cane':
        p.slab(arch(0, 0.3, width, 1.25, 0.6), v, 0.1, PINE)
        for u in spread(-width / 2 + 0.2, width / 2 - 0.2, round(width * 6)):
            face.stroke(line((u * 0.8, 0.5), (u, 1.45 - 0.42 * abs(2 * u / width) ** 3)), OAK, 3)
        face.stroke(arch(0, 0.36, width - 0.14, 1.12, 0.54), WALNUT, 3)
    elif style == 'royal':
        p.slab(arch(0, 0.3, width, 1.45, 0.55), v, 0.16, GOLD)
        face.solid(arch(0, 0.4, width - 0.24, 1.22, 0.46), color)
        face.solid(cloud(0, 1.76, 0.22, 0.13, 6), GOLD)
    else:
        count = max(1, round(width))
        for n in range(count):
            p.slab(panel((n + 0.5) * width / count - width / 2, 0.55, width / count - 0.05, 0.8, 0.38), v, 0.3,
                   (color, CREAM)[n % 2])


def _seat_arm(p, style, color, u):
    if style in ('velvet', 'club'):
        p.cushion(u, 0, 0.15, 0.28, 1.05, 0.65, color, 0.1)
        p.slab(oval(u, 0.82, 0.2), 0.55, 1, color)
        p.front(0.55).solid(oval(u, 0.82, 0.06), GOLD)
    elif style in ('cane', 'royal'):
        p.side(u).rod(path('M-.4 .95 L.3 .92 Q.55 .9 .48 .35'), PINE if style == 'cane' else GOLD, 9)
    elif style == 'shell':
        p.cushion(u, 0, 0.3, 0.26, 1, 0.55, color)


def seat(p, style, places, view='front'):
    color, width, facing = SEAT_COLORS[style], 0.45 + places * 0.85, view == 'front'
    p.shadow(width, 1.1)
    p.legs(width - 0.3, 0.8, 0.3, {'pop': STEEL, 'cane': PINE, 'club': WALNUT}.get(style, GOLD))
    if facing:
        _seat_back(p, style, color, width, -0.3, True)
    _seat_arm(p, style, color, -width / 2 + 0.12)
    p.cushion(0.05, 0.06, 0.22, width - 0.3, 0.9, 0.24, {'cane': PINE, 'royal': GOLD}.get(style, dark(color, 0.1)),
              0.12)
    for n in range(places):
        p.cushion((n - (places - 1) / 2) * 0.86 + 0.03, 0.1, 0.44, 0.85, 0.86, 0.22, color)
    if facing:
        for u in (-0.85, 0.8) if places > 1 else ():
            p.slab(panel(u, 0.66, 0.5, 0.46, 0.14), 0.02, 0.14, LEAF if style == 'cane' else CREAM)
            p.front(0.02).fill(star(u, 0.89, 0.16, 6, 0.5), WHITE if style == 'cane' else color)
    _seat_arm(p, style, color, width / 2 - 0.12)
    if not facing:
        _seat_back(p, style, color, width, 0.6, False)


def rug(p, style):
    p.resolution = 0.8
    color, floor = SEAT_COLORS[style], p.floor()
    if style in ('velvet', 'club'):
        color = NAVY if style == 'velvet' else WINE
        for v in spread(-1.5, 1.5, 20):
            floor.stroke(line((-2.25, v), (2.25, v)), CREAM, 3)
        floor.solid(rect(-2.1, -1.6, 4.2, 3.2), color, color)
        floor.stroke(rect(-1.85, -1.35, 3.7, 2.7), GOLD, 12)
        floor.stroke(rect(-1.6, -1.1, 3.2, 2.2), CREAM, 2)
        floor.fill(moved(star(0, 0, 1, 8, 0.7), sx=1.45), light(color, 0.3))
        for u, v in ((-1.3, -0.8), (1.3, -0.8), (-1.3, 0.8), (1.3, 0.8)):
            floor.fill(star(u, v, 0.22, 4), CREAM)
    elif style in ('shell', 'royal'):
        base = PINK if style == 'shell' else '#cdb4ea'
        floor.solid(cloud(0, 0, 2.1, 1.75, 16), CREAM, CREAM)
        floor.fill(oval(0, 0, 1.85, 1.5), base)
        for u, v in around(14):
            floor.fill(leaf(u * 0.8, v * 0.65, u * 0.9, v * 0.72, 0.22), light(base, 0.6))
    elif style == 'cane':
        floor.solid(oval(0, 0, 1.85), SAND, SAND)
        for index, r in enumerate(spread(0.3, 1.7, 8)):
            floor.stroke(oval(0, 0, r), (OAK, FOREST, CREAM)[index % 3], 7, 0.7)
    else:
        floor.solid(rect(-2.1, -1.6, 4.2, 3.2, 0.7), CREAM, CREAM)
        for index, (u, v) in enumerate((u, v) for u in spread(-1.5, 1.5, 4) for v in (-1, 0, 1)):
            floor.fill(oval(u, v, 0.38), BRIGHTS[index % 5])


def low_table(p, style):
    p.shadow(1.5, 0.9)
    if style in ('velvet', 'club'):
        p.legs(1.4, 0.7, 0.5, WALNUT, 11)
        p.box(0, 0, 0.45, 1.7, 1, 0.14, WALNUT, 0.1, OAK)
    elif style == 'cane':
        p.lathe(0, 0, [(0, 0.5), (0.28, 0.62), (0.58, 0.56)], PINE)
        p.floor(0.58).stroke(oval(0, 0, 0.46), OAK, 3)
    elif style == 'pop':
        p.lathe(0, 0, [(0, 0.4), (0.1, 0.1), (0.45, 0.08), (0.52, 0.7), (0.58, 0.7)], WHITE)
    else:
        p.legs(1.1, 0.6, 0.5, GOLD, 5)
        p.box(0, 0, 0.5, 1.7, 1.05, 0.08, GOLD, 0.52, '#dff5f6')
    teapot(p, -0.25, -0.1, 0.6)
    for u, v in ((0.3, -0.15), (0.15, 0.25)):
        cup(p, u, v, 0.6)
