"""Everything out of doors. Scenery has a soft outline, so that the rooms stand out."""
from decor import *

SOFT_INK = '#3f7a45'


def grass_patch(p, variant):
    """The lawn itself is the camera's background, which costs nothing to paint."""
    p.resolution = 0.5
    plane = p.flat()
    if variant < 2:
        plane.fill(cloud(0, 0, 1.3, 0.65, 7), (LEMON, FOREST)[variant], 0.08)
    for index in range(4):
        x, y = -1.2 + 0.8 * index + p.random.uniform(-0.2, 0.2), p.random.uniform(-0.6, 0.6)
        plane.stroke(moved(path('M-.12 .12 L-.06 0 M0 .18 L0 0 M.12 .12 L.06 0'), x, y), '#72b34e', 3.5)
        if index == variant:
            plane.fill(cloud(x + 0.2, y + 0.1, 0.08, 0.06, 5), WHITE if variant % 2 else LEMON)


def tree(p, kind):
    p.ink, p.resolution = SOFT_INK, 0.6
    plane = p.flat()
    plane.fill(cloud(0.2, 0, 1.4, 0.65), FOREST, 0.3)
    plane.shade(path('M-.4 -.05 Q-.18 .3 -.2 2 L.2 2 Q.18 .3 .4 -.05 0 -.25 -.4 -.05 Z'), '#a9713f', WALNUT)
    if kind == 'fir':
        for z, half in ((0.8, 1.5), (1.9, 1.2), (2.9, 0.85)):
            plane.solid(path(f'M0 {z + 1.9} Q{half * .4} {z + .8} {half} {z + .2} 0 {z - .4} {-half} {z + .2} '
                             f'{-half * .4} {z + .8} 0 {z + 1.9} Z'), '#5db36e', '#2f7f55')
        return
    color = {'oak': '#62b647', 'apple': '#7cc44c', 'cherry': '#f9b4c6', 'maple': '#f2b04a'}[kind]
    if kind in ('cherry', 'maple'):
        p.ink = dark(color, 0.35)
    for x, z, r in ((0, 3.7, 1.25), (-0.95, 2.7, 1.05), (0.95, 2.75, 1.05), (0, 2.45, 1.05)):
        p.foliage(x / 2, -x / 2, z, r, r * 0.85, color)
    for x, y in around(7, 1.05, 0.5) if kind == 'apple' else ():
        plane.shade(oval(x * 1.2, 3 + y * 0.8, 0.13), RED)


def bush(p, kind):
    p.ink, p.resolution = SOFT_INK, 0.8
    p.flat().fill(oval(0.05, 0.05, 1, 0.4), FOREST, 0.3)
    for x, z, r in ((-0.4, 0.45, 0.55), (0.4, 0.42, 0.52), (0, 0.35, 0.55)):
        p.foliage(x / 2, -x / 2, z, r, r * 0.8, '#57ad4c', 2, 7)
    if kind != 'plain':
        blossoms(p, 0, 0, 0.48, 0.7, 0.28, {'rose': [PINK, RED], 'daisy': [WHITE, '#c7a5f0']}[kind], 9)


def hedge(p):
    p.ink, p.resolution = SOFT_INK, 0.6
    p.shadow(3, 0.8)
    p.cushion(0, 0, 0, 3.1, 0.85, 0.9, '#4fa64c', 0.3)
    for _ in range(16):
        p.front(0.42).fill(leaf(p.random.uniform(-1.3, 1.1), p.random.uniform(0.1, 0.7), 0.18, 0.1, 0.5), light(LEAF),
                           0.6)


def weeds(p):
    p.ink = '#5d6b35'
    for dx, dy in ((-0.45, 0.35), (0.45, 0.4), (-0.25, 0.65), (0.22, 0.75), (0, 0.5)):
        p.flat().solid(leaf(dx * 0.2, 0, dx, dy, 0.2), '#a3b04f', edge=1.5)


def rock(p):
    p.ink, p.resolution = '#7d7a80', 0.6
    p.shadow(1)
    p.flat().solid(path('M-.7 0 Q-.65 .55 -.15 .7 .4 .72 .7 .05 .1 -.35 -.7 0 Z'), '#cfccd0', '#9a97a3')


def road(p):
    p.resolution = 0.4
    floor = p.floor()
    floor.fill(rect(-3.03, -4.2, 6.06, 8.4), '#e6dcc8')
    for u in spread(-3, 1.5, 4):
        floor.stroke(line((u, -4.2), (u, 4.2)), '#cdbfa6', 3)
    floor.fill(rect(-3.06, -2.7, 6.12, 5.4), '#b9ad9c')
    floor.fill(rect(-3.09, -2.5, 6.18, 5.2), '#8f8e9c')
    for u in (-2.3, 0.7):
        floor.fill(rect(u, 0, 1.6, 0.2, 0.1), CREAM)


def street_lamp(p):
    p.shadow(0.5)
    p.lathe(0, 0, [(0, 0.2), (0.35, 0.13), (0.45, 0.06), (2.2, 0.045), (2.3, 0.13)], '#35605c', edge=2)
    p.lathe(0, 0, [(2.3, 0.12), (2.75, 0.2)], IRON if p.worn else '#fff0a8', edge=2)
    p.lathe(0, 0, [(2.75, 0.26), (2.98, 0.05), (3.08, 0.03)], '#35605c', edge=2)


def bench(p):
    p.shadow(2, 0.7)
    p.legs(1.7, 0.5, 0.5, IRON, 6)
    for u in (-0.85, 0.85):
        p.rod((u, -0.28, 0.5), (u, -0.3, 1.15), IRON, 6)
    for z in (0.72, 0.98):
        p.box(0, -0.25, z, 2.1, 0.06, 0.19, OAK, edge=2)
    for v in (-0.12, 0.17):
        p.box(0, v, 0.48, 2.1, 0.25, 0.06, OAK, edge=2)


def flower_box(p):
    p.box(0, 0, 0, 2.2, 0.6, 0.45, WHITE, top=WALNUT)
    for u in (-0.7, 0, 0.7):
        p.foliage(u, 0, 0.65, 0.46, 0.3, LEAF, 2, 7)
        blossoms(p, u, 0, 0.72, 0.34, 0.18, [RED, PINK, WHITE], 5)


def kerb(p):
    p.ink, p.resolution = '#9c8a74', 0.6
    for u in (-1, 0, 1):
        p.box(u, 0, 0, 0.97, 0.3, 0.1, light(STONE, p.random.uniform(0, 0.4)), 0.08, edge=2)


def tulip_bed(p, color):
    p.ink, p.resolution = SOFT_INK, 0.7
    p.box(0, 0, 0, 3.2, 1.4, 0.12, CREAM, 0.6, edge=1.5)
    p.floor(0.12).fill(rect(-1.45, -0.55, 2.9, 1.1, 0.5), '#9a6a40')
    for v in (-0.25, 0.25):
        for index, u in enumerate(spread(-1.1, 1.1, 6)):
            plane = p.flat(u, v, 0.12)
            plane.fill(leaf(0, 0, -0.17, 0.3, 0.3) + leaf(0, 0, 0.17, 0.28, 0.3), LEAF)
            plane.stroke(line((0, 0), (0, 0.35)), FOREST, 3)
            plane.shade(path('M-.1 .55 L-.04 .48 0 .57 .04 .48 .1 .55 Q.14 .3 0 .3 -.14 .3 -.1 .55 Z'),
                        color if index % 3 else WHITE)


def picket_fence(p):
    p.ink, p.resolution = '#9c8a74', 0.6
    for z in (0.25, 0.6):
        p.front().solid(panel(0, z, 3.05, 0.12), CREAM)
    for u in spread(-1.25, 1.25, 6):
        p.front(0.04).solid(arch(u, 0, 0.26, 0.95), WHITE)


def sheep(p):
    p.ink, p.resolution = '#8a8290', 0.7
    plane = p.flat()
    plane.fill(oval(0, 0, 0.7, 0.22), FOREST, 0.3)
    plane.stroke(path('M-.3 .3 L-.3 0 M-.15 .3 L-.15 -.05 M.22 .3 L.22 -.05 M.36 .3 L.36 0'), IRON, 8)
    plane.solid(cloud(0.03, 0.56, 0.58, 0.38, 9), WHITE, '#e3dcd8')
    plane.fill(oval(-0.58, 0.62, 0.17, 0.21) + leaf(-0.5, 0.72, 0.25, -0.08, 0.5), IRON)
    plane.fill(cloud(-0.58, 0.82, 0.15, 0.09, 5) + oval(-0.65, 0.65, 0.035), WHITE)


def duck(p):
    p.ink = '#b08a3a'
    plane = p.flat()
    plane.stroke(oval(0, 0.03, 0.45, 0.15), WHITE, 3, 0.6)
    plane.solid(path('M-.3 .2 Q-.3 -.05 0 -.03 .3 -.03 .4 .3 .1 .2 -.1 .3 Z'), WHITE)
    plane.solid(leaf(-0.28, 0.4, -0.2, -0.03, 0.5), ORANGE, edge=1)
    plane.solid(oval(-0.2, 0.42, 0.14), WHITE)
    plane.fill(oval(-0.24, 0.45, 0.025), INK)


def kerbs(atlas, width, depth):
    """An edging round a paved area."""
    stone = atlas(kerb)
    along = [Piece(stone, u + 1.5, v, layer='rug') for u in range(0, width, TILE) for v in (0, depth)]
    return along + [Piece(stone, u, v + 1.5, layer='rug', flip=True) for v in range(0, depth, TILE) for u in (0, width)]


def cottage(p, color):
    p.ink, p.resolution = '#8a6450', 0.5
    p.shadow(6.2, 4.6)
    p.box(0, 0, 0, 6, 4.4, 3.2, CREAM)
    p.side(3).solid(poly((-2.2, 3.15), (2.2, 3.15), (0, 5.1)), dark(CREAM, 0.2), dark(CREAM, 0.2), 0)
    for face, along, z in ((p.front(2.2), -1.9, 1.1), (p.front(2.2), 1.9, 1.1), (p.side(3), 0, 1.1)):
        face.solid(panel(along, z, 1.8, 1.3), color)
        face.solid(panel(along, z, 1, 1.3), SKY)
        face.stroke(line((along, z), (along, z + 1.3)) + line((along - 0.5, z + 0.65), (along + 0.5, z + 0.65)), WHITE,
                    5)
    p.front(2.2).solid(arch(0, 0, 1.1, 2.3), WALNUT)
    p.side(3).solid(oval(0, 3.7, 0.4), SKY)
    p.flat().rod(line(project(3.3, 0, 5.2), project(3.3, -2.5, 3)), dark(color), 12)
    roof = Plane(p, lambda u, down: project(u, down * 2.6, 5.2 - down * 2.3))
    roof.solid(rect(-3.3, 0, 6.6, 1), color, edge=4)
    for row in range(5):
        for u in spread(-2.9, 2.9, 9):
            roof.stroke(moved(path('M-.35 0 Q0 .14 .35 0'), u, 0.1 + row * 0.19), dark(color, 0.2), 3)
    p.box(-1.8, 0.3, 4.9, 0.7, 0.6, 1, '#d98f6a')


def car(p, color):
    p.resolution = 0.7
    p.shadow(3.6, 1.6)
    p.cushion(0, 0, 0.3, 3.7, 1.6, 0.75, color, 0.45)
    p.slab(arch(-0.25, 1, 2.2, 0.8, 0.6), 0.68, 1.36, color)
    p.front(0.68).solid(arch(-0.25, 1.08, 1.8, 0.58, 0.48), SKY)
    p.front(0.68).stroke(line((-0.25, 1.08), (-0.25, 1.66)), color, 8)
    for along in (-1, 1):
        p.slab(oval(along * 1.1, 0.36, 0.37), 0.85, 0.15, IRON)
        p.front(0.85).solid(oval(along * 1.1, 0.36, 0.18), CREAM)
        p.side(1.85).solid(oval(along * 0.42, 0.72, 0.14), LEMON)


def pond(p):
    p.resolution = 0.3
    floor = p.floor()
    floor.fill(cloud(0, 0, 6.6, 5.1, 7), SAND)
    floor.shade(cloud(0, 0, 6.1, 4.6, 7), '#54b7e6', '#8fe0f2')
    for _ in range(9):
        ripple = p.flat(p.random.uniform(-3.5, 3.5), p.random.uniform(-2.6, 2.6))
        ripple.stroke(path('M-.5 0 Q-.25 .14 0 0 .25 .14 .5 0'), WHITE, 6, 0.6)
    for u, v in ((3, 2), (3.9, 1.3), (-3.5, 1)):
        floor.fill(oval(u, v, 0.36), LEAF)
        p.flat(u, v).fill(cloud(0, 0.08, 0.16, 0.12, 5), PINK)


def crop_field(p, color):
    p.ink, p.resolution = SOFT_INK, 0.4
    p.floor().fill(rect(-3, -3, 6, 6, 0.4), '#b98552')
    for v in spread(-2.2, 2.2, 5):
        p.floor().stroke(line((-2.6, v), (2.6, v)), '#9a6a40', 22)
        for u in spread(-2.3, 2.3, 6):
            p.flat(u, v).solid(cloud(0, 0.2, 0.34, 0.27, 6), LEAF)
            p.flat(u, v).shade(oval(0.05, 0.24, 0.16), color)


def empty_pool(p):
    p.resolution = 0.5
    p.floor().solid(rect(-4.6, -3.1, 9.2, 6.2, 0.5), CREAM, edge=3)
    p.floor().solid(rect(-4, -2.5, 8, 5), '#7fc4d6', edge=3)
    p.front(-2.5).shade(poly((-4, 0), (4, 0), (3, -1), (-4, -1)), '#5aa4c0')
    p.side(-4).shade(poly((-2.5, 0), (2.5, 0), (1.5, -1), (-2.5, -1)), '#4a88a8')
    for u in spread(-2, 3, 6):
        p.floor().stroke(line((u, -1.5), (u, 2.5)), WHITE, 2, 0.4)
    p.floor().fill(cloud(1, 0.8, 2, 1.2, 7), '#6f9a3a', 0.8)
    for u in (2, 2.6):
        p.side(u).rod(path('M-3 0 Q-2.9 1 -2.4 .6 L-2.4 -.9'), STEEL, 5)


def parasol(p):
    p.shadow(1.4)
    p.lathe(0, 0, [(0, 0.35), (0.1, 0.06), (0.9, 0.06), (0.92, 0.75), (1, 0.75)], WHITE)
    p.rod((0, 0, 1), (0.15, -0.15, 3), OAK, 6)
    rim = [(-1.3, 2.55), (-0.7, 2.1), (0.2, 1.95), (1.1, 2), (1.8, 2.3)]
    for index, (a, b) in enumerate(zip(rim, rim[1:])):
        if index == 2:
            p.flat().stroke(line((0.3, 3.3), b), IRON, 3)
        else:
            p.flat().solid(poly((0.3, 3.3), a, b), (RED, WHITE)[index % 2], edge=3)


def glass_wall(p):
    wall = p.front()
    wall.fill(panel(0, 0, 3, WALL), SKY, 0.55)
    wall.solid(panel(0, 0, 3, 0.8), '#d98f6a')
    for u in (-1, 0, 1):
        wall.stroke(arch(u, 0.85, 1, 2.65), WHITE, 8)
    wall.fill(poly((-0.4, 1.5), (0.1, 1.8), (0.4, 1.4), (0.3, 2.4), (-0.1, 2.2), (-0.3, 2.7)), IRON, 0.6)
    p.foliage(1.1, 0.1, 0.9, 0.5, 0.55, LEAF)


def fallen_tree(p):
    p.shadow(6, 1.3)
    roots = p.flat(-2.9, 0, 0.55)
    roots.solid(cloud(0, 0, 0.65, 0.75), WALNUT, edge=3)
    for x, y in around(7, 1, 0.5):
        roots.rod(path(f'M0 0 Q{x * .5 - y * .3:.2f} {y * .6 + x * .3:.2f} {x * .85 - .15:.2f} {y * .9:.2f}'),
                  '#a9713f', 11)
    p.flat().rod(line(project(-2.7, 0, 0.5), project(2, 0, 0.5)), '#a9713f', 80)
    p.flat().stroke(line(project(-2.6, 0, 0.75), project(1.8, 0, 0.75)), '#c58d55', 16)
    for u, z in ((-2.3, 0.45), (-1.2, 0.25), (-0.6, 0.55), (0.5, 0.3)):
        p.front().stroke(line((u, z), (u + 0.8, z + 0.03)), WALNUT, 4)
    p.rod((-0.8, 0, 0.85), (-0.4, -0.3, 1.7), '#a9713f', 18)
    p.foliage(-0.4, -0.3, 1.85, 0.45, 0.36, LEAF)
    for u, v, z, r in ((2.4, -0.6, 1.3, 1.1), (3.4, -0.2, 0.9, 1), (2.3, 0.6, 0.7, 0.95), (3.2, 0.7, 0.6, 0.85)):
        p.foliage(u, v, z, r, r * 0.85, '#62b647', 3)


def log(p):
    p.flat().rod(line(project(-0.3, 0, 0.3), project(0.3, 0, 0.3)), '#a9713f', 50)
    p.side(0.42).solid(oval(0, 0.3, 0.2, 0.26), PINE)


def chainsaw(p):
    plane = p.flat()
    plane.solid(rect(0.1, -0.1, 1, 0.22, 0.11), STEEL)
    for x in spread(0.3, 1, 7):
        plane.fill(poly((x - 0.04, 0.12), (x + 0.04, 0.12), (x, 0.19)) + poly((x - 0.04, -0.1), (x + 0.04, -0.1),
                                                                              (x, -0.17)), IRON)
    plane.rod(path('M-.35 .1 Q-.65 .1 -.55 -.1 L-.3 -.12 M-.2 .2 Q-.1 .5 .1 .2'), IRON, 5)
    plane.solid(rect(-0.4, -0.18, 0.62, 0.42, 0.1), ORANGE, edge=3)
    plane.solid(oval(-0.1, 0.03, 0.11), IRON)
