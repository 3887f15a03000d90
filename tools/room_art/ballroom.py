"""Room 7: the ballroom, with its stage, its grand piano and its chandeliers."""
from clutter import *
from furniture import chair
from surfaces import _cells, _tile
from grounds import common
from openings import door, planks, window_boarded
from pastimes import piano, stage, stage_curtain

SIZE = 15
WINDOWS = (4.5, 10.5)
DOORWAY = 7.5
STAGE = (2.6, 2.6)
STAGE_TOP = 0.45
PIANO = (7.6, 1.9)
GILT = '#e9b444'


def _prism(p, shape, z, h, color, top=None):
    """A flat shape on the floor raised into a solid."""
    low, high = mapped(shape, p.floor(z).convert), mapped(shape, p.floor(z + h).convert)
    p.paint(hull(low, high), p.gradient('down', [(0, dark(color, 0.05)), (1, dark(color, 0.3))]))
    top = top or light(color, 0.15)
    p.paint(high, p.gradient('down', [(0, light(top, 0.14)), (1, top)]), 1.5, p.tone(light(top, 0.4)))
    p.paint(hull(low, high), 'none', OUTLINE)


# Floors and walls.

def floor_marble(p, color):
    floor = _tile(p, color)
    for i, j, u, v, size in _cells(2):
        tone = color if (i + j) % 2 else dark(color, 0.55)
        floor.fill(rect(u + 0.02, v + 0.02, size - 0.04, size - 0.04), tone)
        floor.stroke(path(f'M{u + .2} {v + .3} Q{u + .7} {v + .5} {u + .9} {v + 1.2} {u + 1.1} {v + 1.35}'),
                     light(tone, 0.35), 2, 0.7)
    floor.fill(star(0, 0, 0.3, 4, 0.35), GILT, 0.9)


def floor_inlay(p, color):
    """Oak boards with a compass rose where four tiles meet."""
    floor = _tile(p, dark(color, 0.2))
    for row in range(12):
        v = -1.5 + row * 0.25
        floor.fill(rect(-1.52, v + 0.01, 3.04, 0.23), mix(color, WALNUT, (row % 3) * 0.08))
    for corner_u in (-1.5, 1.5):
        for corner_v in (-1.5, 1.5):
            floor.fill(oval(corner_u, corner_v, 0.7), dark(color, 0.35))
            floor.fill(star(corner_u, corner_v, 0.62, 8, 0.4), light(color, 0.35))
            floor.fill(star(corner_u, corner_v, 0.4, 4, 0.3), WALNUT)


def _ballroom_wall(p, color):
    p.resolution = 0.7
    wall = p.front()
    wall.shade(panel(0, 0, TILE + 2 * BLEED, WALL), light(color, 0.12), dark(color, 0.05))
    return wall


def _dado(wall, color):
    wall.fill(panel(0, 0, TILE + 2 * BLEED, 1), color)
    for u in spread(-1.1, 1.1, 3):
        wall.inset(panel(u, 0.22, 0.7, 0.58, 0.04), color)
    wall.fill(panel(0, 0.98, TILE + 2 * BLEED, 0.08), GILT)
    wall.fill(panel(0, WALL - 0.22, TILE + 2 * BLEED, 0.22), light(color, 0.2))
    wall.fill(panel(0, WALL - 0.25, TILE + 2 * BLEED, 0.05), GILT)


def wall_damask(p, color):
    wall = _ballroom_wall(p, color)
    for row, z in enumerate(spread(1.45, 3.05, 4)):
        for u in spread(-1.25, 1.25, 4):
            u += (row % 2) * 0.42 - 0.21
            wall.fill(poly((u, z + 0.24), (u + 0.15, z), (u, z - 0.24), (u - 0.15, z)), light(color, 0.3), 0.8)
            for side in (-1, 1):
                wall.stroke(path(f'M{u} {z - .1} Q{u + side * .22} {z - .05} {u + side * .16} {z + .16}'),
                            light(color, 0.3), 2)
    _dado(wall, '#f2e6d0')


def wall_pilasters(p, color):
    wall = _ballroom_wall(p, color)
    for u in (-0.75, 0.75):
        wall.inset(arch(u, 1.25, 1.05, 2.05, 0.45), color)
        wall.fill(arch(u, 1.35, 0.85, 1.85, 0.38), light(color, 0.18))
    for u in (-1.5, 0, 1.5):
        wall.fill(panel(u, 1, 0.22, WALL - 1.2), '#fbf3e3')
        wall.fill(panel(u, WALL - 0.45, 0.32, 0.2), GILT)
        wall.stroke(line((u - 0.05, 1.1), (u - 0.05, WALL - 0.5)), dark('#fbf3e3', 0.15), 1.5)
        wall.stroke(line((u + 0.05, 1.1), (u + 0.05, WALL - 0.5)), dark('#fbf3e3', 0.15), 1.5)
    _dado(wall, '#e8dcc6')


def wall_silk(p, color):
    wall = _ballroom_wall(p, color)
    for u in spread(-1.4, 1.4, 15):
        wall.stroke(line((u, 1.05), (u, WALL - 0.3)), light(color, 0.12), 3)
    for u in (-1, 0, 1):
        wall.stroke(moved(arch(u, 0, 1, 0.32, 0.3), 0, WALL - 0.3, sy=-1), GILT, 4)
        wall.fill(oval(u + 0.5, WALL - 0.34, 0.07), GILT)
    _dado(wall, dark(color, 0.35))


def wall_peeling(p, color):
    wall = _ballroom_wall(p, faded(color))
    for u in spread(-1.25, 1.25, 6):
        wall.fill(panel(u, WALL - (drip := p.random.uniform(0.5, 1.6)), 0.36, drip, 0.18), WALNUT, 0.15)
    wall.fill(path('M-.6 2.6 Q-.3 2.2 .1 2.5 .3 2 .7 2.3 .6 2.9 -.2 3 Z'), '#cfc3b0')
    _dado(wall, '#9a8a72')


# Openings.

def tall_window(p, color):
    p.slab(arch(0, 0.35, 1.7, 3, 0.8), 0.06, 0.06, WHITE)
    wall = p.front(0.06)
    wall.solid(arch(0, 0.45, 1.44, 2.8, 0.7), '#79c9f0', '#e6f8ff')
    wall.fill(cloud(-0.2, 2.6, 0.3, 0.12, 6), WHITE)
    wall.fill(poly((-0.65, 0.9), (0.1, 3.1), (-0.2, 3.1), (-0.65, 1.8)), WHITE, 0.3)
    for bar in (line((0, 0.45), (0, 3.2)), line((-0.7, 1.3), (0.7, 1.3)), line((-0.7, 2.1), (0.7, 2.1))):
        wall.stroke(bar, WHITE, 6)
    front = p.front(0.22)
    for side in (-1, 1):
        drape = path('M1.05 3.45 L.55 3.45 Q.62 2.4 .88 1.9 .75 1 .8 .05 L1.1 .05 Z')
        front.solid(moved(drape, sx=side), color, edge=2.5)
        front.stroke(moved(path('M.75 3.4 Q.8 2.6 .98 1.9'), sx=side), dark(color), 2.5)
        front.rod(line((side * 0.86, 1.86), (side * 1.08, 1.9)), GILT, 4)
        front.solid(oval(side * 1.02, 1.7, 0.05, 0.12), GILT, edge=1.5)
    front.solid(moved(arch(0, 0, 2.3, 0.4, 0.36), 0, 3.6, sy=-1), dark(color, 0.15), edge=2.5)
    front.rod(line((-1.2, 3.55), (1.2, 3.55)), GILT, 5)


def tall_window_boarded(p):
    p.slab(arch(0, 0.35, 1.7, 3, 0.8), 0.06, 0.06, SAND)
    wall = p.front(0.06)
    wall.solid(arch(0, 0.45, 1.44, 2.8, 0.7), '#1c2238', '#39466b')
    wall.fill(poly((-0.65, 0.5), (0.3, 0.5), (-0.1, 1), (-0.3, 1.6), (-0.65, 2.4)), SKY, 0.5)
    planks(p, (0.9, 0.15), (1.8, -0.22), (2.6, 0.12))


def double_door(p, color):
    door(p, color)
    p.front(0.12).fill(moved(arch(0, 0, 2.5, 0.35, 0.3), 0, 3.35, sy=-1), GILT)
    p.front(0.12).fill(star(0, 3.3, 0.16), WHITE)


# The stage and the music.

def ballroom_stage(p, worn):
    shape = path('M-2.2 -2.2 L2.2 -2.2 L2.2 1.1 Q2.2 2.2 .4 2.2 L-2.2 2.2 Z')
    p.resolution = 0.8
    _prism(p, shape, 0, STAGE_TOP, '#7a3b2e' if not worn else '#6a4e44', '#d9a066' if not worn else '#a08870')
    for v in spread(-1.8, 1.8, 8):
        p.floor(STAGE_TOP).stroke(line((-2.1, v), (2.1 if v < 1.1 else 2.1 - (v - 1.1) * 1.2, v)),
                                 dark('#d9a066', 0.2), 1.5)
    if worn:
        p.floor(STAGE_TOP).solid(poly((0, 0.2), (1.2, 0.3), (0.9, 0.8), (0.2, 1)), '#1c1420')
        return
    p.floor(STAGE_TOP).stroke(shape, GILT, 4)
    for u, v in ((2.3, -1.5), (2.3, -0.5), (2.3, 0.5), (1.9, 1.7), (1, 2.3), (0, 2.3), (-1, 2.3), (-2, 2.3)):
        p.box(u, v, 0, 0.5, 0.5, 0.18, '#7a3b2e', top='#c7563f')


def proscenium(p, color):
    wall = p.front(0.15)
    for index, u in enumerate(spread(-2, 2, 12)):
        if abs(u) > 1.1:
            wall.solid(panel(u, 0, 0.4, 3.5, 0.1), (color, dark(color, 0.15))[index % 2], dark(color, 0.35), 1.5)
    for side in (-1, 1):
        wall.solid(moved(path('M2.2 3.5 L1.1 3.5 Q1.2 2.2 1.75 1.6 1.5 1 1.45 0 L2.2 0 Z'), sx=side), color,
                   dark(color, 0.3), 2.5)
        wall.rod(line((side * 1.55, 1.6), (side * 1.95, 1.65)), GILT, 5)
        wall.solid(oval(side * 1.9, 1.38, 0.07, 0.18), GILT, edge=1.5)
    for u in spread(-1.6, 1.6, 5):
        swag = moved(arch(u, 0, 0.85, 0.5, 0.4), 0, 3.7, sy=-1)
        wall.solid(swag, dark(color, 0.2))
        wall.stroke(swag, GILT, 3)
    wall.fill(panel(0, 3.6, 4.5, 0.22), GILT)
    wall.fill(star(0, 3.55, 0.2), WHITE)


def grand_piano(p):
    color = '#26222e'
    body = path('M-1 -.6 L.9 -.6 Q1.2 -.6 1.2 -.3 Q1.2 .3 .3 .6 Q-.3 .9 -1 .9 Z')
    p.shadow(2.2, 1.4)
    for u, v in ((-0.85, -0.45), (0.9, -0.4), (-0.8, 0.75)):
        p.rod((u, v, 0.02), (u, v, 0.8), color, 9)
    _prism(p, body, 0.75, 0.32, color, '#3a3446')
    # The lid, raised on its stick.
    p.rod((0.3, 0.3, 1.07), (0.2, 0.2, 1.8), GILT, 3)
    p.paint(mapped(body, lambda u, v: project(u, v, 1.07 + max(0, (0.9 - v)) * 0.0 + (0.9 - v) * 0.65)),
            p.gradient('down', [(0, '#4a4358'), (1, color)]), 2.5, p.tone(INK))
    p.box(-1.15, 0.15, 0.78, 0.3, 1.3, 0.14, color)
    p.floor(0.93).fill(panel(-1.15, 0.15, 0.24, 1.2), WHITE)
    for index, v in enumerate(spread(-0.4, 0.7, 14)):
        p.floor(0.93).stroke(line((-1.27, v), (-1.14 if index % 7 not in (2, 6) else -1.25, v)), INK, 3)
    p.flat(-1.6, 0.15, 0.45).fill(oval(0, 0, 0.1), GILT)
    p.cushion(-1.8, 0.15, 0.42, 0.45, 0.9, 0.14, '#b0303f', 0.1)
    p.legs(0.35, 0.75, 0.42, color, 5, u=-1.8, v=0.15)


def harp(p):
    p.shadow(0.7)
    plane = p.flat()
    plane.solid(path('M-.35 0 L.2 0 L.2 .15 Q.25 1 .4 1.9 Q.1 2.1 -.35 1.95 Q-.5 1 -.35 0 Z'), GILT, edge=2.5)
    plane.fill(path('M-.22 .2 L.08 .2 Q.12 1 .25 1.78 Q.05 1.9 -.25 1.82 Q-.36 1 -.22 .2 Z'), '#fff6d8', 0.5)
    for x in spread(-0.2, 0.05, 6):
        plane.stroke(line((x, 0.2), (x + 0.12, 1.8 - (x + 0.2) * 0.3)), WHITE, 1.2)


def music_stands(p):
    for u in (-0.5, 0.5):
        plane = p.flat(u, 0, 0)
        plane.rod(line((0, 0), (0, 1)), IRON, 3)
        plane.rod(path('M-.18 0 L0 .12 .18 0'), IRON, 3)
        plane.solid(poly((-0.25, 0.95), (0.25, 0.95), (0.22, 1.35), (-0.22, 1.35)), IRON)
        plane.fill(poly((-0.2, 1), (0.2, 1), (0.18, 1.3), (-0.18, 1.3)), WHITE)
        for z in (1.08, 1.16, 1.24):
            plane.stroke(line((-0.15, z), (0.15, z)), IRON, 1)


def footlights(p):
    for u, v in ((2.35, -1.8), (2.35, -0.9), (2.35, 0), (2.1, 1.05), (1.3, 2.2), (0.3, 2.35), (-0.7, 2.35),
                 (-1.7, 2.35)):
        p.flat(u, v, STAGE_TOP - 0.05).glow(oval(0, 0.1, 0.32), LEMON, 0.75)
        p.ball(u, v, STAGE_TOP - 0.05, 0.08, '#fff6c2', 1.5)


def spotlight(p):
    plane = p.flat()
    plane.rod(line((0, 3.4), (0, 3)), IRON, 4)
    p.lathe(0, 0, [(2.7, 0.12), (3.0, 0.2)], IRON, edge=2)
    plane.fill(poly((-0.14, 2.72), (0.14, 2.72), (0.9, 0.2), (-0.6, 0.2)), '#fff6c2', 0.18)


# Lights and decor.

def chandelier(p):
    plane = p.flat()
    plane.stroke(line((0, 4.1), (0, 3.5)), GILT, 3)
    p.lathe(0, 0, [(2.85, 0.08), (3.1, 0.3), (3.35, 0.12), (3.5, 0.05)], GILT, edge=2)
    arms = p.flat(0, 0, 3.15)
    for x, y in around(8, 0.62, 0.3):
        arms.rod(path(f'M0 .05 Q{x * 0.5:.2f} {y - 0.15:.2f} {x:.2f} {y:.2f}'), GILT, 2)
    for x, y in around(8, 0.62, 0.3):
        p.flat(0, 0, 3.15).glow(oval(x, y + 0.22, 0.22), '#fff0a0', 0.6)
        p.flat(0, 0, 3.15).solid(panel(x, y, 0.05, 0.16), WHITE, edge=1)
        p.flat(0, 0, 3.15).solid(oval(x, y + 0.22, 0.035, 0.06), LEMON, edge=1)
    for x in spread(-0.5, 0.5, 6):
        p.flat(0, 0, 2.9).solid(oval(x, -0.1 - 0.4 * (1 - (x / 0.55) ** 2), 0.03, 0.06), '#dff5ff', edge=1)


def chandelier_old(p):
    plane = p.flat()
    plane.stroke(line((0, 4.6), (0, 3.5)), IRON, 3)
    p.lathe(0, 0, [(2.85, 0.08), (3.1, 0.3), (3.35, 0.12), (3.5, 0.05)], '#9a8a72', edge=2)
    for x, y in around(6, 0.55, 0.3)[:4]:
        plane.stroke(path(f'M0 3.15 Q{x} 3.1 {x} {2.95 + y * 0.3:.2f}'), IRON, 2)
    plane.stroke(path('M-.3 3.1 Q-.2 2.6 -.45 2.3'), '#ffffff', 1.5, 0.6)


def mirror(p):
    wall = p.front(0.04)
    wall.solid(arch(0, 0.6, 1.1, 2.3, 0.5), GILT, dark(GILT, 0.2), 2.5)
    wall.shade(arch(0, 0.7, 0.9, 2.1, 0.42), '#d2ecf5', '#9fc4d8')
    wall.fill(poly((-0.35, 0.9), (0, 2.4), (-0.15, 2.4), (-0.4, 1.5)), WHITE, 0.45)
    wall.fill(star(0, 2.95, 0.14, 5), GILT)


BOUQUETS = {'rose': (PINK, WHITE, RED), 'sun': (GOLD, WHITE, ORANGE), 'violet': (PLUM, PINK, WHITE)}


def flower_urn(p, bouquet):
    colors = BOUQUETS[bouquet]
    p.shadow(0.7)
    p.lathe(0, 0, [(0, 0.22), (0.08, 0.14), (0.85, 0.12), (0.95, 0.25)], '#f2ece0', edge=2)
    p.lathe(0, 0, [(0.95, 0.2), (1.15, 0.3), (1.3, 0.24)], GILT)
    p.foliage(0, 0, 1.55, 0.45, 0.32, FOREST)
    blossoms(p, 0, 0, 1.6, 0.38, 0.28, colors, 11)


def ballroom_chair(p, style):
    if style == 'gilt':
        p.shadow(0.6, 0.6)
        p.legs(0.44, 0.44, 0.5, GILT, 5)
        for u in (-0.22, 0.22):
            p.rod((u, -0.24, 0.48), (u, -0.24, 1.2), GILT, 5)
        for z in (0.75, 0.9, 1.05, 1.18):
            p.rod((-0.22, -0.24, z), (0.22, -0.24, z), GILT, 3)
        p.cushion(0, 0, 0.5, 0.52, 0.5, 0.1, '#c7344a', 0.1)
    elif style == 'bentwood':
        color = '#5a3424'
        p.shadow(0.6, 0.6)
        p.legs(0.44, 0.44, 0.5, color, 6)
        plane = p.flat(0, -0.24, 0)
        plane.rod(path('M-.22 .5 L-.22 1.05 Q-.22 1.3 0 1.3 .22 1.3 .22 1.05 L.22 .5'), color, 6)
        plane.rod(path('M-.2 .75 Q0 .95 .2 .75'), color, 4)
        p.floor(0.52).solid(oval(0, 0, 0.3), '#8a5a3a')
    else:
        color = '#2f6fb0'
        p.shadow(0.7, 0.7)
        p.legs(0.5, 0.5, 0.45, WALNUT, 6)
        p.slab(arch(0, 0.6, 0.64, 0.72, 0.3), -0.24, 0.12, color)
        p.front(-0.12).stroke(arch(0, 0.66, 0.52, 0.6, 0.24), GILT, 2)
        p.cushion(0, 0, 0.45, 0.62, 0.6, 0.16, color, 0.12)


def banquet_table(p, style):
    cloth = {'gilt': '#fff7ea', 'bentwood': '#f3e1c4', 'velvet': '#dfe9f7'}[style]
    hem = {'gilt': GILT, 'bentwood': '#8a5a3a', 'velvet': '#2f6fb0'}[style]
    p.shadow(1.5)
    p.lathe(0, 0, [(0.05, 0.72), (0.75, 0.66), (0.82, 0.66)], cloth, light(cloth, 0.3))
    p.floor(0.08).stroke(oval(0, 0, 0.72), hem, 4)
    candle(p, 0, 0, 0.82)
    for x, y in around(4, 0.42, 0.8):
        p.floor(0.83).solid(oval(x, y, 0.12, 0.12), WHITE, edge=1.5)


def garland(p):
    p.resolution = 0.7
    wall = p.front(0.1)
    for u in (-0.75, 0.75):
        swag = path(f'M{u - .75} 3.3 Q{u} 2.7 {u + .75} 3.3')
        wall.stroke(swag, FOREST, 9)
        wall.stroke(swag, LEAF, 4)
        for k in spread(-0.6, 0.6, 5):
            z = 3.3 - 0.3 * (1 - (k / 0.75) ** 2) * 2
            wall.solid(oval(u + k, z, 0.09), (PINK, WHITE, GOLD)[int((k + 0.6) * 3) % 3], edge=1)
    for u in (-1.5, 0, 1.5):
        wall.solid(star(u, 3.32, 0.12, 5), GILT, edge=1)


old, new = Atlas('r7_old', worn=True), Atlas('r7_new')
room = Area('R7', 58, -8)

room.add('shell', shell(common, SIZE, SIZE))

# What the years left behind. The cobwebs belong to the room, and go by a hook.
web = common(cobweb)
room.add('cobwebs', [on_right(web, u, nearer=20) for u in (0.1, 6.9, 13.8)],
         [on_left(web, v, nearer=20) for v in (0.1, 7.2, 13.6)])
DIRT = ((4, 6), (8, 4.5), (11, 8), (6, 10.5), (12.6, 12.5), (9.5, 13), (3.4, 9.4), (13, 4.6), (7.5, 7.6))
room.add('dust', [Piece(common(dirt, i % 3), u, v, layer='rug', flip=i % 2 == 1) for i, (u, v) in enumerate(DIRT)],
         [Piece(common(puff), u, v, layer='overhead', motion='billow', name='sweep') for u, v in DIRT])
room.add('broom', Piece(common(broom), 0, 0))
room.add('sheets', Piece(old(dust_sheet), 12, 3), Piece(old(dust_sheet), 4, 11.5), Piece(old(dust_sheet), 9, 10.6))
room.add('junk', Piece(old(rubble), 8, 8), Piece(old(broken_chair), 11.5, 11), Piece(old(crates), 13, 7),
         Piece(old(cartons), 2.5, 13), Piece(old(puddle), 10.5, 5.6),
         [Piece(old(chair, RED), u, 6) for u in (3, 4.3, 5.6)])

room.add('windows_old', [on_right(old(tall_window_boarded), u) for u in WINDOWS])
room.add('windows', [on_right(new(tall_window, '#a8324a'), u) for u in WINDOWS],
         [on_right(common(sunbeam), u, 'rug', nearer=20) for u in WINDOWS])
room.add('door_old', on_left(old(door_boarded), DOORWAY))
room.add('door', on_left(new(double_door, '#f0e2c8'), DOORWAY))

CRACKS = ((on_right, 1.6, 0), (on_right, 13.2, 1), (on_left, 4, 1), (on_left, 12.2, 0))
room.add('walls_old', walls(old(wall_peeling, '#c4a8dc'), SIZE, SIZE, nearer=UNDERNEATH),
         [hang(old(wall_damage, seed), along, 'wall', nearer=UNDERNEATH / 2) for hang, along, seed in CRACKS])
WALLS = [(wall_damask, '#b8405a'), (wall_pilasters, '#9fc7b8'), (wall_silk, '#3a6ea8')]
room.styles('walls', WALLS, lambda s: [walls(new(*s), SIZE, SIZE)], swatch_of=lambda s: new(swatch(s[0]), s[1]))
room.add('floor_old', tiles(old(floor_carpet, WINE), SIZE, SIZE, nearer=UNDERNEATH),
         [Piece(old(floor_hole), u, v, layer='floor', nearer=UNDERNEATH / 2 - 2) for u, v in ((6, 12), (12, 2.5))])
FLOORS = [(floor_inlay, '#d9a066'), (floor_marble, '#f4efe6'), (floor_parquet, '#c98a50')]
room.styles('floor', FLOORS, lambda s: [tiles(new(*s), SIZE, SIZE)], swatch_of=lambda s: new(swatch(s[0]), *s[1:]))

room.add('stage_old', Piece(old(ballroom_stage, True), *STAGE, layer='hanging', nearer=-5))
room.add('stage', Piece(new(ballroom_stage, False), *STAGE, layer='hanging', nearer=-5))
room.add('curtain_old', on_right(old(stage_curtain), STAGE[0], z=0, nearer=0.2))
room.add('curtain', on_right(new(proscenium, '#2b3f8c'), STAGE[0], nearer=0.2))
room.add('piano_old', Piece(old(piano), *PIANO), Piece(old(dust_sheet), PIANO[0] + 0.3, PIANO[1] + 0.1, nearer=0.4))
room.add('piano', Piece(new(grand_piano), PIANO[0] + 0.4, PIANO[1] + 0.5))

CHANDELIERS = ((7.5, 5.5), (7.5, 10.5), (12, 8))
room.add('chandeliers_old', [Piece(old(chandelier_old), u, v, 0.5, 'overhead') for u, v in CHANDELIERS])
room.add('chandeliers', *[lit(Piece(new(chandelier), u, v, -0.4, 'overhead', scale=1.25, motion='sway'), common,
                              3.6) for u, v in CHANDELIERS])
SCONCES = [(on_right, 6.3), (on_right, 8.7), (on_right, 13.8), (on_left, 3.6), (on_left, 11.6)]
room.add('sconces', *[lit(hang(new(sconce), along), common, 2.6) for hang, along in SCONCES])

TABLES = ((5.5, 8.5), (10.5, 12), (12.5, 5.5))
STYLES = ('gilt', 'bentwood', 'velvet')
room.styles('chairs', STYLES, lambda s: [Piece(new(ballroom_chair, s), u, 14.3 - 0 * u) for u in (3, 4.2)]
            + [Piece(new(ballroom_chair, s), 14.2, v, flip=True) for v in (9.6, 10.8)]
            + [Piece(new(ballroom_chair, s), u, v - 1.1) for u, v in TABLES]
            + [Piece(new(ballroom_chair, s), u - 1.1, v, flip=True) for u, v in TABLES])
room.styles('tables', STYLES, lambda s: [Piece(new(banquet_table, s), u, v) for u, v in TABLES], tappable=False)
room.add('stage_lights', [Piece(new(spotlight), u, v, 0.6, 'overhead') for u, v in ((5.6, 4.6), (4.6, 5.6))],
         Piece(new(footlights), *STAGE, layer='hanging', nearer=-4.5))
room.add('mirrors', on_right(new(mirror), 7.5), on_left(new(mirror), 5.2), on_left(new(mirror), 9.9),
         on_right(new(mirror), 12.6))
room.add('flowers', Piece(new(flower_urn, 'rose'), 13.8, 1.2),
         Piece(new(flower_urn, 'sun'), 1.2, 13.8), Piece(new(flower_urn, 'violet'), 5.4, 0.9))
room.add('band', Piece(new(harp), 1.4, 3.4, STAGE_TOP), Piece(new(music_stands), 3, 1.3, STAGE_TOP, nearer=0.2))
room.add('opening', Piece(common(balloons), 13.6, 13.4, motion='sway'), Piece(common(balloons), 1.4, 9.8, motion='sway'),
         [piece.but(layer='hanging', nearer=20, tint='') for piece in walls(new(garland), SIZE, SIZE)])

room.together('old_look', 'shell', 'floor_old', 'walls_old', 'windows_old', 'door_old', 'stage_old', 'curtain_old',
              'piano_old', 'chandeliers_old', 'sheets', 'junk', 'dust', 'cobwebs')
