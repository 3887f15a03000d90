"""Windows, doors, steps and banisters."""
from surfaces import *


def window(p):
    p.slab(arch(0, 1.15, 1.6, 2.1, 0.7), 0.06, 0.06, WHITE)
    wall = p.front(0.06)
    wall.solid(arch(0, 1.28, 1.34, 1.85, 0.6), '#6cc6f2', '#e4f8ff')
    wall.fill(path('M-.66 1.3 L-.66 1.7 Q-.3 2 0 1.65 .35 1.9 .66 1.6 L.66 1.3 Z'), light(LEAF))
    wall.fill(cloud(0.25, 2.55, 0.28, 0.12, 6), WHITE)
    wall.fill(poly((-0.6, 1.7), (0.1, 3.05), (-0.2, 3.05), (-0.6, 2.3)), WHITE, 0.3)
    for bar in (line((0, 1.3), (0, 3.1)), line((-0.65, 2.4), (0.65, 2.4)), line((-0.65, 1.85), (0.65, 1.85))):
        wall.stroke(bar, WHITE, 6)
    p.box(0, 0.13, 1.06, 1.8, 0.26, 0.1, WHITE)


def window_boarded(p):
    p.slab(arch(0, 1.15, 1.6, 2.1, 0.7), 0.06, 0.06, SAND)
    wall = p.front(0.06)
    wall.solid(arch(0, 1.28, 1.34, 1.85, 0.6), '#1c2238', '#39466b')
    wall.fill(poly((-0.65, 1.3), (0.3, 1.3), (-0.1, 1.6), (-0.25, 2), (-0.45, 1.8), (-0.65, 2.5)), SKY, 0.6)
    planks(p, (1.5, 0.15), (2.1, -0.22), (2.65, 0.12))


def planks(p, *boards, half=0.95, v=0.12):
    """Boards nailed across an opening, each given by its height and slant."""
    for z, slant in boards:
        p.slab(poly((-half, z - slant), (half, z + slant), (half, z + slant + 0.28), (-half, z - slant + 0.28)), v,
               0.05, OAK)
        for side in (-0.85, 0.85):
            p.front(v).fill(oval(side * half, z + side * slant + 0.14, 0.03), IRON)


def sunbeam(p):
    p.resolution = 0.4
    for u in (-0.65, 0.05):
        for v in (0.9, 1.75):
            p.floor().fill(poly((u + v * .3, v), (u + .6 + v * .3, v), (u + .83 + v * .3, v + .75),
                                (u + .23 + v * .3, v + .75)), '#fff8cf', 0.3)


def curtains(p, style, color):
    wall = p.front(0.2)
    if style == 'blind':
        for z in (2.55, 2.8, 3.05):
            wall.solid(panel(0, z, 1.8, 0.36, 0.08), color)
        wall.rod(line((0.75, 2.55), (0.75, 1.9)), CREAM, 2)
        return
    for side in (-1, 1):
        drape = path('M1.1 3.3 L.25 3.3 Q.35 2.2 .85 1.75 .7 1.2 .72 .7 L1.12 .7 Z')
        wall.solid(moved(drape, sx=side), color, edge=2.5)
        for fold in ('M.55 3.2 Q.6 2.3 .92 1.8', 'M.85 3.2 Q.85 2.4 1 1.8', 'M.95 1.65 L.9 .8'):
            wall.stroke(moved(path(fold), sx=side), dark(color), 2.5)
        wall.rod(line((side * 0.83, 1.72), (side * 1.1, 1.78)), GOLD, 4)
    if style == 'swag':
        for u in (-0.75, 0, 0.75):
            wall.solid(moved(arch(u, 0, 0.78, 0.42, 0.34), 0, 3.35, sy=-1), light(color, 0.12))
    wall.rod(line((-1.2, 3.35), (1.2, 3.35)), GOLD, 5)


def door(p, color):
    p.slab(arch(0, 0, 2.3, 3.1, 0.7), 0.1, 0.1, CREAM)
    wall = p.front(0.1)
    wall.solid(arch(0, 0, 1.96, 2.92, 0.6), color)
    wall.stroke(line((0, 0), (0, 2.9)), INK, 2.5)
    for side in (-0.48, 0.48):
        wall.inset(panel(side, 0.25, 0.62, 0.75, 0.04), color)
        wall.solid(arch(side, 1.35, 0.62, 1.2), LEMON, ORANGE)
        wall.stroke(poly((side, 1.4), (side + 0.3, 1.9), (side, 2.5), (side - 0.3, 1.9)), WHITE, 2.5)
        p.ball(side * 0.3, 0.16, 1.2, 0.07, GOLD)


def door_boarded(p):
    door(p, WALNUT)
    p.front(0.1).fill(poly((0.2, 1.4), (0.75, 1.5), (0.7, 2.3), (0.5, 1.9), (0.3, 2.4)), '#151020')
    planks(p, (0.6, 0.2), (1.4, -0.3), (2.1, 0.15), half=1.15, v=0.2)


def facade(p):
    """A full-height piece of the front wall, which hides the room until the way in is cleared."""
    wall_bricks(p, '#d98f6a')
    p.floor(WALL).fill(panel(0, -0.35, TILE + 2 * BLEED, 0.35), CREAM)
    p.front().fill(panel(0, -0.05, TILE + 2 * BLEED, 0.3), STONE)


def banister(p, color):
    p.box(0, 0, 0, 2.2, 0.2, 0.08, color)
    for index, u in enumerate(spread(-0.72, 0.72, 5)):
        if p.worn and index in (1, 2):
            p.rod((u, 0, 0.1), (u + 0.1, 0.05, 0.35), CREAM, 7)
        else:
            p.lathe(u, 0, [(0.08, 0.04), (0.26, 0.075), (0.5, 0.035), (0.8, 0.04)], CREAM, edge=2)
    p.box(-1.05, 0, 0, 0.2, 0.2, 1, color)
    p.rod((-0.95, 0, 0.85), (-0.5 if p.worn else 1, 0, 0.8 if p.worn else 0.85), color, 11)
    if p.worn:
        p.rod((0.1, 0, 0.45), (1, 0, 0.85), color, 11)
    p.box(1.05, 0, 0, 0.2, 0.2, 1, color)
    for u in (-1.05, 1.05):
        p.ball(u, 0, 1.1, 0.13, GOLD)


def steps(p):
    for v, z, depth, width in ((1.1, -0.4, 2.2, 3.6), (0.9, -0.27, 1.8, 3.4), (0.7, -0.14, 1.4, 3.2)):
        p.box(0, v, z, width, depth, 0.14, '#f0e2cb', r=0.12)
    if p.worn:
        p.floor().stroke(path('M-1.2 .2 L-.8 .6 -1 .9 -.5 1.38 M.9 1.38 L.7 .9 1.2 .6 1.1 .2'), IRON, 3)
        p.floor(-0.13).fill(poly((-0.4, 1.42), (0.6, 1.42), (0.4, 1.8), (0.1, 1.65), (-0.2, 1.8)), IRON)
        for u, v in ((0.9, 2.3), (-0.6, 2.4), (1.5, 1.7)):
            p.box(u, v, -0.35, 0.35, 0.26, 0.16, STONE)
        return
    p.floor().solid(panel(0, 0.15, 2, 1.05, 0.15), RED)
    p.floor().stroke(panel(0, 0.27, 1.76, 0.81, 0.1), GOLD, 3)
    p.floor().fill(star(0, 0.67, 0.3), GOLD)
