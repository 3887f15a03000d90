"""What years of neglect leave behind, and the tools that clear it away."""
from furniture import *


def crate(p, u=0, v=0, z=0, size=1):
    if not z:
        p.shadow(size, size, u, v)
    p.box(u, v, z, size, size, size * 0.9, PINE)
    for face, along in ((p.front(v + size / 2), u), (p.side(u + size / 2), v)):
        half = size * 0.38
        face.stroke(rect(along - half, z + size * 0.1, 2 * half, size * 0.7), WALNUT, 2.5)
        face.stroke(line((along - half, z + size * 0.1), (along + half, z + size * 0.8)), WALNUT, 5, 0.7)


def crates(p):
    crate(p, -0.5, 0, 0, 1.1)
    crate(p, -0.45, 0, 1, 0.8)
    crate(p, 0.65, 0.2, 0, 0.9)


def cartons(p):
    p.shadow(1.6, 1)
    p.box(-0.35, 0, 0, 0.95, 0.85, 0.7, '#e0a765', top=WALNUT)
    p.flat().solid(poly(project(-0.82, 0.42, 0.7), project(0.12, 0.42, 0.7), project(0.12, 0.8, 0.55),
                        project(-0.82, 0.8, 0.55)), PINE)
    p.rod((-0.4, 0, 0.6), (-0.5, -0.1, 1.3), CREAM, 14)
    p.box(0.6, 0.25, 0, 0.65, 0.7, 0.45, '#e0a765')
    p.floor(0.45).stroke(line((0.3, 0.25), (0.9, 0.25)), CREAM, 8)


def dust_sheet(p):
    """A sofa under a sheet."""
    p.shadow(2.6, 1.1)
    plane = p.flat()
    plane.solid(path('M-1.85 .3 Q-1.75 1.1 -1.5 1.25 -1.1 1.4 -.85 2 -.6 2.15 -.2 1.85 .5 1.6 1.3 1.1 1.65 .95 1.7 .4 '
                     'L1.85 -.4 Q1.5 -.45 1.3 -.7 1 -.7 .75 -.98 .4 -.7 0 -.62 -.3 -.3 -.8 -.25 -1.2 .15 -1.85 .3 Z'),
                     WHITE, '#d8d2cc', 3)
    plane.fill(path('M-1.3 1.05 Q-.9 1.2 -.7 1.4 L1.1 .5 Q.9 .1 .55 .05 Z'), IRON, 0.12)
    plane.stroke(path('M-1.3 .95 Q-1.35 .5 -1.3 .2 M-.5 .55 Q-.6 .2 -.55 -.2 M.6 0 Q.6 -.5 .72 -.85 M1.35 .85 Q1.3 0 1.35 -.55'), '#9c948f', 3)


def broken_chair(p):
    p.shadow(1.2, 0.8)
    p.box(-0.4, 0, 0, 0.9, 0.7, 0.1, RED, 0.15)
    p.box(0.1, 0, 0, 0.12, 0.72, 0.72, RED)
    for v, z, reach in ((-0.28, 0.62, 0.8), (-0.28, 0.1, 0.8), (0.28, 0.62, 0.4), (0.28, 0.1, 0.8)):
        p.rod((0.18, v, z), (reach, v, z), WALNUT, 6)


def rubble(p):
    for index in range(3):
        p.rod((-0.9, index * 0.3 - 0.4, 0.05), (0.8, 0.4 - index * 0.35, 0.08 + index * 0.08),
              (OAK, PINE, WALNUT)[index], 15)
    for u, v in ((-0.5, 0.7), (0.1, 0.8), (0.9, 0.5)):
        p.box(u, v, 0, 0.42, 0.22, 0.16, '#d9704a', edge=2)


def sacks(p):
    p.shadow(1.7, 1.2)
    for u, v, color in ((-0.4, -0.3, '#5c6b68'), (0.5, -0.2, '#6a6480'), (0, 0.45, '#4f6a58')):
        plane = p.flat(u, v)
        plane.solid(path('M-.08 .85 C-.7 .6 -.7 -.15 0 -.15 .7 -.15 .7 .6 .08 .85 L.2 1.1 0 1.02 -.2 1.1 Z'), color,
                    edge=3)
        plane.stroke(path('M-.1 .85 L.1 .85'), LEMON, 5)
        plane.stroke(path('M-.15 .65 Q-.35 .45 -.33 .2'), WHITE, 3, 0.35)


def dirt(p, seed):
    p.resolution = 0.6
    floor, pick = p.floor(), p.random.uniform
    for _ in range(4):
        floor.fill(cloud(pick(-0.7, 0.7), pick(-0.7, 0.7), pick(0.5, 1), pick(0.4, 0.8), 7), '#5a4a3c', 0.2)
    for _ in range(5):
        floor.solid(leaf(pick(-1.2, 1.2), pick(-1.2, 1.2), pick(0.2, 0.35), pick(-0.3, 0.3), 0.45),
                    p.random.choice([OAK, GOLD, '#a5763c']), edge=1)
    u, v = pick(-1, 0.5), pick(-1, 0.5)
    floor.solid(poly((u, v), (u + 0.45, v - 0.1), (u + 0.6, v + 0.4), (u + 0.1, v + 0.5)), '#e3dccb', edge=1.5)
    p.flat(pick(-1, 1), pick(-1, 1)).shade(cloud(0, 0.08, 0.26, 0.14, 7), '#b9b0a6')


def floor_hole(p):
    p.floor().solid(poly((-0.8, -0.5), (0.5, -0.5), (0.2, -0.25), (0.9, 0), (0.5, 0.2), (0.7, 0.5), (-0.5, 0.5),
                         (-0.3, 0.2), (-1, 0), (-0.5, -0.2)), '#150f18', '#3a2a28')
    p.rod((-0.7, -0.3, 0), (0.3, -0.2, 0.25), OAK, 14)


def puddle(p):
    p.floor().shade(cloud(0, 0, 0.9, 0.7, 6), '#8fb3bf')
    p.floor().stroke(oval(0.3, 0.2, 0.25), WHITE, 2, 0.5)
    p.lathe(-0.2, -0.2, [(0, 0.2), (0.45, 0.28)], STEEL, '#5b8ea6')
    p.flat(-0.2, -0.2, 0.45).stroke(path('M-.39 0 Q0 -.6 .39 0'), IRON, 2.5)


def wall_damage(p, seed):
    wall, z = p.front(), 1.9 + seed * 0.25
    wall.solid(moved(poly((-0.6, 0), (-0.3, -0.4), (0.4, -0.35), (0.65, 0.1), (0.35, 0.2), (0.3, 0.55), (-0.35, 0.45)),
                     0, z), '#7a5a4a', edge=2)
    for u, dz in ((-0.25, -0.28), (0.15, -0.28), (-0.33, -0.05), (0.06, -0.05), (0.4, -0.05), (-0.12, 0.18)):
        wall.fill(panel(u, z + dz, 0.33, 0.18, 0.02), '#e07a52')
    wall.stroke(moved(path('M.3 .55 L.45 .75 .35 .9 .55 1.05 M-.3 -.4 L-.5 -.6 -.4 -.75 M.65 .1 L.9 0 1 .15'), 0, z),
                IRON, 2.5)
    wall.solid(moved(path('M-.6 0 L-.35 .45 Q-.8 .4 -.85 -.2 Z'), 0, z), CREAM)


def plaster(p):
    p.front().fill(cloud(0, 2.2, 0.9, 0.75, 7), '#f7f2e8')
    p.front().stroke(path('M-.5 2 Q0 2.5 .5 2.4 M-.3 1.8 Q.2 2.15 .55 2.05'), STONE, 3)


def cobweb(p):
    """A web in the top corner of a wall, spreading towards +u."""
    wall = p.front(0.1)
    spokes = [(math.cos(a), -math.sin(a)) for a in spread(0, math.pi / 2, 5)]
    wall.fill(poly((0, 3.5), *[(x * 1.5, 3.5 + z * 1.5) for x, z in spokes]), WHITE, 0.16)
    for x, z in spokes:
        wall.stroke(line((0, 3.5), (x * 1.8, 3.5 + z * 1.8)), WHITE, 2.5, 0.9)
    for reach in (0.45, 0.85, 1.2, 1.6):
        for (ax, az), (bx, bz) in zip(spokes, spokes[1:]):
            sag = ((ax + bx) * reach * 0.42, 3.5 + (az + bz) * reach * 0.42)
            wall.stroke([('M', [(ax * reach, 3.5 + az * reach)]), ('Q', [sag, (bx * reach, 3.5 + bz * reach)])], WHITE,
                        2, 0.85)
    wall.stroke(line((1, 2.6), (1, 1.7)), WHITE, 1.5)
    spider = p.flat(1, 0.1, 1.65)
    for x, y in around(8, 0.2, 0.39):
        spider.stroke(line((0, 0), (x, y * 0.8)), INK, 2)
    spider.solid(oval(0, 0, 0.11), IRON)
    spider.fill(oval(-0.04, 0, 0.03) + oval(0.04, 0, 0.03), WHITE)


def pigeon(p):
    plane = p.flat()
    plane.stroke(path('M-.04 .15 L-.04 0 M.08 .15 L.08 0'), ORANGE, 3)
    plane.solid(path('M-.3 .5 Q-.35 .1 0 .12 .25 .12 .55 .3 .2 .4 -.05 .55 Z'), '#aab4cc')
    plane.solid(leaf(-0.05, 0.36, 0.42, 0.12, 0.4), '#7d88a8')
    plane.solid(poly((-0.3, 0.66), (-0.46, 0.6), (-0.3, 0.56)), GOLD, edge=1.5)
    plane.solid(oval(-0.2, 0.62, 0.14), '#8d9cc0', TEAL)
    plane.fill(oval(-0.24, 0.65, 0.03), INK)


def nest(p):
    p.lathe(0, 0, [(0, 0.25), (0.18, 0.38)], SAND, WALNUT, 2)
    for u, v in around(9, 0.36):
        p.flat(u, v, 0.14).stroke(line((-0.14, p.random.uniform(-0.08, 0.08)), (0.14, 0)), OAK, 3)
    for u, v in ((0.9, 0.2), (0.2, 0.9), (-0.7, 0.6)):
        p.floor().solid(leaf(u, v, 0.35, -0.15, 0.3), WHITE, edge=1)


def ladder(p):
    p.shadow(0.9, 1.2)
    for foot in (-0.55, 0.55):
        for u in (-0.35, 0.35):
            p.rod((u, foot, 0), (u, 0, 2.2), PINE, 7)
    for share in spread(0.18, 0.85, 4):
        p.rod((-0.35, 0.55 * (1 - share), 2.2 * share), (0.35, 0.55 * (1 - share), 2.2 * share), OAK, 7)
    p.box(0, 0, 2.2, 0.9, 0.35, 0.07, OAK)
    for u, v, color in ((0.9, 0.4, WHITE), (0.6, 1, TEAL)):
        p.drum(u, v, 0, 0.2, 0.36, STEEL, color)


def toolbox(p):
    p.shadow(1.2, 0.6)
    p.rod((-0.3, 0, 0.3), (-0.45, 0, 1), PINE, 6)
    p.box(-0.45, 0, 0.95, 0.45, 0.16, 0.16, STEEL)
    p.front(-0.1).solid(poly((0.1, 0.3), (0.45, 0.3), (0.6, 1.05), (0.35, 1.1)), STEEL)
    p.box(0, 0.1, 0, 1.2, 0.45, 0.48, RED)
    p.front(0.33).solid(panel(0, 0.22, 0.24, 0.16), GOLD)


def broom(p):
    plane = p.flat()
    plane.rod(line((0.1, 0.5), (0.6, 1.7)), OAK, 7)
    plane.solid(path('M-.08 .6 L.3 .45 Q.4 .1 .25 -.15 -.2 -.15 -.55 .15 -.35 .45 -.08 .6 Z'), LEMON, GOLD, 3)
    plane.stroke(path('M0 .4 L-.3 .08 M.1 .35 L-.08 -.04 M.2 .32 L.14 -.08'), OAK)
    plane.rod(line((-0.08, 0.56), (0.28, 0.42)), RED, 6)


def puff(p):
    p.resolution = 0.6
    p.flat().shade(cloud(0, 0.4, 0.75, 0.52, 8), '#fffaf0', '#ddd0bd')
    p.flat().stroke(path('M-.35 .4 Q-.3 .65 -.05 .6 M.1 .25 Q.35 .2 .4 .45'), '#c9baa5', 3)
