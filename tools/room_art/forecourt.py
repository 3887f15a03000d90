"""The forecourt: a paved square round a fountain, where guests first arrive."""
from clutter import *
from garden import *
from grounds import common

WIDTH, DEPTH = 18, 15
FOUNTAIN = (9, 7.5)
BASIN = 2.1
LAMPS = ((5, 3.6), (13, 3.6), (5, 11.4), (13, 11.4))
BENCHES = ((5.6, 1.9, False), (12.4, 1.9, False), (2.1, 7.5, True))
TREES = ((1.6, 1.6), (16.4, 1.6), (1.6, 13.4))
GATE = (7.4, 10.6)
CAFE = ((15, 9.6), (15.4, 12.6))
WATER = '#5fc8ee'
STONE_NEW = '#efe4d0'

old, new = Atlas('r5a3_old', worn=True), Atlas('r5a3_new')


# The drawings of this area.

def paving(p, style):
    """The square's ground, soft enough to be kept at half density."""
    if style == 'flags':
        floor_flags(p, '#e8cfa4')
    elif style == 'cobbles':
        floor = p.floor()
        floor.fill(rect(-1.52, -1.52, 3.04, 3.04), '#9d97a4')
        for row in range(6):
            for col in range(6):
                u, v = -1.5 + col * 0.5 + (0.25 if row % 2 else 0), -1.5 + row * 0.5
                tone = mix('#d8d2dc', p.random.choice(['#f2e6d6', '#b9b4c8']), p.random.uniform(0, 0.5))
                floor.fill(rect(max(u + 0.03, -1.5), v + 0.03, min(0.44, 1.5 - u), 0.44, 0.14), tone)
    else:
        floor = p.floor()
        floor.fill(rect(-1.52, -1.52, 3.04, 3.04), '#c87b52')
        for row in range(12):
            for col in range(6):
                u, v = -1.5 + col * 0.5, -1.5 + row * 0.25
                if (row + col) % 2:
                    floor.fill(rect(u + 0.02, v + 0.02, 0.46, 0.21), mix('#e79a68', CREAM, p.random.uniform(0, 0.25)))
                else:
                    floor.fill(rect(u + 0.02, v + 0.02, 0.21, 0.46 if row < 11 else 0.21),
                               mix('#d8805a', WINE, p.random.uniform(0, 0.2)))
    p.resolution = 0.5


def basin(p):
    p.resolution = 0.7
    stone = '#bdb3a5' if p.worn else STONE_NEW
    p.shadow(2 * BASIN + 0.5)
    p.lathe(0, 0, [(0, BASIN), (0.42, BASIN), (0.45, BASIN + 0.1), (0.6, BASIN + 0.1)], stone)
    p.floor(0.6).solid(oval(0, 0, BASIN - 0.15), dark(stone, 0.35), dark(stone, 0.2))
    if p.worn:
        p.floor(0.6).fill(cloud(0.3, -0.2, 1.1, 0.7, 7), '#6f8a4a', 0.8)
        p.flat().stroke(path('M-1.6 .15 L-1.4 .4 -1.55 .55 M1.2 .1 L1.35 .35 1.25 .5'), IRON, 3)
        p.lathe(0, 0, [(0.6, 0.3), (1.1, 0.2), (1.2, 0.32)], stone)
        return
    for x, y in around(12, BASIN - 0.05):
        p.floor(0.6).fill(oval(x, y, 0.05), light(stone, 0.4))


def water(p):
    p.resolution = 0.5
    p.floor(0.5).solid(oval(0, 0, BASIN - 0.16), '#9fe6fb', WATER, 1)
    for r in (0.7, 1.25, 1.7):
        p.floor(0.5).stroke(oval(0, 0, r), WHITE, 2, 0.45)


def crown(p, style):
    """What rises from the middle of the basin."""
    stone = STONE_NEW
    if style == 'tiers':
        p.lathe(0, 0, [(0.5, 0.3), (0.7, 0.16), (1.3, 0.18), (1.55, 0.85), (1.62, 0.88)], stone, WATER)
        p.lathe(0, 0, [(1.62, 0.14), (2.2, 0.1), (2.42, 0.45), (2.48, 0.47)], stone, WATER)
        p.lathe(0, 0, [(2.48, 0.1), (2.8, 0.06), (2.9, 0.14), (3.05, 0.04)], GOLD)
    elif style == 'swan':
        p.lathe(0, 0, [(0.5, 0.5), (0.9, 0.45), (0.95, 0.55)], '#7fb9b0')
        plane = p.flat(0, 0, 0.95)
        plane.solid(path('M-.75 .1 Q-.8 .75 -.1 .7 .5 .65 .8 .95 .6 .3 .3 .05 Z'), WHITE, '#dce9f1')
        plane.solid(path('M-.4 .5 Q-.75 1 -.55 1.5 -.4 1.85 -.15 1.7 -.3 1.5 -.42 1.2 -.35 .8 -.15 .55 Z'), WHITE,
                    '#e6f0f6')
        plane.solid(poly((-0.16, 1.72), (0.12, 1.64), (-0.14, 1.58)), ORANGE, edge=1.5)
        plane.fill(oval(-0.24, 1.7, 0.035), INK)
        plane.solid(leaf(0.05, 0.55, 0.7, 0.5, 0.45), '#eef5fa')
    else:
        p.box(0, 0, 0.5, 0.9, 0.9, 0.5, '#8fa7c9', top=STONE_NEW)
        p.lathe(0, 0, [(1, 0.32), (2.2, 0.2), (2.3, 0.28)], '#cfd9ea')
        p.ball(0, 0, 2.65, 0.36, GOLD)
        for angle in range(4):
            x, y = around(4, 0.45, 0.125)[angle]
            p.floor(1.02).fill(oval(x, y, 0.08), NAVY)


def jets(p, style):
    p.resolution = 0.6
    spray = p.flat()
    if style == 'tiers':
        shapes = ['M0 3 Q.15 3.6 .4 3.2 .55 2.9 .6 2.6', 'M.4 2.45 Q.7 2.3 .75 1.7', 'M.85 1.6 Q1.25 1.4 1.3 .7']
    elif style == 'swan':
        shapes = ['M-.35 1.95 Q-.1 2.8 .4 2.2 .7 1.8 .9 1', 'M-1.2 .7 Q-1.05 1.4 -.8 1.3']
    else:
        shapes = ['M0 3 Q.1 3.9 .5 3.4 .85 2.9 1 1.6 1.15 1 1.2 .7', 'M.6 1.1 Q.9 1.7 1.4 .7']
    for side in (-1, 1):
        for jet in shapes:
            spray.stroke(moved(path(jet), sx=side), WHITE, 6, 0.6)
            spray.stroke(moved(path(jet), sx=side), '#d5f6ff', 3, 0.9)
    for x, y in around(9, 1.3):
        p.floor(0.52).stroke(oval(x * 0.9, y * 0.9, 0.12, 0.06), WHITE, 2, 0.7)


def lily_pads(p):
    for x, y, flower in ((-1.2, 0.5, PINK), (0.9, 0.9, WHITE), (1.2, -0.6, None), (-0.4, 1.3, None), (-1.1, -0.8, LEMON)):
        p.floor(0.52).solid(path(f'M{x} {y} L{x + .3} {y + .06} Q{x + .2} {y + .32} {x} {y + .3} '
                                 f'{x - .3} {y + .22} {x - .3} {y} {x - .28} {y - .28} {x} {y - .28} '
                                 f'{x + .3} {y - .22} {x + .3} {y - .06} Z'), '#71c456', FOREST, 1.5)
        if flower:
            p.flat(x, y, 0.55).solid(star(0, 0.04, 0.14, 6, 0.5), flower, edge=1)
            p.flat(x, y, 0.55).fill(oval(0, 0.04, 0.04), GOLD)


def coins(p):
    for x, y in ((0.5, 1.2), (-0.8, 0.9), (1.3, 0.2), (-0.2, 1.6), (0.9, 0.8), (-1.3, 0.4)):
        p.floor(0.53).solid(oval(x, y, 0.07, 0.05), GOLD, edge=1)
        p.flat(0, 0, 0.53).glow(oval(*project(x, y), 0.16), '#fff6b0', 0.7)


def ducklings(p):
    for u, v, size in ((1.1, 0.6, 1), (1.4, -0.1, 0.6), (1.45, 0.35, 0.6)):
        plane = p.flat(u, v, 0.5)
        plane.stroke(oval(0, 0.03, 0.45 * size, 0.15 * size), WHITE, 3, 0.6)
        body = moved(path('M-.3 .2 Q-.3 -.05 0 -.03 .3 -.03 .4 .3 .1 .2 -.1 .3 Z'), sx=size, sy=size)
        plane.solid(body, WHITE if size == 1 else LEMON, edge=2)
        plane.solid(moved(leaf(-0.28, 0.4, -0.2, -0.03, 0.5), sx=size, sy=size), ORANGE, edge=1)
        plane.solid(oval(-0.2 * size, 0.42 * size, 0.14 * size), WHITE if size == 1 else LEMON, edge=2)
        plane.fill(oval(-0.24 * size, 0.45 * size, 0.025), INK)


def garden_bench(p, style):
    p.shadow(2.1, 0.8)
    if style == 'stone':
        for u in (-0.8, 0.8):
            p.box(u, 0, 0, 0.3, 0.6, 0.42, '#c9c0b4', top=STONE_NEW)
        p.box(0, 0, 0.42, 2.2, 0.7, 0.14, STONE_NEW, 0.05)
        p.front(0.36).stroke(line((-0.9, 0.49), (0.9, 0.49)), '#c9c0b4', 2)
        return
    if style == 'scroll':
        metal, slat = '#2f6f6a', '#f4efe6'
        for u in (-0.95, 0.95):
            p.side(u).rod(path('M.3 0 Q.1 .3 .25 .5 .4 .7 .05 .72 M-.25 0 L-.28 1.15 Q-.15 1.3 -.32 1.38'), metal, 5)
        p.front(-0.28).rod(path('M-.9 .75 Q-.6 1.25 -.3 .95 0 1.35 .3 .95 .6 1.25 .9 .75'), metal, 4)
    else:
        metal, slat = WALNUT, '#e9a35f'
        p.legs(1.8, 0.5, 0.5, metal, 7)
        for u in (-0.9, 0, 0.9):
            p.rod((u, -0.3, 0.5), (u, -0.33, 1.18), metal, 6)
    for z in (0.72, 0.98):
        p.box(0, -0.27, z, 2.1, 0.06, 0.17, slat, edge=2)
    for v in (-0.12, 0.17):
        p.box(0, v, 0.48, 2.1, 0.25, 0.06, slat, edge=2)
    if style == 'scroll':
        p.legs(1.9, 0.55, 0.5, metal, 5)


def bench_broken(p):
    p.shadow(2, 0.7)
    p.rod((-0.85, -0.2, 0), (-0.85, -0.2, 0.5), IRON, 6)
    p.rod((0.85, 0.2, 0), (0.7, 0.15, 0.35), IRON, 6)
    p.box(-0.1, -0.1, 0.4, 2, 0.25, 0.06, OAK, edge=2)
    p.box(0.4, 0.4, 0, 1.2, 0.2, 0.06, OAK, edge=2)
    p.box(-0.5, -0.27, 0.72, 1.1, 0.06, 0.17, OAK, edge=2)


def flower_bed(p, style):
    p.ink, p.resolution = SOFT_INK, 0.8
    p.box(0, 0, 0, 3, 1.4, 0.15, STONE_NEW, 0.6, edge=1.5)
    p.floor(0.15).fill(rect(-1.35, -0.55, 2.7, 1.1, 0.5), '#8f5f3a')
    if style == 'roses':
        for u in (-0.85, 0, 0.85):
            p.foliage(u, 0, 0.5, 0.48, 0.36, '#4f9f46', 2, 7)
            blossoms(p, u, 0, 0.58, 0.36, 0.24, [RED, PINK, WHITE], 6)
    elif style == 'lavender':
        for v in (-0.25, 0.25):
            for u in spread(-1.1, 1.1, 5):
                plane = p.flat(u, v, 0.15)
                plane.fill(cloud(0, 0.15, 0.2, 0.14, 5), '#6aa45a')
                for dx in (-0.09, 0, 0.09):
                    plane.stroke(line((dx, 0.15), (dx * 2, 0.55)), '#5c8f4e', 2)
                    plane.solid(leaf(dx * 2, 0.45, dx * 0.6, 0.28, 0.5), '#a07be0', '#7b58c4', 1)
    else:
        for v in (-0.25, 0.25):
            for index, u in enumerate(spread(-1.1, 1.1, 6)):
                plane = p.flat(u, v, 0.15)
                plane.fill(leaf(0, 0, -0.15, 0.28, 0.3) + leaf(0, 0, 0.15, 0.26, 0.3), LEAF)
                plane.stroke(line((0, 0), (0, 0.36)), FOREST, 3)
                plane.solid(path('M-.1 .34 L-.1 .52 -.05 .46 0 .55 .05 .46 .1 .52 .1 .34 Q0 .28 -.1 .34 Z'),
                            (RED, GOLD, PINK)[(index + (v > 0)) % 3], edge=1.5)


def topiary(p):
    p.ink = SOFT_INK
    p.shadow(0.9)
    p.box(0, 0, 0, 0.7, 0.7, 0.55, '#d9c6a8', top='#8f5f3a')
    p.flat().rod(line((0, 0.55), (0, 1.2)), WALNUT, 6)
    for z, r in ((1.05, 0.42), (1.75, 0.34), (2.3, 0.22)):
        p.flat(0, 0, z).solid(oval(0, 0, r), '#4fa64c', '#2f7f45')
        p.flat(0, 0, z).fill(oval(-r * 0.3, r * 0.35, r * 0.4, r * 0.3), '#8bd17a', 0.7)


def urn(p):
    p.shadow(0.8)
    p.box(0, 0, 0, 0.6, 0.6, 0.4, STONE_NEW)
    p.lathe(0, 0, [(0.4, 0.14), (0.55, 0.1), (0.7, 0.3), (1, 0.38), (1.08, 0.42)], STONE_NEW, '#8f5f3a')
    p.foliage(0, 0, 1.28, 0.5, 0.3, '#4f9f46', 2, 7)
    blossoms(p, 0, 0, 1.3, 0.42, 0.22, [ORANGE, LEMON, WHITE], 7)
    p.flat().stroke(path('M-.35 1.1 Q-.55 .8 -.45 .5 M.35 1.1 Q.55 .85 .5 .6'), LEAF, 4)


def cafe_set(p, style):
    """A table for two with its chairs."""
    p.shadow(2.2, 1.6)
    top = {'bistro': WHITE, 'farm': '#d99a5b', 'mosaic': '#4fb7c6'}[style]
    legs = {'bistro': IRON, 'farm': WALNUT, 'mosaic': GOLD}[style]

    def chair(u, v, back):
        if style == 'farm':
            p.legs(0.42, 0.42, 0.45, legs, 5, u, v)
            p.box(u, v, 0.45, 0.48, 0.48, 0.07, top, edge=2)
            p.box(u, v + back * 0.21, 0.52, 0.48, 0.06, 0.55, top, edge=2)
        else:
            p.flat(u, v, 0).rod(line((0, 0), (0, 0.46)), legs, 5)
            p.flat(u, v, 0).rod(path('M-.18 0 L0 .15 .18 0'), legs, 4)
            p.floor(0.46).solid(oval(u, v, 0.26), WHITE if style == 'bistro' else '#f07b5a')
            p.front(v + back * 0.2).rod(path(f'M{u - .22} .48 Q{u - .26} 1.05 {u} 1.02 {u + .26} 1.05 {u + .22} .48'),
                                       legs, 4)

    chair(-0.15, -0.75, -1)
    if style == 'farm':
        p.legs(0.8, 0.8, 0.72, legs, 7)
        p.box(0, 0, 0.72, 1, 1, 0.08, top, edge=2)
    else:
        p.flat().rod(line((0, 0), (0, 0.74)), legs, 6)
        p.floor(0).solid(oval(0, 0, 0.3), legs)
        p.lathe(0, 0, [(0.74, 0.55), (0.8, 0.55)], top)
        if style == 'mosaic':
            for x, y in around(7, 0.32):
                p.floor(0.8).fill(oval(x, y, 0.08), (WHITE, ORANGE, NAVY)[round(x * 9) % 3])
    chair(0.15, 0.75, 1)


def sunshade(p, style):
    p.rod((0, 0, 0.8), (0, 0, 2.85), WHITE if style != 'farm' else WALNUT, 5)
    plane = p.flat()
    if style == 'bistro':
        rim = [(-1.35, 2.35), (-0.75, 2.1), (0, 2.02), (0.75, 2.1), (1.35, 2.35)]
        for index, (a, b) in enumerate(zip(rim, rim[1:])):
            plane.solid(poly((0, 3.05), a, b), (NAVY, WHITE)[index % 2], edge=2.5)
        plane.stroke(line(*rim), NAVY, 3)
    elif style == 'farm':
        plane.solid(path('M-1.3 2.3 L0 3.1 1.3 2.3 0 1.85 Z'), '#e8dcc0', '#cbb995', 2.5)
        for x in (-1.3, 1.3, 0):
            plane.stroke(path(f'M{x} {2.3 if x else 1.85} Q{x * .9} {2.15 if x else 1.7} {x * .8} {2.25 if x else 1.75}'),
                         '#b49a70', 2)
    else:
        plane.solid(path('M-1.4 2.25 Q-.8 3.2 0 3.15 .8 3.2 1.4 2.25 .7 2.5 0 2.2 -.7 2.5 -1.4 2.25 Z'), ORANGE,
                    '#e0602f', 2.5)
        plane.fill(path('M-.7 2.5 Q-.35 2.95 0 3.1 0 2.2 Z'), LEMON, 0.6)
    plane.solid(oval(0, 3.1, 0.07), GOLD, edge=1.5)


def table_things(p):
    teapot(p, -0.2, 0, 0.8)
    cup(p, 0.3, -0.2, 0.8)
    cup(p, 0.25, 0.3, 0.8)
    cake(p, -0.25, 0.35, 0.8, PINK, 0.16)


def sundial(p):
    p.shadow(0.8)
    p.lathe(0, 0, [(0, 0.32), (0.15, 0.32), (0.2, 0.14), (0.85, 0.12), (0.92, 0.36), (1, 0.36)], STONE_NEW, '#e7c46a')
    for x, y in around(12, 0.28):
        p.floor(1).fill(oval(x, y, 0.025), WALNUT)
    p.flat(0, 0, 1).solid(poly((-0.02, 0), (0.22, 0.3), (0.22, 0)), GOLD, edge=1.5)


def gatepost(p):
    p.shadow(0.9)
    p.box(0, 0, 0, 0.8, 0.8, 0.2, '#cfc4b4', top=STONE_NEW)
    p.box(0, 0, 0.2, 0.62, 0.62, 1.6, STONE_NEW)
    p.front(0.31).inset(panel(0, 0.5, 0.36, 0.9), STONE_NEW)
    p.box(0, 0, 1.8, 0.78, 0.78, 0.14, '#f7efe2')
    p.ball(0, 0, 2.2, 0.24, STONE_NEW)


def rose_arch(p):
    p.ink = SOFT_INK
    side = p.side()
    for v in (-1, 1):
        p.shadow(0.5, v=v)
    side.rod(path('M-1 0 L-1 2 Q-1 2.9 0 2.9 1 2.9 1 2 L1 0'), WHITE, 7)
    for v, z in ((-1, 0.4), (-1, 1.1), (-0.9, 1.9), (-0.4, 2.7), (0.4, 2.75), (0.95, 1.8), (1, 1), (1, 0.3)):
        p.flat(0, v, z).solid(cloud(0, 0, 0.32, 0.26, 6), '#4f9f46', '#2f7f45', 1.5)
        blossoms(p, 0, v, z, 0.2, 0.16, [PINK, RED, WHITE], 3)


def dovecote(p):
    p.shadow(0.7)
    p.lathe(0, 0, [(0, 0.2), (0.15, 0.07), (1.6, 0.07)], WHITE, edge=2)
    p.box(0, 0, 1.6, 0.8, 0.8, 0.7, CREAM)
    for u in (-0.2, 0.2):
        p.front(0.41).solid(arch(u, 1.75, 0.22, 0.3), IRON, edge=1.5)
    p.side(0.41).solid(arch(0, 1.75, 0.22, 0.3), IRON, edge=1.5)
    p.flat().solid(poly((-0.7, 2.0), (0, 2.7), (0.7, 2.0), (0, 1.7)), TEAL, dark(TEAL, 0.2))
    for x, z in ((-0.55, 1.65), (0.35, 2.75)):
        plane = p.flat(0, 0, 0)
        plane.solid(path(f'M{x - .2} {z + .12} Q{x - .22} {z - .05} {x} {z} {x + .18} {z} {x + .3} {z + .12} '
                         f'{x + .1} {z + .18} {x - .05} {z + .28} Z'), WHITE, edge=1.5)
        plane.solid(oval(x - 0.12, z + 0.3, 0.08), WHITE, edge=1.5)


def post_clock(p):
    p.shadow(0.6)
    p.lathe(0, 0, [(0, 0.22), (0.3, 0.12), (0.4, 0.06), (2.5, 0.06)], '#2f6f6a', edge=2)
    face = p.flat(0, 0, 2.85)
    face.solid(oval(0, 0, 0.4), '#2f6f6a')
    face.solid(oval(0, 0, 0.32), CREAM, edge=1.5)
    face.stroke(line((0, 0.22), (0, 0), (0.15, -0.05)), INK, 3)
    for x, y in around(12, 0.26):
        face.fill(oval(x, y, 0.02), INK)
    face.solid(oval(0, 0.47, 0.08), GOLD, edge=1.5)


def hanging_basket(p):
    plane = p.flat()
    plane.stroke(path('M-.25 0 L0 .45 .25 0'), IRON, 2)
    p.lathe(0, 0, [(-0.3, 0.05), (-0.15, 0.2), (0, 0.26)], '#8f5f3a', edge=2)
    p.foliage(0, 0, 0.05, 0.34, 0.16, LEAF, 1.5, 6)
    blossoms(p, 0, 0, 0.08, 0.28, 0.12, [PINK, PLUM, WHITE], 6)
    plane.stroke(path('M-.25 -.05 Q-.35 -.3 -.3 -.5 M.2 -.05 Q.3 -.3 .25 -.45'), LEAF, 3)


def flower_cart(p):
    p.shadow(1.8, 1)
    for u in (-0.6, 0.6):
        p.side(u).solid(oval(0.45, 0.35, 0.35), WALNUT)
        p.side(u).stroke(oval(0.45, 0.35, 0.22), OAK, 2)
    p.box(0, 0, 0.45, 1.5, 0.9, 0.45, '#4fb7c6', top='#8f5f3a')
    p.rod((0, -0.45, 0.7), (0, -1.3, 0.6), WALNUT, 5)
    for u, color in ((-0.45, RED), (0, LEMON), (0.45, PINK)):
        p.lathe(u, 0.1, [(0.9, 0.16), (1.15, 0.2)], STEEL, edge=2)
        p.foliage(u, 0.1, 1.35, 0.3, 0.2, LEAF, 2, 6)
        blossoms(p, u, 0.1, 1.38, 0.24, 0.14, [color, WHITE], 5)


def lantern(p):
    p.side(-0.31).rod(path('M0 1.75 L.45 1.75 .45 1.6'), IRON, 3)
    p.lathe(0, 0.45, [(1.1, 0.1), (1.2, 0.14), (1.5, 0.14), (1.6, 0.05)], '#fff0a8', edge=2)
    p.lathe(0, 0.45, [(1.58, 0.16), (1.66, 0.03)], IRON, edge=2)


def ribbon(p):
    p.flat().rod(path('M-1.3 1.2 Q0 .85 1.3 1.2'), RED, 6)
    p.flat().solid(path('M0 1 L-.35 1.25 -.35 .8 Z M0 1 L.35 1.25 .35 .8 Z'), RED, edge=2)
    p.flat().rod(path('M0 1 L-.15 .6 M0 1 L.18 .55'), RED, 4)


# The area.

room = Area('R5_A3', -7, 13.5)


def fountain_piece(picture, nearer, layer='standing', **options):
    return Piece(picture, *FOUNTAIN, layer=layer, nearer=nearer, **options)


def edging(atlas):
    return kerbs(atlas, WIDTH, DEPTH)


PIGEON_PERCHES = ((9, 5.9, 0.6, False), (10.8, 6.3, 0.6, True), (12.4, 1.65, 1.15, False), (5, 3.6, 3.1, True),
                  (13, 3.6, 3.1, False))
room.add('pigeons', [Piece(old(pigeon, worn=False), u, v, z, flip=flip, scale=1.5, nearer=0.6, motion='sway')
                     for u, v, z, flip in PIGEON_PERCHES])
WEEDS = ((2.5, 3.2), (6.3, 13.7), (12, 2.3), (15.2, 10), (3.3, 11.9), (16.9, 5.2), (7.4, 5.4), (11.6, 9.8))
room.add('weeds', [Piece(common(weeds), u, v, flip=i % 2 == 1, scale=1.3) for i, (u, v) in enumerate(WEEDS)])
room.add('rubble', Piece(old(rubble), 14.5, 10), Piece(old(crates), 16.6, 12.8), Piece(old(cartons), 1.6, 12.9),
         Piece(old(rubble), 4, 1.5, flip=True))
LEAVES = ((3, 5.5), (6, 2.6), (12.5, 6), (14, 13), (7.5, 11.8), (4.5, 9), (11, 13.2), (16, 3))
room.add('leaves', [Piece(common(dirt, i % 3), u, v, layer='rug', flip=i % 2 == 0) for i, (u, v) in enumerate(LEAVES)],
         [Piece(common(puff), u, v, layer='overhead', motion='billow', name='sweep') for u, v in LEAVES])
room.add('broom', Piece(common(broom), 0, 0))
room.add('puddles', Piece(old(puddle), 12.6, 5.2), Piece(old(puddle), 5.8, 12.4), Piece(old(puddle), 15.4, 8.2))
room.add('dead_plants', Piece(old(plant, 'dead'), 17.2, 3), Piece(old(plant, 'dead'), 0.9, 9.2),
         Piece(old(plant, 'dead'), 10.6, 14.2))

room.add('paving_old', tiles(old(paving, 'flags'), WIDTH, DEPTH, nearer=UNDERNEATH),
         [Piece(old(floor_hole), u, v, layer='floor', nearer=UNDERNEATH / 2) for u, v in ((4.2, 6), (13.8, 12.6))])
room.styles('paving', ('flags', 'cobbles', 'herringbone'), lambda s: [tiles(new(paving, s), WIDTH, DEPTH)],
            swatch_of=lambda s: new(swatch(paving), s))
room.add('kerbs_old', [piece.but(nearer=UNDERNEATH / 4) for piece in edging(old)])
room.add('kerbs', edging(new))
room.add('fountain_old', fountain_piece(old(basin), 0))
room.add('basin', fountain_piece(new(basin), 0))
room.add('water', fountain_piece(new(water), 0.02))
room.styles('crown', ('tiers', 'swan', 'spire'), lambda s: [fountain_piece(new(crown, s), 0.05)])
room.styles('jets', ('tiers', 'swan', 'spire'), lambda s: [fountain_piece(new(jets, s), 0.3, motion='glow')],
            tappable=False)
room.add('lily_pads', fountain_piece(new(lily_pads), 0.03))
room.add('coins', fountain_piece(new(coins), 0.035, motion='glow'))
room.add('ducks', fountain_piece(new(ducklings), 0.2, motion='sway'))

room.add('lamps_old', [Piece(old(street_lamp), u, v) for u, v in LAMPS])
room.add('lamps', [Piece(new(street_lamp), u, v) for u, v in LAMPS])
room.add('lamplight', [Piece(common(halo), u, v, 2.55, 'overhead', motion='glow') for u, v in LAMPS])
room.add('baskets', [Piece(new(hanging_basket), u + 0.25, v - 0.25, 2.05, nearer=0.3, motion='sway')
                     for u, v in LAMPS])
room.add('benches_old', [Piece(old(bench_broken), u, v, flip=flip) for u, v, flip in BENCHES])
room.styles('benches', ('park', 'scroll', 'stone'),
            lambda s: [Piece(new(garden_bench, s), u, v, flip=flip) for u, v, flip in BENCHES])
room.styles('pots', ('lemon', 'roses', 'palm'),
            lambda s: [Piece(new(plant, s), u, v) for u, v in ((7.6, 1.4), (10.4, 1.4), (2.1, 5.3), (2.1, 9.7))])

HEDGES = [(u, 0.5, False) for u in (3.5, 13.5)] + [(0.5, v, True) for v in (3.8, 11.2)]
room.add('hedges', [Piece(new(hedge), u, v, flip=flip) for u, v, flip in HEDGES])
room.add('fairy_lights', [Piece(new(fairy_lights), u, v, -2.35, 'standing', flip=flip, nearer=0.5)
                          for u, v, flip in HEDGES])
room.styles('trees', ('cherry', 'fir', 'apple'), lambda s: [Piece(new(tree, s), u, v, scale=0.9) for u, v in TREES])
room.styles('beds', ('tulips', 'roses', 'lavender'),
            lambda s: [Piece(new(flower_bed, s), u, v) for u, v in ((4.4, 13.6), (13.6, 13.6))])
room.add('topiaries', [Piece(new(topiary), u, 13.3) for u in (6.6, 11.4)])
room.add('urns', [Piece(new(urn), u, v) for u, v in ((17.2, 14.2), (0.8, 0.8), (17.2, 0.8))])
room.add('sundial', Piece(new(sundial), 4.2, 11.6))
room.add('dovecote', Piece(new(dovecote), 3, 2.6))
room.add('clock', Piece(new(post_clock), 16.9, 5.2))
room.add('rose_arch', Piece(new(rose_arch), 0.25, 7.5))

room.styles('cafe', ('bistro', 'farm', 'mosaic'), lambda s: [Piece(new(cafe_set, s), u, v) for u, v in CAFE])
room.styles('sunshades', ('bistro', 'farm', 'mosaic'),
            lambda s: [Piece(new(sunshade, s), u, v, nearer=0.1) for u, v in CAFE], tappable=False)
room.add('tea', [Piece(new(table_things), u, v, nearer=0.05) for u, v in CAFE])
room.add('menu', Piece(new(menu_stand), 12.9, 13.9))
room.add('flower_cart', Piece(new(flower_cart), 14.3, 5.6, flip=True))

room.add('gateposts', [Piece(new(gatepost), u, 14.6) for u in GATE])
room.add('gate_lights', [Piece(new(lantern), u, 14.6, flip=u > 9, nearer=0.2) for u in GATE],
         [Piece(common(halo), u, 15.05, 1.35, 'overhead', motion='glow') for u in GATE])
room.add('bunting', Piece(new(bunting), 9, 14.6, -1.3, 'standing', nearer=0.3))
room.add('runner', Piece(new(runner), 9, 12.5, layer='rug'))
room.add('ropes', [Piece(new(rope_posts), u, 12.4, flip=True) for u in (7.7, 10.3)])
room.add('opening', Piece(new(ribbon), 9, 14.6, nearer=0.2), Piece(new(balloons), 7.4, 14.9, 2, motion='sway'),
         Piece(new(balloons), 10.6, 14.9, 2, motion='sway'))

room.together('old_look', 'paving_old', 'kerbs_old', 'fountain_old', 'lamps_old', 'benches_old', 'weeds', 'rubble',
              'leaves', 'puddles', 'dead_plants', 'pigeons')
