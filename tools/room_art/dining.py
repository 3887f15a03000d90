"""Room 3: the dining hall, where the guests sit down to eat."""
from clutter import *
from garden import flower_box
from grounds import common

WIDTH, DEPTH = 24, 15
TOP = 0.78  # The height of every dining table's top.
DOOR = 7.5
WINDOWS = (4.5, 10.5, 16.5, 22.5)
PIERS = (1.5, 7.5, 13.5, 19.5)
TABLES = ((5, 4.6), (11.5, 4.6), (18, 4.6), (6, 10.6), (12.5, 10.6), (19, 10.6))
SIDEBOARD = (13.5, 0.7)
DRESSER = 7.5
BANQUETTE = 12.3
TROLLEY = (22.6, 13.4)
DESSERTS = (22.4, 8)
TABLE_STYLES = ('round', 'long', 'square')
BENCH_STYLES = ('tufted', 'channel', 'rattan')
SAGE, ROSE, BOTTLE, BLACK = '#8fb996', '#d97a86', '#2f5d50', '#2e2a33'


# The pictures of this room, each drawn around its foot point.

def wall_damask(p, color):
    wall = p.front()
    wall.shade(panel(0, 0, 3.04, 3.6), light(color, 0.12), dark(color, 0.05))
    for row in range(3):
        for index, u in enumerate(spread(-1.1, 1.1, 3)):
            z, shift = 1.6 + row * 0.7, (row % 2) * 0.5
            x = u + shift if u + shift < 1.4 else u + shift - 3
            motif = path(f'M{x} {z - .28} Q{x + .22} {z - .05} {x} {z + .28} Q{x - .22} {z - .05} {x} {z - .28} Z')
            wall.fill(motif, light(color, 0.3), 0.8)
            wall.fill(oval(x, z - 0.05, 0.05), GOLD, 0.8)
    wall.fill(panel(0, 0, 3.04, 1.2), dark(color, 0.35))
    for u in spread(-1.2, 1.2, 4):
        wall.inset(panel(u, 0.3, 0.62, 0.62, 0.03), dark(color, 0.35))
    wall.fill(panel(0, 1.18, 3.04, 0.1), GOLD)
    wall.fill(panel(0, 0, 3.04, 0.18), dark(color, 0.5))


def wall_trellis(p, color):
    wall = p.front()
    wall.shade(panel(0, 0, 3.04, 3.6), CREAM, light(color, 0.6))
    for row, z in enumerate(spread(1.3, 3.3, 5)):
        for u in spread(-1.2 + row % 2 * 0.3, 1.2 - (1 - row % 2) * 0.3, 5):
            wall.stroke(poly((u, z - 0.25), (u + 0.3, z), (u, z + 0.25), (u - 0.3, z)), color, 3.5, 0.8)
    for u, z in ((-1.1, 2.3), (0.2, 1.6), (0.8, 2.9), (-0.45, 3.15), (1.25, 1.9)):
        wall.fill(leaf(u, z, 0.2, 0.1, 0.5), FOREST, 0.8)
        wall.fill(oval(u + 0.1, z + 0.12, 0.07), ROSE)
    wall.fill(panel(0, 0, 3.04, 1), color)
    for u in spread(-1.35, 1.35, 10):
        wall.stroke(line((u, 0.15), (u, 0.95)), dark(color, 0.3), 2)
    wall.fill(panel(0, 0.95, 3.04, 0.08), WHITE)


def wall_deco(p, color):
    wall = p.front()
    wall.shade(panel(0, 0, 3.04, 3.6), dark(color, 0.1), dark(color, 0.35))
    for u in (-0.75, 0.75):
        for spread_ in (0.18, 0.36, 0.54):
            wall.stroke(path(f'M{u - spread_} 1.1 L{u - spread_} 2.5 Q{u} {2.5 + spread_ * 2} {u + spread_} 2.5 '
                             f'L{u + spread_} 1.1'), GOLD, 2.5, 0.85)
        wall.fill(star(u, 3.2, 0.14, 4, 0.3), GOLD)
    wall.fill(panel(0, 0, 3.04, 1.05), BLACK)
    for u in spread(-1.3, 1.3, 8):
        wall.fill(poly((u - 0.17, 0.2), (u, 0.9), (u + 0.17, 0.2)), GOLD, 0.7)
    wall.fill(panel(0, 1.02, 3.04, 0.07), GOLD)


def frieze(p, style):
    """A band along the top of a wall, to go with its paper."""
    wall = p.front(0.02)
    if style == 'damask':
        wall.solid(panel(0, 3.28, 3.04, 0.3), GOLD, dark(GOLD, 0.2), 1.5)
        for u in spread(-1.35, 1.35, 10):
            wall.fill(oval(u, 3.43, 0.07), WINE)
    elif style == 'trellis':
        for u in spread(-1.32, 1.32, 6):
            wall.solid(leaf(u - 0.2, 3.35, 0.34, 0.12, 0.5), LEAF, edge=1.5)
            wall.solid(oval(u + 0.05, 3.38, 0.08), ROSE, edge=1.5)
    else:
        wall.fill(panel(0, 3.3, 3.04, 0.28), BLACK)
        for u in spread(-1.3, 1.3, 9):
            wall.fill(arch(u, 3.3, 0.24, 0.22, 0.12), GOLD)


def sunbeams(p):
    p.resolution = 0.3
    floor = p.floor()
    floor.fill(poly((-0.7, 0.1), (0.7, 0.1), (1.7, 3.6), (-0.1, 3.6)), '#fff4c0', 0.35)
    floor.fill(poly((-0.4, 0.1), (0.4, 0.1), (1.1, 2.6), (0.1, 2.6)), '#fffbe0', 0.3)


def banquet_table(p, style):
    if style == 'round':
        p.shadow(2)
        p.lathe(0, 0, [(0, 0.4), (0.1, 0.1), (0.6, 0.1)], WALNUT)
        p.lathe(0, 0, [(0.3, 1.02), (0.6, 0.98), (TOP, 0.95)], WHITE, WHITE)
        for x, y in around(8, 0.98):
            p.flat(x, y * 0.5, 0.32).stroke(line((0, 0), (0, 0.42)), STEEL, 1.5, 0.6)
        p.lathe(0, 0, [(TOP - 0.02, 0.98), (TOP, 0.98)], ROSE, WHITE, 1.5)
    elif style == 'long':
        p.shadow(2.6, 1.4)
        p.legs(2.2, 1, TOP, WALNUT, 9)
        p.box(0, 0, TOP - 0.1, 2.6, 1.3, 0.1, OAK)
        p.box(0, 0, TOP - 0.09, 2.65, 1.35, 0.01, WHITE, top=WHITE, edge=2)
        p.floor(TOP).fill(rect(-1.33, -0.25, 2.66, 0.5), WINE)
        p.front(0.68).fill(panel(0, TOP - 0.4, 0.5, 0.4), WINE)
        p.front(0.68).fill(poly((-0.25, TOP - 0.4), (0, TOP - 0.5), (0.25, TOP - 0.4)), WINE)
    else:
        p.shadow(1.8, 1.8)
        p.lathe(0, 0, [(0, 0.5), (0.08, 0.45), (0.14, 0.12), (0.66, 0.12)], BLACK)
        p.box(0, 0, TOP - 0.08, 1.6, 1.6, 0.08, '#f4efe6', 0.05, top='#f4efe6')
        for u, v in ((-0.3, 0.2), (0.2, -0.3), (0.4, 0.35)):
            p.floor(TOP).stroke(path(f'M{u} {v} Q{u + .3} {v + .1} {u + .5} {v - .2}'), '#c8bfb4', 1.5)


def old_table(p):
    p.shadow(1.6)
    p.lathe(0, 0, [(0, 0.45), (0.1, 0.1), (0.7, 0.1)], WALNUT)
    p.lathe(0, 0, [(0.62, 0.95), (TOP, 0.9)], OAK)
    p.floor(TOP).fill(cloud(0.3, 0.1, 0.35, 0.25, 5), WALNUT, 0.5)
    p.floor(TOP).stroke(line((-0.6, -0.3), (0.4, 0.5)), INK, 2, 0.5)


def dining_chair(p, style, view):
    """A chair facing the viewer (front) or facing away (back)."""
    color = {'round': ROSE, 'long': WINE, 'square': BLACK}[style]
    wood = {'round': WALNUT, 'long': OAK, 'square': BLACK}[style]
    back = -0.26 if view == 'front' else 0.26
    p.shadow(0.7, 0.7)

    def rest():
        if style == 'round':
            p.flat(0, back, 0.5).rod(path('M-.26 0 L-.26 .45 Q0 .75 .26 .45 L.26 0'), wood, 7)
            p.flat(0, back, 0.5).rod(path('M-.16 .1 Q0 .45 .16 .1'), wood, 4)
        elif style == 'long':
            for u in (-0.26, 0.26):
                p.rod((u, back, 0.5), (u, back, 1.25), wood, 7)
            p.slab(arch(0, 0.7, 0.62, 0.6, 0.2), back + 0.05, 0.1, color)
            p.front(back + 0.05).fill(star(0, 1, 0.1, 4), GOLD)
        else:
            for u in (-0.26, 0.26):
                p.rod((u, back, 0.5), (u, back, 1.2), wood, 6)
            for z in (0.78, 0.98, 1.18):
                p.rod((-0.26, back, z), (0.26, back, z), GOLD if z == 1.18 else wood, 5)

    p.legs(0.5, 0.5, 0.5, wood, 6)
    if view == 'front':
        rest()
    p.cushion(0, 0, 0.48, 0.66, 0.66, 0.12, color if style != 'square' else GOLD)
    if view != 'front':
        rest()


def place_settings(p):
    """Four places laid on a table top."""
    top = p.floor(TOP)
    for u, v in ((0, -0.5), (-0.5, 0), (0.5, 0), (0, 0.5)):
        top.solid(oval(u, v, 0.2 / ROUND * 1.4), WHITE, edge=1.2)
        top.fill(oval(u, v, 0.12 / ROUND * 1.4), '#f2ede4')
        top.stroke(oval(u, v, 0.19 / ROUND * 1.4), GOLD, 1.2)
        side = 0.26 if abs(u) < 0.1 else 0
        top.stroke(line((u + side + 0.01, v - 0.12), (u + side + 0.01, v + 0.12)) if side else
                   line((u - 0.12, v + 0.26), (u + 0.12, v + 0.26)), STEEL, 2)
        p.lathe(u + 0.2, v - 0.2, [(TOP, 0.04), (TOP + 0.08, 0.015), (TOP + 0.12, 0.05), (TOP + 0.2, 0.06)],
                SKY, edge=1)


def napkins(p):
    """A folded napkin standing on each plate."""
    for u, v in ((0, -0.5), (-0.5, 0), (0.5, 0), (0, 0.5)):
        plane = p.flat(u, v, TOP + 0.02)
        plane.solid(poly((-0.1, 0), (0.1, 0), (0.03, 0.24), (-0.03, 0.24)), ROSE, dark(ROSE, 0.2), 1.5)
        plane.stroke(line((0, 0.02), (0, 0.22)), light(ROSE, 0.4), 1.5)


def cruets(p):
    for u, color in ((-0.06, WHITE), (0.06, IRON)):
        p.lathe(u, 0, [(TOP, 0.04), (TOP + 0.12, 0.045), (TOP + 0.16, 0.025)], color, edge=1.2)
        p.ball(u, 0, TOP + 0.17, 0.025, STEEL, 1)

def vase(p):
    p.lathe(0, 0, [(TOP, 0.07), (TOP + 0.1, 0.12), (TOP + 0.26, 0.06), (TOP + 0.32, 0.08)], BLUE, edge=1.5)
    for dx in (-0.12, 0, 0.12):
        p.flat(0, 0, TOP + 0.3).stroke(line((0, 0), (dx * 1.4, 0.22)), FOREST, 2)
    blossoms(p, 0, 0, TOP + 0.55, 0.22, 0.16, [ROSE, WHITE, LEMON, PINK], 7)


def candelabra(p):
    plane = p.flat(0, 0, TOP)
    p.lathe(0, 0, [(TOP, 0.1), (TOP + 0.04, 0.03), (TOP + 0.3, 0.03)], GOLD, edge=1.5)
    plane.rod(path('M-.24 .42 Q-.24 .28 0 .28 .24 .28 .24 .42'), GOLD, 3)
    for u in (-0.24, 0, 0.24):
        z = 0.42 + (0.06 if u == 0 else 0)
        plane.solid(panel(u, z, 0.06, 0.22), WHITE, edge=1.2)
        plane.glow(oval(u, z + 0.3, 0.18), LEMON, 0.7)
        plane.shade(leaf(u, z + 0.24, 0, 0.14, 0.5), LEMON, ORANGE)


def chandelier(p, style, hung=True):
    """Hung high over the floor, or close up for the choice of styles."""
    high = 3.4 if hung else 0.6
    plane = p.flat(0, 0, 0)
    for step in range(8 if hung else 2):  # The chain fades into the shadows of the ceiling.
        plane.stroke(line((0, high + 0.2 + step * 0.3), (0, high + 0.5 + step * 0.3)), IRON, 3, 1 - step / 8)
    if style == 'crystal':
        for width, z in ((0.8, high - 0.15), (0.5, high + 0.1)):
            plane.solid(oval(0, z, width, width * 0.22), GOLD, edge=1.5)
            for x in spread(-width, width, 7):
                drop = max(0, 1 - (x / width) ** 2) ** 0.5 * width * 0.22
                plane.stroke(line((x, z - drop), (x, z - drop - 0.25)), WHITE, 1.5)
                plane.solid(leaf(x, z - drop - 0.25, 0, -0.12, 0.6), SKY, edge=1)
        for x in spread(-0.7, 0.7, 5):
            plane.glow(oval(x, high + 0.05, 0.2), '#fffbe0', 0.8)
            plane.solid(panel(x, high - 0.1, 0.05, 0.15), WHITE, edge=1)
        plane.solid(leaf(0, high - 0.5, 0, -0.3, 0.5), SKY, edge=1.5)
    elif style == 'brass':
        plane.solid(oval(0, high + 0.1, 0.12), GOLD, edge=1.5)
        for x in (-0.75, -0.38, 0.38, 0.75):
            plane.rod(path(f'M0 {high + .05} Q{x * .6} {high - .35} {x} {high}'), GOLD, 4)
            p.lathe(x, 0, [(high - 0.05, 0.16), (high + 0.2, 0.08)], '#fff2b3', WHITE, 1.5)
            plane.glow(oval(x, high - 0.05, 0.3), LEMON, 0.5)
        p.ball(0, 0, high - 0.2, 0.1, GOLD)
    else:
        p.lathe(0, 0, [(high - 0.6, 0.07), (high - 0.5, 0.3), (high - 0.1, 0.38), (high + 0.15, 0.2),
                       (high + 0.25, 0.06)], BOTTLE, light(BOTTLE, 0.3))
        plane.glow(oval(0, high - 0.5, 0.5), LEMON, 0.7)
        plane.fill(oval(0, high - 0.55, 0.25, 0.06), '#fff6c8')


def sideboard(p, style):
    p.shadow(2.6, 0.9)
    if style == 'walnut':
        p.legs(2.2, 0.6, 0.25, WALNUT, 7)
        p.box(0, 0, 0.25, 2.5, 0.7, 0.75, WALNUT)
        for u in (-0.83, 0, 0.83):
            p.front(0.35).inset(panel(u, 0.34, 0.72, 0.56, 0.03), WALNUT)
            p.ball(u, 0.38, 0.62, 0.04, GOLD, 1)
        p.box(0, 0, 1, 2.65, 0.78, 0.06, dark(WALNUT, 0.1))
    elif style == 'painted':
        p.box(0, 0, 0, 2.5, 0.7, 1, SAGE, 0.06, top=CREAM)
        face = p.front(0.35)
        for u in (-0.62, 0.62):
            face.inset(panel(u, 0.12, 1.1, 0.76, 0.05), SAGE)
            face.fill(cloud(u, 0.5, 0.22, 0.16, 5), ROSE)
            face.fill(leaf(u - 0.25, 0.45, 0.15, 0.06), FOREST)
        p.box(0, 0, 1, 2.6, 0.76, 0.05, WHITE)
    else:
        p.box(0, 0, 0, 2.5, 0.7, 0.12, BLACK)
        p.box(0, 0, 0.12, 2.4, 0.66, 0.88, '#1f3b36', 0.2)
        face = p.front(0.33)
        for index, u in enumerate(spread(-0.9, 0.9, 4)):
            face.fill(panel(u, 0.22, 0.5, 0.68), [GOLD, '#e8c36a'][index % 2], 0.9)
            face.stroke(poly((u - 0.2, 0.3), (u, 0.8), (u + 0.2, 0.3)), BLACK, 2)
        p.box(0, 0, 1, 2.55, 0.72, 0.05, '#f4efe6')


def serving_dishes(p):
    z = 1.05
    p.drum(-0.8, 0, z, 0.3, 0.03, STEEL, edge=1.5)
    p.lathe(-0.8, 0, [(z + 0.03, 0.26), (z + 0.2, 0.22), (z + 0.32, 0.08)], STEEL, edge=1.5)
    p.ball(-0.8, 0, z + 0.36, 0.04, GOLD, 1)
    p.lathe(0.1, 0, [(z, 0.15), (z + 0.06, 0.22), (z + 0.22, 0.25), (z + 0.26, 0.2)], WHITE, CREAM, 1.5)
    p.lathe(0.1, 0, [(z + 0.26, 0.18), (z + 0.32, 0.06)], WHITE, edge=1.5)
    for u in (0.6, 0.8, 1):
        p.drum(u, -0.08, z, 0.14, 0.02 + (u - 0.6) * 0.1, WHITE, edge=1)


def fruit_bowl(p):
    z = 1.05
    p.lathe(0, 0, [(z, 0.08), (z + 0.05, 0.08), (z + 0.1, 0.26), (z + 0.14, 0.28)], STEEL, edge=1.5)
    for (u, w, color) in ((-0.1, 0.18, ORANGE), (0.1, 0.17, RED), (0, 0.3, LEAF), (-0.14, 0.3, PLUM),
                          (0.12, 0.3, LEMON)):
        p.ball(u, 0, z + w, 0.1, color, 1.5)


def dresser(p):
    """A tall cupboard of plates, against the left wall."""
    p.shadow(2.2, 0.8)
    p.box(0, 0, 0, 2.2, 0.7, 1, BOTTLE)
    face = p.front(0.35)
    for u in (-0.55, 0.55):
        face.inset(panel(u, 0.15, 0.9, 0.7, 0.04), BOTTLE)
        p.ball(u * 0.2, 0.38, 0.6, 0.04, GOLD, 1)
    p.box(0, -0.12, 1, 2.05, 0.3, 1.7, dark(BOTTLE, 0.1))
    back = p.front(0.04)
    for z in (1.15, 1.7, 2.25):
        back.fill(panel(0, z - 0.04, 1.95, 0.05), light(BOTTLE, 0.3))
        for index, u in enumerate(spread(-0.7, 0.7, 5)):
            back.solid(oval(u, z + 0.2, 0.16), WHITE, edge=1.2)
            back.stroke(oval(u, z + 0.2, 0.1), [BLUE, ROSE][index % 2], 2.5)
    p.slab(arch(0, 2.7, 2.3, 0.45, 0.25), 0.05, 0.3, BOTTLE)


def mirror(p):
    p.slab(oval(0, 2.1, 0.62, 0.78), 0.06, 0.06, GOLD)
    wall = p.front(0.06)
    wall.solid(oval(0, 2.1, 0.5, 0.66), '#cfe6ee', '#8eb7c8')
    wall.fill(poly((-0.3, 1.8), (-0.05, 2.6), (0.1, 2.6), (-0.15, 1.8)), WHITE, 0.4)
    wall.solid(star(0, 2.86, 0.14, 5), GOLD)


def still_life(p, subject):
    p.slab(panel(0, 1.9, 1.1, 0.9, 0.04), 0.07, 0.07, WALNUT if subject == 'fish' else GOLD)
    wall = p.front(0.07)
    wall.solid(panel(0, 2, 0.9, 0.7), {'fruit': '#3d2b3d', 'fish': '#9fc8d8', 'flowers': '#f3e3c6'}[subject])
    if subject == 'fruit':
        wall.fill(arch(0, 2.05, 0.6, 0.14, 0.12), STEEL)
        for u, z, color in ((-0.14, 2.25, RED), (0.12, 2.24, LEMON), (0, 2.36, PLUM), (0.25, 2.2, LEAF)):
            wall.solid(oval(u, z, 0.1), color, edge=1)
    elif subject == 'fish':
        wall.fill(panel(0, 2.05, 0.8, 0.12), WHITE)
        wall.solid(path('M-.3 2.3 Q0 2.5 .2 2.3 Q0 2.1 -.3 2.3 Z'), '#ff9f6b', edge=1.5)
        wall.fill(poly((0.2, 2.3), (0.34, 2.4), (0.34, 2.2)), '#ff9f6b')
        wall.fill(cloud(0.1, 2.55, 0.12, 0.05, 4), WHITE)
    else:
        wall.solid(panel(0, 2.05, 0.2, 0.26, 0.05), BLUE, edge=1)
        blossoms(p, 0, 0.1, 2.45, 0.28, 0.2, [ROSE, RED, WHITE], 7)


def banquette(p, style):
    """A long bench seat against a wall, facing +v when flipped to the left wall."""
    length = 3.6
    p.shadow(length, 1)
    if style == 'rattan':
        p.box(0, 0, 0, length, 0.85, 0.42, PINE, 0.1)
        for u in spread(-1.7, 1.7, 18):
            p.front(0.43).stroke(line((u - 0.06, 0.05), (u + 0.06, 0.38)), dark(PINE, 0.3), 1.5)
        p.slab(panel(0, 0.42, length, 0.8, 0.2), -0.32, 0.14, PINE)
        for u in spread(-1.5, 1.5, 12):
            p.front(-0.32).stroke(line((u, 0.5), (u, 1.12)), dark(PINE, 0.25), 1.5)
        p.cushion(0, 0.06, 0.42, length - 0.1, 0.72, 0.14, BOTTLE)
        return
    color = WINE if style == 'tufted' else '#d9a24a'
    p.box(0, 0, 0, length, 0.85, 0.3, WALNUT if style == 'tufted' else BLACK)
    p.cushion(0, -0.3, 0.3, length, 0.3, 1.1, color, 0.12)
    back = p.front(-0.15)
    if style == 'tufted':
        for row, z in enumerate((0.65, 0.9, 1.15)):
            for u in spread(-1.5 + row % 2 * 0.2, 1.5 - (1 - row % 2) * 0.2, 8):
                back.fill(oval(u, z, 0.035), dark(color, 0.4))
    else:
        for u in spread(-1.6, 1.6, 9):
            back.stroke(line((u, 0.5), (u, 1.3)), dark(color, 0.3), 2)
    p.cushion(0, 0.12, 0.3, length - 0.05, 0.6, 0.16, color, 0.1)


def cushions(p, style):
    colors = {'tufted': (GOLD, CREAM), 'channel': (BOTTLE, ROSE), 'rattan': (ROSE, LEMON)}[style]
    for index, u in enumerate((-1.2, -0.4, 0.5, 1.3)):
        color = colors[index % 2]
        p.flat(u, -0.1, 0.5).solid(rect(-0.22, 0, 0.44, 0.42, 0.12), color, dark(color, 0.2), 2)
        if style == 'tufted':
            p.flat(u, -0.1, 0.5).fill(oval(0, 0.21, 0.04), dark(color, 0.4))
        else:
            p.flat(u, -0.1, 0.5).stroke(line((-0.22, 0.21), (0.22, 0.21)), WHITE, 2)


def lectern(p):
    p.shadow(0.9, 0.7)
    p.box(0, 0, 0, 0.9, 0.6, 0.08, WALNUT)
    p.box(0, 0, 0.08, 0.6, 0.45, 1, OAK, top=WALNUT)
    p.front(0.23).inset(panel(0, 0.25, 0.4, 0.6, 0.04), OAK)
    p.box(0, 0.05, 1.08, 0.85, 0.6, 0.08, WALNUT)
    p.floor(1.16).solid(rect(-0.32, -0.18, 0.62, 0.38, 0.03), WINE, edge=1.5)
    p.floor(1.17).fill(rect(-0.02, -0.17, 0.04, 0.36), GOLD)
    p.ball(0.3, 0.2, 1.22, 0.07, GOLD, 1.5)


def menu_board(p):
    p.slab(panel(0, 1.2, 1.2, 1.3, 0.05), 0.06, 0.06, OAK)
    wall = p.front(0.06)
    wall.solid(panel(0, 1.3, 1, 1.1), '#2f3e39', '#24302c')
    wall.stroke(cloud(0, 2.15, 0.16, 0.1, 5), WHITE, 2)
    for z, width, color in ((1.95, 0.7, WHITE), (1.8, 0.5, WHITE), (1.62, 0.7, PINK), (1.47, 0.45, WHITE)):
        wall.stroke(line((-width / 2, z), (width / 2 - 0.15, z)), color, 3)
        wall.stroke(line((width / 2 - 0.08, z), (width / 2, z)), LEMON, 3)


def trolley(p):
    p.shadow(1.3, 0.7)
    for z in (0.3, 0.85):
        p.box(0, 0, z, 1.2, 0.6, 0.05, GOLD, 0.08, top=light(GOLD, 0.4))
    for u, v in ((-0.55, -0.25), (0.55, -0.25), (-0.55, 0.25), (0.55, 0.25)):
        p.rod((u, v, 0.1), (u, v, 0.9), GOLD, 4)
        p.drum(u, v, 0, 0.07, 0.1, IRON, edge=1.5)
    p.rod((0.6, -0.25, 0.9), (0.8, -0.25, 1.05), GOLD, 4)
    p.rod((0.8, -0.25, 1.05), (0.8, 0.25, 1.05), GOLD, 4)
    for u in (-0.3, 0.3):
        p.drum(u, 0, 0.35, 0.2, 0.06, WHITE, edge=1.5)


def tea_set(p):
    teapot(p, -0.25, 0, 0.9)
    for u, v in ((0.2, -0.12), (0.42, 0.08)):
        cup(p, u, v, 0.9)
    cake(p, 0, 0, 0.4, ROSE, 0.18)


def cake_stand(p):
    p.shadow(1.4)
    p.lathe(0, 0, [(0, 0.3), (0.08, 0.06), (0.66, 0.06)], WALNUT)
    p.lathe(0, 0, [(0.35, 0.72), (0.66, 0.7), (TOP, 0.68)], WHITE, WHITE)
    p.lathe(0, 0, [(0.4, 0.73), (0.44, 0.73)], ROSE, ROSE, 1.5)
    p.lathe(0, 0, [(TOP, 0.04), (TOP + 0.9, 0.03)], GOLD, edge=1.5)
    for z, r, color in ((TOP + 0.05, 0.5, ROSE), (TOP + 0.4, 0.36, LEMON), (TOP + 0.72, 0.24, MINT)):
        p.drum(0, 0, z, r, 0.02, WHITE, edge=1.5)
        for a, b in around(5, r * 0.6, 0.3):
            p.ball(a, b, z + 0.1, 0.07, color, 1)


def wine_rack(p):
    p.slab(panel(0, 0.9, 1.5, 1.7, 0.04), 0.3, 0.3, WALNUT)
    face = p.front(0.3)
    for z in spread(1.05, 2.35, 5):
        for index, u in enumerate(spread(-0.55, 0.55, 5)):
            face.solid(oval(u, z, 0.1), [BOTTLE, WINE, '#e8d9a8'][(index + int(z * 10)) % 3], edge=1.2)
            face.fill(oval(u, z, 0.035), GOLD)


def birdcage(p):
    p.shadow(0.6)
    p.lathe(0, 0, [(0, 0.25), (0.06, 0.04), (1.1, 0.04)], GOLD, edge=1.5)
    plane = p.flat(0, 0, 1.1)
    plane.fill(arch(0, 0.05, 0.6, 0.6, 0.3), '#fff9e6', 0.5)
    for x in spread(-0.28, 0.28, 7):
        top = 0.05 + max(0, 1 - (x / 0.3) ** 2) ** 0.5 * 0.6
        plane.stroke(line((x, 0.05), (x, top)), GOLD, 1.5)
    plane.stroke(arch(0, 0.05, 0.6, 0.6, 0.3), GOLD, 2.5)
    plane.solid(oval(0, 0.05, 0.32, 0.05), GOLD, edge=1.5)
    plane.rod(line((-0.15, 0.25), (0.15, 0.25)), WALNUT, 2)
    plane.solid(oval(0, 0.34, 0.08, 0.07), LEMON, edge=1.5)
    plane.fill(poly((0.07, 0.35), (0.12, 0.34), (0.07, 0.32)), ORANGE)


def folding_screen(p):
    p.shadow(2, 0.6)
    for index, u in enumerate((-0.62, 0, 0.62)):
        v = 0.1 if index == 1 else -0.1
        face = p.front(v)
        face.solid(panel(u, 0.08, 0.6, 1.9, 0.04), WINE, dark(WINE, 0.2), 2.5)
        face.fill(panel(u, 0.2, 0.48, 1.65), '#f3e3c6')
        face.stroke(path(f'M{u - .2} .5 Q{u} {.9 + index * .2} {u + .2} 1.5'), dark(BOTTLE), 2.5)
        face.fill(leaf(u - 0.05, 0.9 + index * 0.2, 0.14, 0.05, 0.5), BOTTLE)
        face.solid(oval(u + 0.06, 1.5 - index * 0.2, 0.08), ROSE, edge=1)
        if index == 1:
            face.fill(path(f'M{u - .15} 1.6 Q{u} 1.7 {u + .2} 1.6 Q{u} 1.65 {u - .15} 1.6 Z'), INK, 0.7)


def ice_bucket(p):
    p.shadow(0.5)
    p.lathe(0, 0, [(0, 0.22), (0.05, 0.03), (0.7, 0.03)], GOLD, edge=1.5)
    p.lathe(0, 0, [(0.7, 0.16), (1, 0.22), (1.02, 0.24)], STEEL, edge=1.5)
    p.flat(0.05, 0, 1).rod(line((0, 0), (0.08, 0.32)), BOTTLE, 5)
    p.flat(0.05, 0, 1).fill(panel(0.08, 0.3, 0.05, 0.08), GOLD)
    p.flat(0, 0, 1).stroke(cloud(-0.1, 0.02, 0.08, 0.04, 4), WHITE, 2)


def umbrella_stand(p):
    p.lathe(0, 0, [(0, 0.2), (0.6, 0.22), (0.66, 0.25)], BOTTLE, dark(BOTTLE, 0.4))
    plane = p.flat(0, 0, 0.6)
    for dx, color in ((-0.1, RED), (0.08, NAVY)):
        plane.rod(line((dx, 0), (dx * 2, 0.7)), color, 6)
        plane.rod(path(f'M{dx * 2} .7 Q{dx * 2} .85 {dx * 2 + .12} .85'), WALNUT, 3)


def ivy_basket(p):
    plane = p.front(0.25)
    plane.rod(line((0, 3.3), (0, 2.85)), IRON, 2)
    p.lathe(0, 0.25, [(2.45, 0.12), (2.7, 0.28), (2.75, 0.3)], PINE, edge=1.5)
    p.foliage(0, 0.25, 2.8, 0.36, 0.16, LEAF, 1.5, 7)
    for dx in (-0.25, 0.05, 0.3):
        plane.stroke(path(f'M{dx} 2.6 Q{dx + .05} 2.2 {dx - .05} 1.9'), FOREST, 2.5)
        for z in (2.4, 2.1):
            plane.fill(leaf(dx + 0.02, z, 0.1, 0.06, 0.5), LEAF)


def garland(p):
    wall = p.front(0.05)
    for u in (-0.75, 0.75):
        wall.rod(path(f'M{u - .75} 3.3 Q{u} 2.85 {u + .75} 3.3'), FOREST, 9)
        for x in spread(u - 0.6, u + 0.6, 5):
            depth = 3.3 - 0.45 * (1 - ((x - u) / 0.75) ** 2)
            wall.fill(leaf(x, depth, 0.12, 0.05, 0.5), LEAF)
        wall.solid(cloud(u, 3.08, 0.1, 0.09, 5), ROSE, edge=1.5)
    for u in (-1.5, 0, 1.5):
        wall.solid(cloud(u, 3.32, 0.09, 0.09, 5), RED, edge=1.5)


def gong(p):
    p.shadow(1.2, 0.5)
    for u in (-0.6, 0.6):
        p.rod((u, 0, 0), (u, 0, 1.8), WALNUT, 8)
    p.rod((-0.7, 0, 1.8), (0.7, 0, 1.8), WALNUT, 9)
    plane = p.front(0)
    plane.stroke(line((-0.2, 1.8), (-0.2, 1.5)) + line((0.2, 1.8), (0.2, 1.5)), IRON, 2)
    plane.solid(oval(0, 1.05, 0.45), GOLD, dark(GOLD, 0.3), 2.5)
    plane.stroke(oval(0, 1.05, 0.3), light(GOLD, 0.4), 2)
    plane.solid(oval(0, 1.05, 0.1), dark(GOLD, 0.2), edge=1.5)
    p.rod((0.75, 0.2, 0.4), (0.9, 0.25, 0.9), WALNUT, 4)
    p.ball(0.9, 0.25, 0.95, 0.08, RED, 1.5)


def bread_basket(p):
    p.lathe(0, 0, [(TOP, 0.12), (TOP + 0.1, 0.2)], PINE, dark(PINE, 0.2), 1.5)
    for u, v in ((-0.06, 0), (0.07, 0.02), (0, -0.05)):
        p.ball(u, v, TOP + 0.14, 0.08, '#e0a45c', 1)


def carafe(p):
    p.lathe(0, 0, [(TOP, 0.08), (TOP + 0.16, 0.1), (TOP + 0.26, 0.04), (TOP + 0.34, 0.05)], SKY, WHITE, 1.5)
    p.flat(0, 0, TOP).fill(panel(0, 0.03, 0.14, 0.08), '#e8f6ff', 0.8)


def flower_arch(p):
    """An arch of flowers around a doorway, on the wall."""
    wall = p.front(0.2)
    wall.rod(arch(0, 0, 2.6, 3.4, 0.9), FOREST, 12)
    for index, angle in enumerate(spread(0.15, math.pi - 0.15, 11)):
        x, z = math.cos(angle) * 1.3, 2.5 + math.sin(angle) * 0.85
        wall.solid(cloud(x, z, 0.17, 0.15, 5), [ROSE, WHITE, LEMON, PINK][index % 4], edge=1.5)
    for z in (0.4, 0.9, 1.4, 1.9):
        for side in (-1.3, 1.3):
            wall.solid(cloud(side, z, 0.13, 0.11, 5), [WHITE, ROSE][int(z * 2) % 2], edge=1.5)
            wall.fill(leaf(side, z - 0.2, side * 0.08, 0.05, 0.5), LEAF)


def doormat(p):
    p.floor().solid(rect(-0.7, -0.45, 1.4, 0.9, 0.08), '#b57a45', dark('#b57a45', 0.2), 2)
    p.floor().stroke(rect(-0.55, -0.3, 1.1, 0.6, 0.05), WINE, 3)
    p.floor().fill(star(0, 0, 0.18, 6, 0.5), CREAM)


def hatch(p):
    """A serving hatch through to the kitchen, with a bell on its sill."""
    p.slab(panel(0, 0.95, 1.6, 1.5, 0.05), 0.08, 0.08, CREAM)
    wall = p.front(0.08)
    wall.solid(panel(0, 1.05, 1.36, 1.2), '#f6c985', '#e99c5b')
    wall.fill(cloud(0.2, 1.9, 0.25, 0.1, 5), WHITE, 0.7)
    wall.stroke(line((0, 1.05), (0, 2.25)), CREAM, 5)
    p.box(0, 0.2, 0.92, 1.8, 0.4, 0.08, CREAM)
    p.lathe(0.5, 0.25, [(1, 0.1), (1.04, 0.09), (1.14, 0.06), (1.16, 0.02)], GOLD, edge=1.5)


def lantern(p):
    p.shadow(0.5)
    p.box(0, 0, 0, 0.4, 0.4, 0.06, IRON)
    for u, v in ((-0.17, -0.17), (0.17, -0.17), (-0.17, 0.17), (0.17, 0.17)):
        p.rod((u, v, 0.06), (u, v, 0.6), IRON, 3)
    p.flat(0, 0, 0.1).glow(oval(0, 0.25, 0.35), LEMON, 0.7)
    candle(p, 0, 0, 0.06)
    p.lathe(0, 0, [(0.6, 0.25), (0.75, 0.04), (0.82, 0.06)], IRON, edge=1.5)


def champagne_tower(p):
    p.shadow(1)
    p.lathe(0, 0, [(0, 0.3), (0.08, 0.06), (0.7, 0.06)], GOLD)
    p.lathe(0, 0, [(0.66, 0.5), (0.76, 0.5)], WHITE, WHITE, 1.5)
    plane = p.flat(0, 0, 0.76)
    for row, count in enumerate((4, 3, 2, 1)):
        for x in spread(-0.12 * (count - 1), 0.12 * (count - 1), count) if count > 1 else [0]:
            z = row * 0.2
            plane.solid(poly((x - 0.1, z + 0.2), (x + 0.1, z + 0.2), (x + 0.02, z + 0.08), (x - 0.02, z + 0.08)),
                        '#ffe9a6', '#f7c64a', 1.2)
            plane.stroke(line((x, z + 0.08), (x, z)), WHITE, 1.5)


def high_chair(p):
    p.shadow(0.6)
    for u, v in ((-0.25, -0.25), (0.25, -0.25), (-0.25, 0.25), (0.25, 0.25)):
        p.rod((u, v, 0), (u * 0.6, v * 0.6, 1), PINE, 5)
    p.box(0, 0, 1, 0.45, 0.45, 0.06, PINE)
    p.slab(arch(0, 1.05, 0.45, 0.5, 0.18), -0.2, 0.06, PINE)
    p.box(0, 0.2, 1.25, 0.55, 0.2, 0.05, MINT, 0.08)
    p.front(-0.14).fill(star(0, 1.35, 0.1, 5), ROSE)


def feast(p):
    """The opening night's spread on a long table."""
    z = TOP
    p.drum(0, 0, z, 0.42, 0.03, WHITE, edge=1.5)
    p.ball(0, 0, z + 0.14, 0.22, '#c9763a', 2)
    p.flat(0, 0, z).stroke(path('M-.14 .22 Q0 .3 .14 .22 M-.12 .12 Q0 .2 .12 .12'), dark('#c9763a', 0.3), 2)
    p.flat(0, 0, z).rod(line((0.17, 0.22), (0.26, 0.34)), WHITE, 3)
    for u, color in ((-0.8, LEAF), (0.8, ORANGE)):
        p.drum(u, 0.1, z, 0.24, 0.02, WHITE, edge=1.5)
        for a, b in around(4, 0.1):
            p.ball(u + a, 0.1 + b, z + 0.08, 0.06, color, 1)
    cake(p, 0.45, -0.25, z, '#f0c98a', 0.16)
    bottle(p, -0.5, -0.25, z, BOTTLE)


def dining_runner(p):
    p.resolution = 0.6
    floor = p.floor()
    floor.solid(rect(-1.5, -0.75, 3.04, 1.5), BOTTLE, dark(BOTTLE, 0.1))
    floor.fill(rect(-1.52, -0.6, 3.08, 0.08), GOLD)
    floor.fill(rect(-1.52, 0.52, 3.08, 0.08), GOLD)
    for u in (-0.75, 0.75):
        floor.fill(moved(star(u, 0, 0.36, 4, 0.45), sx=1), light(BOTTLE, 0.25))
        floor.fill(oval(u, 0, 0.08), GOLD)


def ladder_and_pots(p):
    """The painters' things, while the plaster dries."""
    p.shadow(1.1, 0.6)
    p.lathe(0, 0, [(0, 0.2), (0.32, 0.22)], STEEL, '#f2e6c8', 2)
    p.flat(0, 0, 0.32).stroke(path('M-.2 0 Q0 .35 .2 0'), IRON, 2)
    p.lathe(0.45, 0.1, [(0, 0.16), (0.26, 0.17)], WHITE, ROSE, 2)


# The room, placed from its back corner.

old, new = Atlas('r3_old', worn=True), Atlas('r3_new')
# Floors, walls and what hangs on them, which are drawn before the furniture: a page of their own keeps the
# furniture's sprites together.
wall = Atlas('r3_new_walls')
room = Area('R3', 11, -8)
ON_TABLE = 0.5  # Sorts what stands on a table in front of the table.

room.add('shell', shell(common, WIDTH, DEPTH))
web = common(cobweb)
room.add('cobwebs', [on_right(web, u, nearer=20) for u in (0.1, 9.1, 18.1)], on_left(web, 0.1, nearer=20),
         on_left(web, 9.6, nearer=20))
room.add('crates', Piece(old(crates), 22, 2), Piece(old(crates), 2.8, 3.2, flip=True))
room.add('cartons', Piece(old(cartons), 2, 13), Piece(old(cartons), 16, 13.4, flip=True))
room.add('dust_sheet', Piece(old(dust_sheet), 13, 8.6), Piece(old(dust_sheet), 20.5, 8.2, flip=True))
room.add('rubble', Piece(old(rubble), 15, 13), Piece(old(rubble), 9, 1.2))
room.add('broken_chair', Piece(old(broken_chair), 10, 12.6), Piece(old(broken_chair), 21.5, 11.5, flip=True))
room.add('puddle', Piece(old(puddle), 21, 6.5, layer='rug'), Piece(old(puddle), 8.5, 8.5, layer='rug'))
room.add('dead_plant', Piece(old(plant, 'dead'), 1, 1), Piece(old(plant, 'dead'), 23.2, 1))
room.add('floor_hole', Piece(old(floor_hole), 3.5, 7.5, layer='floor', nearer=UNDERNEATH / 2 - 2),
         Piece(old(floor_hole), 16.5, 10, layer='floor', nearer=UNDERNEATH / 2 - 2))
OLD_CHAIRS = ((0, -1.2, False), (-1.2, 0, True))
room.add('tables_old', *[[Piece(old(old_table), u, v)]
                        + [Piece(old(dining_chair, 'long', 'front'), u + du, v + dv, flip=flip)
                           for du, dv, flip in OLD_CHAIRS] for u, v in ((5, 4), (11, 4), (17, 4.5), (7, 10.5),
                                                                         (19, 11))])
DIRT = ((2, 5), (6.5, 2), (5.5, 8), (9, 5.3), (12, 10.8), (14.5, 3), (18, 7.5), (20, 12.5), (22.5, 4),
        (3, 11), (11, 7))
room.add('dust', [Piece(common(dirt, i % 3), u, v, layer='rug', flip=i % 2 == 1) for i, (u, v) in enumerate(DIRT)],
         [Piece(common(puff), u, v, layer='overhead', motion='billow', name='sweep') for u, v in DIRT])
room.add('broom', Piece(common(broom), 0, 0))

room.add('windows_old', [on_right(old(window_boarded), u) for u in WINDOWS])
room.add('windows', [on_right(wall(window), u) for u in WINDOWS])
room.add('sunbeams', [on_right(wall(sunbeam), u, 'rug', nearer=20) for u in WINDOWS])
room.add('door_old', on_left(old(door_boarded), DOOR))
room.add('door', on_left(wall(door, BOTTLE), DOOR))

CRACKS = ((on_right, 7.5), (on_right, 13.5), (on_right, 19.5), (on_left, 3.6), (on_left, 12))
room.add('cracks', [hang(old(wall_damage, i % 2), along, 'wall', nearer=UNDERNEATH / 2)
                    for i, (hang, along) in enumerate(CRACKS)])
room.add('plaster', Piece(new(ladder_and_pots), 12, 1.4), Piece(common(ladder), 18.6, 1.1),
         [hang(old(plaster, worn=False), along, 'wall', nearer=UNDERNEATH / 2) for hang, along in CRACKS])
room.add('plasterers', [hang(common(puff), along + offset, 'overhead', z=z, motion='billow')
                        for hang, along in CRACKS for offset, z in ((-0.3, 1.4), (0.3, 1.9))])

SCONCES = ((on_right, 12.2), (on_right, 14.8), (on_right, 18.2), (on_right, 20.8), (on_left, 5.4), (on_left, 9.6))
room.add('sconces_old', [hang(old(sconce), along) for hang, along in SCONCES])
room.add('sconces', *[lit(hang(wall(sconce), along), common, 2.6) for hang, along in SCONCES])

room.add('walls_old', walls(old(wall_shabby, '#d9a0a0'), WIDTH, DEPTH, nearer=UNDERNEATH))
PAPERS = (('damask', wall_damask, WINE), ('trellis', wall_trellis, SAGE), ('deco', wall_deco, BOTTLE))
room.styles('walls', PAPERS, lambda s: [walls(wall(s[1], s[2]), WIDTH, DEPTH)],
            swatch_of=lambda s: wall(swatch(s[1]), s[2]))
# Below the wall tops, which it meets only at the joints: it comes after all of them, not tile by tile between them,
# so that the two pages take a draw call each.
room.styles('frieze', PAPERS, lambda s: [piece.but(layer='mural', nearer=1 + WIDTH / 2, tint='')
                                         for piece in walls(wall(frieze, s[0]), WIDTH, DEPTH)], tappable=False)
room.add('floor_old', tiles(old(floor_parquet, OAK), WIDTH, DEPTH, nearer=UNDERNEATH))
FLOORS = ((floor_parquet, '#d99a55'), (floor_checks, CREAM, BOTTLE), (floor_mosaic, '#f3e6cf', WINE))
room.styles('floor', FLOORS, lambda s: [tiles(wall(*s), WIDTH, DEPTH)],
            swatch_of=lambda s: wall(swatch(s[0]), *s[1:]))
room.styles('curtains', (('swag', WINE), ('plain', ROSE), ('blind', GOLD)),
            lambda s: [on_right(wall(curtains, *s), u, nearer=1) for u in WINDOWS])
LIGHTS = ((5.5, 7.6), (12, 7.6), (18.5, 7.6))
room.styles('chandeliers', ('crystal', 'brass', 'lantern'),
            lambda s: [Piece(new(chandelier, s), u, v, layer='overhead', scale=1.2,
                             motion='sway' if s == 'lantern' else '') for u, v in LIGHTS],
            swatch_of=lambda s: new(chandelier, s, False))
room.add('runner', [Piece(wall(dining_runner), u, 7.5, layer='rug') for u in range(2, 21, 3)])


def chairs_of(style):
    if style == 'long':
        places = [(du, -1.05, False, 'front') for du in (-0.6, 0.6)] + [(du, 1.05, False, 'back') for du in (-0.6, 0.6)]
        places += [(-1.7, 0, True, 'front'), (1.7, 0, True, 'back')]
    else:
        reach = 1.15 if style == 'round' else 1.2
        places = [(0, -reach, False, 'front'), (0, reach, False, 'back'), (-reach, 0, True, 'front'),
                  (reach, 0, True, 'back')]
    return [Piece(new(dining_chair, style, view), u + du, v + dv, flip=flip)
            for u, v in TABLES for du, dv, flip, view in places]


room.styles('tables', TABLE_STYLES, lambda s: [Piece(new(banquet_table, s), u, v) for u, v in TABLES])
room.styles('chairs', TABLE_STYLES, chairs_of, tappable=False)


def on_tables(picture, du=0, dv=0):
    return [Piece(picture, u + du, v + dv, nearer=ON_TABLE) for u, v in TABLES]


room.add('settings', on_tables(new(place_settings)))
room.add('vases', on_tables(new(vase), -0.12, -0.12))
room.add('candelabra', on_tables(new(candelabra), 0.16, 0.16))
room.add('bread', on_tables(new(bread_basket), 0.3, -0.28))
room.add('carafes', on_tables(new(carafe), -0.28, 0.3))
room.add('napkins', on_tables(new(napkins)))
room.add('cruets', on_tables(new(cruets), 0.3, 0.05))
room.styles('sideboard', ('walnut', 'painted', 'mirrored'), lambda s: [Piece(new(sideboard, s), *SIDEBOARD)])
room.add('serving_dishes', Piece(new(serving_dishes), *SIDEBOARD, nearer=0.1))
room.add('dresser', Piece(new(dresser), DRESSER, 0.5))
room.add('clock', Piece(new(tall_clock), 2, 0.45))
room.add('mirror', on_right(wall(mirror), 13.5, nearer=0.2))
room.add('hatch', on_right(wall(hatch), 19.5))
room.add('fruit', Piece(new(fruit_bowl), DRESSER + 0.6, 0.78, nearer=0.1),
         Piece(new(fruit_bowl), 19.9, 0.3, -0.05, nearer=0.3))
room.styles('banquette', BENCH_STYLES, lambda s: [Piece(new(banquette, s), 0.55, BANQUETTE, flip=True)])
room.styles('cushions', BENCH_STYLES, lambda s: [Piece(new(cushions, s), 0.6, BANQUETTE, flip=True, nearer=0.3)],
            tappable=False)
room.add('paintings', on_left(wall(still_life, 'fruit'), 10.9, nearer=2), on_left(wall(still_life, 'flowers'), 13.7,
                                                                                   nearer=2),
         on_right(wall(still_life, 'fish'), 1.2, z=0.3, nearer=2))
room.add('coat_stand', Piece(new(coat_stand), 0.8, 5.1))
room.add('lectern', Piece(new(lectern), 2.1, 5.9, flip=True))
room.add('menu_board', on_left(wall(menu_board), 4.2))
room.styles('plants', ('lemon', 'palm', 'fern'),
            lambda s: [Piece(new(plant, s), u, v, motion='sway') for u, v in ((0.9, 0.9), (23.2, 1), (23.2, 14.2))])
room.add('trolley', Piece(new(trolley), 20.6, 13.8))
room.add('tea_set', Piece(new(tea_set), 20.6, 13.8, nearer=0.5))
room.add('desserts', Piece(new(cake_stand), *DESSERTS))
room.add('wine_rack', on_left(wall(wine_rack), 2.2))
room.add('birdcage', Piece(new(birdcage), 21.1, 1.2))
room.add('screen', Piece(new(folding_screen), 23.1, 10.8, flip=True))
room.add('ice_buckets', Piece(new(ice_bucket), 8.3, 6), Piece(new(ice_bucket), 14.8, 6))
room.add('floor_lamps', *[lit(Piece(new(floor_lamp, ROSE), u, v), common, 2.2) for u, v in ((0.8, 14.5),
                                                                                              (23.4, 12.3))])
room.add('umbrella_stand', Piece(new(umbrella_stand), 0.7, 9.6))
room.add('ivy', on_right(wall(ivy_basket), 3.2), on_right(wall(ivy_basket), 9.1), on_left(wall(ivy_basket), 12.3))
room.add('garland', [piece.but(layer='hanging', nearer=3, tint='') for piece in walls(wall(garland), WIDTH, DEPTH)])
room.add('gong', Piece(new(gong), 3, 14.1))
room.add('flower_boxes', [Piece(new(flower_box), u, 14.75, scale=0.8) for u in (6, 12.5, 19)])
room.add('telephone', Piece(new(telephone), 2.15, 5.9, 1.16, nearer=0.3, flip=True, scale=0.6))
room.add('flower_arch', on_left(wall(flower_arch), DOOR, nearer=1))
room.add('doormat', Piece(wall(doormat), 0.9, DOOR, layer='rug', flip=True))
room.add('lanterns', [on_right(new(lantern), u, 'standing', z=1.16, nearer=3, scale=0.8) for u in WINDOWS])
room.add('champagne', Piece(new(champagne_tower), 22.4, 5))
room.add('high_chair', Piece(new(high_chair), 7.6, 12))
room.add('feast', Piece(new(feast), 19.5, 0.45, 0.2, nearer=0.5), Piece(new(balloons), 1.2, 5.9, motion='sway'),
         Piece(new(balloons), 1.2, 9.1, motion='sway'))

room.together('old_look', 'shell', 'floor_old', 'floor_hole', 'walls_old', 'cracks', 'windows_old', 'door_old',
              'sconces_old', 'tables_old', 'crates', 'cartons', 'dust_sheet', 'rubble', 'broken_chair', 'puddle',
              'dead_plant', 'dust', 'cobwebs')
