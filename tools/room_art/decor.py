"""Plants, lamps, pictures and the small things that stand on tables."""
from openings import *


def cup(p, u, v, z):
    p.drum(u, v, z, 0.13, 0.01, WHITE, edge=1.5)
    p.lathe(u, v, [(z + 0.02, 0.05), (z + 0.14, 0.085)], WHITE, WALNUT, 1.5)


def teapot(p, u, v, z):
    plane = p.flat(u, v, z)
    plane.rod(path('M-.15 .14 Q-.28 .14 -.32 .3 M.15 .26 C.38 .34 .36 .06 .15 .1'), WHITE, 3)
    p.ball(u, v, z + 0.16, 0.19, '#eaf4ff')
    plane.fill(cloud(0, 0.14, 0.07, 0.07, 5), BLUE)
    p.ball(u, v, z + 0.37, 0.04, GOLD)


def bottle(p, u, v, z, color):
    p.lathe(u, v, [(z, 0.075), (z + 0.24, 0.075), (z + 0.32, 0.03), (z + 0.44, 0.03)], color, edge=1.5)
    p.flat(u, v, z).fill(panel(0, 0.04, 0.15, 0.11), CREAM)


def candle(p, u, v, z):
    p.lathe(u, v, [(z, 0.09), (z + 0.05, 0.03), (z + 0.15, 0.06)], GOLD, edge=1.5)
    p.drum(u, v, z + 0.15, 0.035, 0.25, WHITE, edge=1.5)
    p.flat(u, v, z).glow(oval(0, 0.5, 0.25), LEMON, 0.8)
    p.flat(u, v, z).shade(leaf(0, 0.41, 0, 0.2, 0.5), LEMON, ORANGE)


def cake(p, u, v, z, color, r=0.26):
    p.drum(u, v, z, r + 0.06, 0.02, WHITE, edge=1.5)
    p.drum(u, v, z + 0.03, r, 0.22, color, light(color, 0.6), 1.5)
    for a, b in around(5, r * 0.65):
        p.ball(u + a, v + b, z + 0.29, 0.045, RED, 1)


def blossoms(p, u, v, z, rx, ry, colors, count=8):
    for index in range(count):
        angle, reach = index * 2.4, ((index + 0.5) / count) ** 0.5
        x, y = math.cos(angle) * reach * rx, math.sin(angle) * reach * ry
        p.flat(u, v, z).solid(cloud(x, y, 0.11, 0.1, 5), colors[index % len(colors)], edge=1)
        p.flat(u, v, z).fill(oval(x, y, 0.035), LEMON)


def plant(p, style):
    p.shadow(0.8)
    plane = p.flat(0, 0, 0.6)
    if style == 'palm':
        p.lathe(0, 0, [(0, 0.24), (0.3, 0.38), (0.55, 0.32), (0.62, 0.36)], BLUE, WALNUT)
        plane.rod(path('M0 0 Q.08 .5 0 1'), OAK, 9)
        for dx, dy in ((-0.45, 0.85), (0.45, 0.85), (0, 1), (-0.85, 0.45), (0.85, 0.45), (-0.85, -0.1), (0.85, -0.1),
                       (-0.4, -0.4), (0.45, -0.35)):
            plane.solid(leaf(0, 1, dx, dy, 0.32), FOREST if dy > 0.6 else LEAF)
            plane.stroke(line((0, 1), (dx * 0.8, 1 + dy * 0.8)), light(LEAF, 0.45))
    elif style == 'lemon':
        p.box(0, 0, 0, 0.66, 0.66, 0.6, WHITE, top=WALNUT)
        p.front(0.33).inset(panel(0, 0.12, 0.42, 0.36), WHITE)
        plane.rod(line((0, 0), (0, 0.8)), WALNUT, 7)
        p.foliage(0, 0, 1.75, 0.68, 0.64, '#4aa94a')
        for x, y in around(6, 0.42, 0.4) + [(0, 0)]:
            plane.solid(oval(x, 1.15 + y, 0.08, 0.1), LEMON, GOLD, 1.5)
    elif style == 'roses':
        p.lathe(0, 0, [(0, 0.3), (0.12, 0.3), (0.2, 0.12), (0.55, 0.1), (0.75, 0.36), (1, 0.42)], CREAM)
        p.foliage(0, 0, 1.35, 0.66, 0.5, FOREST)
        blossoms(p, 0, 0, 1.4, 0.55, 0.4, [PINK, RED, WHITE], 13)
    elif style == 'cactus':
        p.lathe(0, 0, [(0, 0.24), (0.48, 0.34), (0.5, 0.38), (0.62, 0.38)], '#dd7a4a', SAND)
        plane.rod(path('M0 .55 Q-.45 .5 -.42 1.05 M0 .8 Q.45 .75 .42 1.3'), '#58b56c', 20)
        plane.solid(arch(0, -0.05, 0.42, 1.7), '#58b56c')
        plane.stroke(path('M-.08 .1 L-.08 1.45 M.08 .1 L.08 1.45'), FOREST)
        blossoms(p, 0, 0, 2.27, 0.1, 0.03, [PINK], 2)
    elif style == 'fern':
        p.legs(0.4, 0.4, 0.6, WALNUT, 5)
        p.lathe(0, 0, [(0.45, 0.24), (0.6, 0.34), (0.95, 0.34)], GOLD, WALNUT)
        for index, (x, y) in enumerate(around(20)[:11]):
            plane.solid(leaf(0, 0.35, x * 0.85, y * (1.2 - index % 2 * 0.35), 0.3), (FOREST, LEAF)[index % 2])
    else:
        p.lathe(0, 0, [(0, 0.24), (0.6, 0.36)], '#dd7a4a', WALNUT)
        plane.rod(path('M0 0 Q0 .9 -.45 .6 M0 .2 Q.1 1.2 .5 .85'), WALNUT, 3)
        for x, y in ((-0.45, 0.6), (0.5, 0.85)):
            plane.solid(leaf(x, y, x * 0.2, -0.4, 0.4), OAK)


def sconce(p):
    wall = p.front(0.03)
    wall.solid(oval(0, 2.3, 0.11, 0.2), GOLD)
    if p.worn:
        wall.stroke(path('M0 2.3 Q.25 2.1 .1 1.8'), IRON, 3)
        p.lathe(0.15, 0.1, [(1.5, 0.17), (1.78, 0.08)], SAND)
        return
    for u in (-0.24, 0.24):
        p.front(0.15).rod(path(f'M0 2.3 Q{u} 2.1 {u} 2.5'), GOLD, 3)
        p.lathe(u, 0.15, [(2.48, 0.14), (2.76, 0.08)], '#fff2b3', WHITE, 2)


def halo(p):
    p.resolution = 0.25
    p.flat().glow(oval(0, 0, 1.25), '#fff0a0', 0.6)


def floor_lamp(p, color):
    p.shadow(0.6)
    p.lathe(0, 0, [(0, 0.26), (0.1, 0.05), (1, 0.03), (1.08, 0.07), (1.16, 0.03), (1.9, 0.03)], GOLD, edge=2)
    p.lathe(0, 0, [(1.85, 0.4), (2.4, 0.22)], color, '#fffbd9')
    for x in spread(-0.5, 0.5, 7):
        p.flat(0, 0, 1.8).solid(oval(x, -0.27 * (1 - (x / 0.57) ** 2) ** 0.5, 0.04), GOLD, edge=1)


def lit(piece, atlas, height):
    """A lamp with its pool of light. Give every room the building's atlas for it: the halos then share one page."""
    return [piece, Piece(atlas(halo), piece.u, piece.v, piece.z + height, 'overhead', motion='glow')]


def painting(p, subject):
    width = 1.7 if subject == 'coast' else 0.95
    p.slab(panel(0, 1.8, width, 1.2, 0.04), 0.07, 0.07, GOLD)
    wall = p.front(0.07)
    canvas = panel(0, 1.91, width - 0.22, 0.98)
    if subject == 'coast':
        wall.solid(canvas, '#ffb27a', LEMON)
        wall.fill(oval(0.3, 2.35, 0.22), WHITE)
        wall.fill(panel(0, 1.92, 1.46, 0.38), BLUE)
        wall.fill(poly((-0.3, 2.25), (-0.3, 2.75), (0, 2.25)) + poly((-0.35, 2.25), (-0.35, 2.6), (-0.55, 2.25)), WHITE)
        wall.fill(poly((-0.6, 2.2), (0.05, 2.2), (-0.08, 2.07), (-0.5, 2.07)), RED)
    elif subject == 'burger':
        wall.solid(canvas, TEAL)
        for z, height, color in ((2.1, 0.12, OAK), (2.21, 0.1, WALNUT), (2.3, 0.06, LEAF)):
            wall.solid(panel(0, z, 0.56, height, 0.05), color, edge=1)
        wall.solid(arch(0, 2.36, 0.56, 0.26, 0.24), '#f2a94c', edge=1)
    elif subject == 'donut':
        wall.solid(canvas, NAVY)
        wall.stroke(oval(0, 2.4, 0.2), PINE, 20)
        wall.stroke(oval(0, 2.42, 0.19), PINK, 14)
    elif subject == 'record':
        wall.solid(canvas, WINE)
        wall.solid(oval(0, 2.4, 0.3), GOLD)
        wall.stroke(oval(0, 2.4, 0.2), CREAM, 1.5)
        wall.fill(oval(0, 2.4, 0.08), INK)
    else:
        wall.solid(canvas, CREAM)
        wall.fill(oval(-0.15, 2.18, 0.1, 0.08) + oval(0.15, 2.26, 0.1, 0.08), PLUM)
        wall.stroke(path('M-.07 2.2 L-.07 2.62 .23 2.7 .23 2.28'), PLUM, 4)


def bunting(p):
    wall = p.front(0.25)
    wall.stroke(path('M-1.5 3.55 Q0 2.95 1.5 3.55'), INK, 2)
    for index, u in enumerate(spread(-1.25, 1.25, 7)):
        left, right = [(x, 3.25 + 0.3 * (x / 1.5) ** 2) for x in (u - 0.16, u + 0.16)]
        wall.solid(poly(left, right, (u, left[1] - 0.36)), BRIGHTS[index], edge=1.5)


def fairy_lights(p):
    wall = p.front(0.25)
    wall.stroke(path('M-1.5 3.55 Q0 2.95 1.5 3.55'), INK, 2)
    for index, u in enumerate(spread(-1.25, 1.25, 6)):
        z = 3.17 + 0.3 * (u / 1.5) ** 2
        p.flat(u, 0.25, z).glow(oval(0, 0, 0.3), LEMON, 0.8)
        p.ball(u, 0.25, z, 0.08, light(BRIGHTS[index], 0.4), 1.5)


def balloons(p):
    plane = p.flat()
    for index, (x, y) in enumerate(((0, 2.45), (-0.38, 2.1), (0.38, 2.15), (-0.12, 1.75), (0.26, 1.62))):
        plane.stroke(path(f'M0 .15 Q{x * .2} 1 {x} {y - .3}'), WHITE, 2)
        plane.solid(oval(x, y, 0.27, 0.32), light(BRIGHTS[index]), BRIGHTS[index])
        plane.fill(oval(x - 0.1, y + 0.13, 0.05, 0.08), WHITE, 0.7)
    p.box(0, 0, 0, 0.22, 0.22, 0.2, GOLD)


def runner(p):
    p.resolution = 0.7
    p.floor().solid(panel(0, -3.4, 2, 6.8, 0.1), RED, dark(RED, 0.1))
    p.floor().stroke(panel(0, -3.25, 1.7, 6.5), GOLD, 4)
    for v in spread(-2.5, 2.5, 5):
        p.floor().fill(star(0, v, 0.32, 4), GOLD)


def rope_posts(p):
    for u in (-1, 1):
        p.shadow(0.35, u=u)
    p.front().rod(path('M-1 .85 Q0 .2 1 .85'), WINE, 6)
    for u in (-1, 1):
        p.lathe(u, 0, [(0, 0.18), (0.08, 0.04), (0.9, 0.04)], GOLD, edge=2)
        p.ball(u, 0, 0.98, 0.1, GOLD)


def menu_stand(p):
    p.shadow(0.8, 0.6)
    for u in (-0.35, 0.35):
        p.rod((u, -0.35, 0), (u, 0, 1.4), OAK, 6)
        p.rod((u, 0.1, 0), (u, 0.05, 1.4), OAK, 6)
    p.slab(arch(0, 0.4, 0.95, 1.2, 0.25), 0.14, 0.06, OAK)
    face = p.front(0.14)
    face.solid(arch(0, 0.48, 0.79, 1.04, 0.2), '#34504a')
    face.stroke(arch(0, 1.1, 0.4, 0.22) + line((-0.27, 1.08), (0.27, 1.08)), WHITE, 2.5)
    for z, color in ((0.92, PINK), (0.78, LEMON), (0.64, SKY)):
        face.stroke(line((-0.26, z), (0.1, z)) + line((0.2, z), (0.26, z)), color, 3)


def coat_stand(p):
    p.shadow(0.6)
    p.lathe(0, 0, [(0, 0.3), (0.12, 0.05), (2.3, 0.04)], WALNUT, edge=2)
    plane = p.flat()
    plane.rod(path('M-.35 2.2 Q-.25 1.9 0 1.95 .25 1.9 .35 2.2'), GOLD, 3)
    plane.solid(path('M-.25 2 Q-.55 1.7 -.55 .85 -.3 .75 -.05 .85 0 1.7 -.25 2 Z'), BLUE)
    plane.stroke(line((-0.28, 1.8), (-0.3, 0.85)), NAVY)
    plane.rod(path('M.22 2 Q.32 1.6 .24 1.2'), RED, 9)
    p.lathe(0, 0, [(2.25, 0.25), (2.28, 0.15), (2.48, 0.13)], SAND, edge=2)


def telephone(p):
    p.resolution = 2  # It is also an icon.
    p.cushion(0, 0, 0, 0.66, 0.56, 0.26, RED, 0.13)
    dial = p.floor(0.26)
    dial.solid(oval(0, 0.1, 0.16), WHITE)
    for u, v in around(7, 0.1):
        dial.fill(oval(u, 0.1 + v, 0.022), INK)
    p.front(-0.14).rod(path('M-.3 .38 Q-.3 .5 0 .5 .3 .5 .3 .38'), RED, 10)
    for u in (-0.3, 0.3):
        p.lathe(u, -0.14, [(0.27, 0.11), (0.34, 0.1), (0.41, 0.05)], RED, edge=2)


def desk_things(p):
    """The guest book, bell and flowers of the reception desk."""
    p.lathe(-1.65, 0, [(0, 0.1), (0.15, 0.16), (0.4, 0.07)], BLUE, edge=2)
    p.foliage(-1.65, 0, 0.62, 0.32, 0.24, LEAF, 1.5, 6)
    blossoms(p, -1.65, 0, 0.66, 0.24, 0.16, [PINK, WHITE], 5)
    p.box(0.45, 0.15, 0, 0.95, 0.6, 0.05, NAVY, edge=2)
    for u in (0.23, 0.67):
        p.box(u, 0.15, 0.05, 0.42, 0.52, 0.04, WHITE, edge=1)
        for v in (0, 0.14, 0.28):
            p.floor(0.09).stroke(line((u - 0.13, v), (u + 0.13, v)), STEEL)
    p.lathe(1.5, 0.15, [(0, 0.18), (0.05, 0.15), (0.15, 0.13), (0.22, 0.05), (0.28, 0.03)], GOLD, edge=2)


def bar_things(p):
    p.box(-1.4, 0, 0, 0.7, 0.55, 0.62, STEEL, 0.1)
    p.front(0.28).solid(panel(-1.4, 0.08, 0.45, 0.3, 0.04), IRON)
    p.front(0.28).solid(oval(-1.4, 0.5, 0.06), RED)
    for u, color in ((-0.4, ORANGE), (0.1, PINK), (0.55, LEAF)):
        p.lathe(u, 0.2, [(0, 0.07), (0.32, 0.1)], color, edge=1.5)
        p.rod((u, 0.2, 0.3), (u + 0.08, 0.15, 0.55), WHITE, 2)
    p.lathe(1.4, 0, [(0, 0.14), (0.18, 0.32)], WHITE, edge=2)
    for (a, b), color in zip(((-0.1, -0.1), (0.14, -0.05), (-0.05, 0.14), (0.1, 0.1)), (LEMON, RED, LEAF, ORANGE)):
        p.ball(1.4 + a, b, 0.27, 0.12, color, 1.5)


def showpiece(p, style):
    if style == 'fountain':
        fountain(p)
        return
    p.shadow(2.8, 1.2)
    base = NAVY if style == 'aquarium' else PINK
    p.box(0, 0, 0, 2.8, 1.2, 0.8, base, top=SAND if style == 'aquarium' else WHITE)
    for u in (-0.9, 0, 0.9):
        p.front(0.6).inset(panel(u, 0.15, 0.72, 0.5, 0.05), base)
    if style == 'aquarium':
        p.box(0, 0, 0.8, 2.7, 1.1, 1.3, '#4cc4ee', top='#b8f0fb')
        glass = p.front(0.55)
        glass.fill(panel(0, 0.82, 2.66, 0.18), SAND)
        for u in (-1.1, -0.9, 0.3, 1.05):
            glass.stroke(path(f'M{u} .95 Q{u - .15} 1.15 {u} 1.3 {u + .15} 1.45 {u} 1.6'), FOREST if u < 0.5 else PINK,
                         6)
        for u, z, color in ((-0.45, 1.7, ORANGE), (0.6, 1.75, LEMON), (-0.15, 1.25, RED)):
            glass.solid(poly((u + 0.12, z), (u + 0.34, z + 0.13), (u + 0.34, z - 0.13)) + oval(u, z, 0.2, 0.13), color,
                        edge=1.5)
            glass.fill(oval(u - 0.1, z + 0.03, 0.025), INK)
            glass.stroke(oval(u - 0.28, z + 0.18, 0.035), WHITE, 1.5)
        p.floor(2.1).rod(rect(-1.35, -0.55, 2.7, 1.1), GOLD, 4)
        return
    for z, colors in ((0.8, (WALNUT, PINK, LEMON)), (1.45, (MINT, CREAM, ORANGE))):
        p.floor(z).fill(rect(-1.35, -0.55, 2.7, 1.1), SKY, 0.5)
        for u, color in zip((-0.88, 0, 0.88), colors):
            cake(p, u, 0.15, z, color)
    p.front(0.58).fill(panel(0, 0.8, 2.7, 1.2), WHITE, 0.18)
    p.legs(2.7, 1.1, 1.2, GOLD, 3, z=0.8)
    p.floor(2).rod(rect(-1.35, -0.55, 2.7, 1.1), GOLD, 3)


def fountain(p):
    water = '#6f8a4a' if p.worn else '#6fd3f2'
    p.shadow(2.5)
    p.lathe(0, 0, [(0, 1.15), (0.35, 1.15), (0.38, 1.25), (0.5, 1.25)], '#f0e6d6')
    p.floor(0.5).solid(oval(0, 0, 1.05), dark(water, 0.15), water)
    p.floor(0.5).stroke(oval(0, 0, 0.75), light(water, 0.5), 2)
    p.lathe(0, 0, [(0.5, 0.26), (0.7, 0.12), (1.1, 0.15), (1.35, 0.6), (1.42, 0.62)], '#f0e6d6', water)
    p.lathe(0, 0, [(1.42, 0.1), (1.8, 0.07), (1.95, 0.28), (2, 0.28)], '#f0e6d6', water)
    if p.worn:
        p.flat().stroke(path('M-.7 -.3 L-.6 -.5 -.75 -.6 -.65 -.75 M.5 -.35 L.6 -.55 .5 -.75'), IRON, 3)
        return
    for side in (-1, 1):
        for jet in ('M0 2 Q.1 2.8 .35 2.3 .5 2 .55 1.5', 'M.8 1.35 Q1.05 1.2 1.08 .55'):
            p.flat().stroke(moved(path(jet), sx=side), '#d5f6ff', 5, 0.9)
