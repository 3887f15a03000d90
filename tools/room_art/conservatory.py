"""Room 6: the glass conservatory, where tea is taken among palms and lemon trees."""
from clutter import *
from garden import *
from grounds import common

SIZE = 12
TABLE = (6.6, 6.6)
GLASS = '#bfeaf6'
VERDIGRIS = '#5fae9a'


# The glass walls: the panes, their frames and what grows against them.

def _glazing(p, frame, pane=GLASS):
    p.resolution = 0.7
    wall = p.front()
    wall.shade(panel(0, 0, TILE + 2 * BLEED, WALL), light(pane, 0.25), pane)
    wall.fill(poly((-1.3, 0.9), (-0.3, 3.4), (0.2, 3.4), (-0.85, 0.9)), WHITE, 0.35)
    wall.fill(poly((0.5, 0.9), (1.2, 2.8), (1.4, 2.8), (0.75, 0.9)), WHITE, 0.25)
    wall.fill(panel(0, 0, TILE + 2 * BLEED, 0.8), frame)
    wall.fill(panel(0, 0.76, TILE + 2 * BLEED, 0.1), light(frame, 0.35))
    for u in spread(-1.1, 1.1, 3):
        wall.inset(panel(u, 0.14, 0.62, 0.5, 0.04), frame)
    return wall


def glass_panes(p, style):
    if style == 'arched':
        wall = _glazing(p, '#f2ede2')
        for u in (-1, 0, 1):
            wall.stroke(arch(u, 0.86, 1, 2.5), WHITE, 9)
            wall.stroke(line((u, 0.86), (u, 2.2)), WHITE, 4)
            wall.stroke(moved(arch(u, 2.62, 0.5, 0.5), 0, 0), WHITE, 3)
        wall.stroke(line((-1.52, WALL - 0.08), (1.52, WALL - 0.08)), WHITE, 10)
    elif style == 'lattice':
        wall = _glazing(p, VERDIGRIS, '#c8f0e2')
        low, high, edge = 0.86, WALL - 0.16, TILE / 2
        lead = dark(VERDIGRIS, 0.2)
        for step in range(-12, 13):
            c = step * 0.5
            # The lead between the diamonds, cut to the glass: u - z = c, then u + z = c.
            first, last = max(-edge, low + c), min(edge, high + c)
            if last > first:
                wall.stroke(line((first, first - c), (last, last - c)), lead, 2.5)
            first, last = max(-edge, c - high), min(edge, c - low)
            if last > first:
                wall.stroke(line((first, c - first), (last, c - last)), lead, 2.5)
        for u in (-1.5, 0, 1.5):
            wall.stroke(line((u, 0.86), (u, WALL)), VERDIGRIS, 10)
        wall.fill(panel(0, WALL - 0.16, TILE + 2 * BLEED, 0.16), VERDIGRIS)
        wall.fill(panel(0, 0.84, TILE + 2 * BLEED, 0.1), VERDIGRIS)
    else:
        wall = _glazing(p, '#7a5a3c', '#d8f2fa')
        for u in (-1.125, -0.375, 0.375, 1.125):
            wall.stroke(line((u + 0.375, 0.86), (u + 0.375, WALL)), GOLD, 6)
            wall.fill(panel(u, 2.95, 0.66, 0.5, 0.05), (RED, GOLD, TEAL, PLUM)[int(u * 4 / 3 + 1.5) % 4], 0.75)
            wall.fill(oval(u, 3.2, 0.16, 0.14), (LEMON, PINK, LEMON, SKY)[int(u * 4 / 3 + 1.5) % 4])
        wall.stroke(line((-1.52, 2.9), (1.52, 2.9)), GOLD, 6)
        wall.stroke(line((-1.52, 0.86), (1.52, 0.86)), GOLD, 5)


def glass_broken(p):
    """The old panes, grimy and cracked, some gone."""
    wall = _glazing(p, '#b59a80', '#9fb9ad')
    for u in (-1, 0, 1):
        wall.stroke(arch(u, 0.86, 1, 2.5), '#d8d0c0', 8)
    wall.fill(poly((-0.4, 1.5), (0.1, 1.8), (0.4, 1.4), (0.3, 2.4), (-0.1, 2.2), (-0.3, 2.7)), IRON, 0.6)
    wall.stroke(path('M.6 2.9 L.85 2.4 .7 2 M.85 2.4 L1.1 2.3'), WHITE, 2)
    for u in (-1.3, 0.4):
        wall.fill(panel(u, 0.86, 0.55, p.random.uniform(0.4, 1.2)), '#6f7f5a', 0.45)
    p.foliage(1.1, 0.1, 0.9, 0.5, 0.55, '#8a8f4a')


def vine(p):
    """Ivy that climbs a glazing bar and trails along the top."""
    wall = p.front(0.05)
    wall.rod(path('M0 .9 Q.25 1.7 -.1 2.4 -.3 3 .2 3.45 Q.8 3.5 1.3 3.3'), WALNUT, 3)
    for index, (u, z) in enumerate(((0.05, 1.1), (0.15, 1.5), (-0.05, 1.9), (-0.2, 2.5), (-0.1, 2.9), (0.25, 3.35),
                                    (0.65, 3.45), (1.05, 3.35), (-0.25, 2.2), (0.2, 1.3))):
        side = 1 if index % 2 else -1
        wall.solid(leaf(u, z, side * 0.2, 0.1, 0.55), (LEAF, FOREST)[index % 2], edge=1.5)
    for u, z in ((-0.15, 2.7), (0.45, 3.42), (0.1, 1.7)):
        wall.solid(star(u, z, 0.09, 5, 0.5), PINK, edge=1)
        wall.fill(oval(u, z, 0.03), LEMON)


def hanging_basket(p, color):
    plane = p.flat(0, 0, 0)
    plane.stroke(path('M0 3.4 L-.28 2.55 M0 3.4 L.28 2.55 M0 3.4 L0 2.55'), IRON, 2)
    p.lathe(0, 0, [(2.25, 0.06), (2.4, 0.3), (2.58, 0.34)], WALNUT, OAK)
    for k in range(3):
        p.floor(2.42).stroke(oval(0, 0, 0.3 - k * 0.01, 0.3), dark(WALNUT, 0.2), 1.5)
    p.foliage(0, 0, 2.65, 0.42, 0.2, LEAF)
    for x in (-0.35, -0.12, 0.2, 0.38):
        plane.rod(path(f'M{x} 2.5 Q{x * 1.4} 2.1 {x * 1.2} {1.75 + abs(x)}'), FOREST, 3)
        for k in range(3):
            plane.solid(leaf(x * (1 + k * 0.15), 2.4 - k * 0.22, 0.1, -0.06, 0.5), LEAF, edge=1)
    blossoms(p, 0, 0, 2.7, 0.32, 0.12, [color, WHITE, color], 8)


def lemon_tree(p):
    p.shadow(0.9)
    p.lathe(0, 0, [(0, 0.3), (0.1, 0.33), (0.6, 0.42), (0.66, 0.46)], '#d8744a', '#b5583a')
    p.floor(0.45).stroke(oval(0, 0, 0.36, 0.36), light('#d8744a', 0.4), 3)
    p.flat(0, 0, 0.6).rod(path('M0 0 Q.08 .6 -.05 1.1'), WALNUT, 8)
    p.foliage(0, 0, 1.95, 0.82, 0.7, '#46a24a')
    p.foliage(-0.2, 0, 2.35, 0.5, 0.4, '#58b552')
    for x, y in around(7, 0.52, 0.3) + [(0.1, 0.2), (-0.25, -0.1)]:
        p.flat(0, 0, 1.95).solid(oval(x, y, 0.09, 0.11), LEMON, GOLD, 1.5)
    for x, y in ((0.4, 0.5), (-0.5, 0.2)):
        p.flat(0, 0, 1.95).solid(star(x, y, 0.07, 5, 0.5), WHITE, edge=1)


def palm_tub(p):
    p.shadow(1.1)
    p.box(0, 0, 0, 0.85, 0.85, 0.7, '#eee3cc', top=WALNUT)
    for u in (-0.2, 0.2):
        p.front(0.43).stroke(line((u, 0.08), (u, 0.62)), dark('#eee3cc', 0.2), 2)
    p.side(0.43).stroke(line((0, 0.08), (0, 0.62)), dark('#eee3cc', 0.3), 2)
    plane = p.flat(0, 0, 0.7)
    plane.rod(path('M0 0 Q.15 .8 .05 1.7'), '#b98a55', 12)
    for z in spread(0.2, 1.5, 6):
        plane.stroke(line((-0.06, z), (0.12, z + 0.05)), WALNUT, 2)
    for dx, dy in ((-0.9, 0.1), (0.9, 0.15), (-0.6, 0.6), (0.65, 0.65), (0, 0.8), (-1, -0.45), (1, -0.4),
                   (-0.35, -0.6), (0.4, -0.65)):
        plane.solid(leaf(0.05, 1.7, dx, dy, 0.28), FOREST if dy > 0.3 else LEAF)
        plane.stroke(line((0.05, 1.7), (0.05 + dx * 0.8, 1.7 + dy * 0.8)), light(LEAF, 0.45), 1.5)


def fern_stand(p):
    p.shadow(0.6)
    p.lathe(0, 0, [(0, 0.22), (0.05, 0.06), (0.9, 0.05), (0.95, 0.16)], '#f0ece2', edge=2)
    p.lathe(0, 0, [(0.95, 0.2), (1.2, 0.3)], VERDIGRIS, light(VERDIGRIS, 0.2))
    plane = p.flat(0, 0, 1.2)
    for index, (x, y) in enumerate(around(16)[:9]):
        plane.solid(leaf(0, 0, x * 0.75, y * 0.7 - 0.05 + (index % 2) * 0.1, 0.26), (FOREST, LEAF)[index % 2])


def rose_planter(p):
    p.shadow(1.9, 0.7)
    p.box(0, 0, 0, 1.8, 0.6, 0.5, '#c9764e', top='#6a4a34')
    for u in spread(-0.7, 0.7, 4):
        p.front(0.3).inset(panel(u, 0.1, 0.36, 0.3, 0.03), '#c9764e')
    for u in (-0.55, 0.05, 0.6):
        p.foliage(u, 0, 0.7, 0.36, 0.3, FOREST)
        blossoms(p, u, 0, 0.76, 0.28, 0.2, [RED, PINK, WHITE], 6)


# The furniture of a tea among the plants.

def garden_chair(p, style):
    if style == 'wicker':
        color = '#e2b877'
        p.shadow(0.9, 0.8)
        p.lathe(0, -0.05, [(0, 0.28), (0.45, 0.2), (0.5, 0.38)], color)
        plane = p.flat(0, -0.3, 0.5)
        plane.solid(path('M-.05 0 C-.9 0 -.95 .9 -.55 1.35 -.3 1.65 .3 1.65 .55 1.35 .95 .9 .9 0 .05 0 Z'), color,
                    dark(color, 0.15), 3)
        for k in spread(-0.6, 0.6, 7):
            plane.stroke(path(f'M{k * 0.2} .05 Q{k * 0.9} .8 {k * 0.75} 1.45'), dark(color, 0.3), 2)
        for z in (0.45, 0.9, 1.3):
            plane.stroke(oval(0, z - 0.15, 0.7 - abs(z - 0.8) * 0.3, 0.08), dark(color, 0.25), 1.5)
        p.cushion(0, 0.05, 0.48, 0.68, 0.62, 0.14, '#3fa3a0', 0.15)
    elif style == 'iron':
        p.shadow(0.7, 0.7)
        p.legs(0.52, 0.52, 0.52, WHITE, 5)
        plane = p.flat(0, -0.27, 0.52)
        for u in (-0.26, 0.26):
            p.rod((u, -0.27, 0.5), (u, -0.27, 1.15), WHITE, 5)
        for curl in ('M-.26 .65 Q-.26 .95 0 .85 .26 .95 .26 .65', 'M-.2 .3 Q0 .55 .2 .3', 'M-.26 .65 L.26 .65'):
            plane.rod(path(curl), WHITE, 3)
        p.floor(0.53).solid(oval(0, 0, 0.36, 0.34), '#f3f0ea')
        p.cushion(0, 0, 0.55, 0.56, 0.56, 0.1, '#f29bb0', 0.1)
    else:
        color = '#b4753d'
        p.shadow(0.75, 0.75)
        p.legs(0.56, 0.56, 0.5, dark(color, 0.1), 7)
        for u in spread(-0.24, 0.24, 4):
            p.slab(panel(u, 0.6, 0.11, 0.55, 0.03), -0.26, 0.05, color)
        p.slab(panel(0, 1.1, 0.66, 0.1, 0.03), -0.26, 0.06, dark(color, 0.1))
        for v in spread(-0.22, 0.22, 4):
            p.box(0, v, 0.47, 0.62, 0.13, 0.06, color)
        p.cushion(0, 0, 0.53, 0.54, 0.54, 0.08, '#f3e1a4', 0.1)


def tea_table(p, style):
    if style == 'wicker':
        color = '#e2b877'
        p.shadow(1.3)
        p.lathe(0, 0, [(0, 0.5), (0.35, 0.35), (0.66, 0.5), (0.75, 0.55)], color)
        for z in (0.15, 0.35, 0.55):
            p.floor(z).stroke(oval(0, 0, 0.42 + z * 0.15), dark(color, 0.3), 1.5)
        p.lathe(0, 0, [(0.72, 0.62), (0.8, 0.6)], '#f3e1bd')
    elif style == 'iron':
        p.shadow(1.2)
        plane = p.flat()
        for x in (-0.35, 0.35):
            plane.rod(path(f'M{x} 0 Q{x * 0.2} .35 0 .4'), WHITE, 4)
        p.lathe(0, 0, [(0.2, 0.06), (0.72, 0.06)], WHITE, edge=2)
        p.lathe(0, 0, [(0.7, 0.62), (0.78, 0.6)], '#e8e4de', '#f7f4ef')
        p.floor(0.78).fill(cloud(-0.15, 0.1, 0.25, 0.12, 5), '#d8d2cc', 0.6)
    else:
        color = '#b4753d'
        p.shadow(1.3)
        p.legs(0.8, 0.8, 0.72, dark(color, 0.1), 8)
        p.box(0, 0, 0.68, 1.2, 1.2, 0.08, color, r=0.08)
        for v in spread(-0.4, 0.4, 5):
            p.floor(0.77).stroke(line((-0.55, v), (0.55, v)), dark(color, 0.25), 1.5)


def tea_things(p):
    """Tea for two, and a cake on a stand."""
    teapot(p, -0.15, -0.12, 0)
    cup(p, 0.28, 0.2, 0)
    cup(p, -0.3, 0.32, 0)
    p.lathe(0.25, -0.22, [(0, 0.05), (0.2, 0.03), (0.22, 0.18)], WHITE, edge=1.5)
    cake(p, 0.25, -0.22, 0.22, PINK, 0.15)


def bird_cage(p):
    p.shadow(0.7)
    p.lathe(0, 0, [(0, 0.25), (0.06, 0.05), (1.1, 0.04), (1.15, 0.2)], GOLD, edge=2)
    p.lathe(0, 0, [(1.15, 0.36), (1.22, 0.36)], GOLD, edge=2)
    plane = p.flat(0, 0, 1.2)
    plane.fill(arch(0, 0, 0.72, 0.95, 0.36), '#fff6d8', 0.35)
    plane.solid(oval(0.02, 0.35, 0.12, 0.09), LEMON, GOLD, 1.5)
    plane.solid(oval(0.1, 0.46, 0.07), LEMON, GOLD, 1.5)
    plane.fill(oval(0.13, 0.48, 0.015), INK)
    plane.fill(poly((0.17, 0.46), (0.23, 0.44), (0.17, 0.42)), ORANGE)
    plane.stroke(line((-0.2, 0.25), (0.22, 0.25)), WALNUT, 3)
    for x in spread(-0.33, 0.33, 7):
        top = 0.95 - 1.5 * x * x
        plane.stroke(path(f'M{x} 0 L{x} {top * 0.7:.3f} Q{x * 0.6} {top} 0 1'), GOLD, 2)
    plane.stroke(arch(0, 0, 0.72, 0.95, 0.36), GOLD, 3)
    plane.stroke(oval(0, 1.1, 0.07), GOLD, 3)


def potting_bench(p):
    p.shadow(1.8, 0.7)
    color = '#a9744a'
    p.legs(1.6, 0.5, 0.85, dark(color, 0.1), 8)
    p.box(0, 0, 0.35, 1.6, 0.5, 0.06, color)
    p.box(0, 0, 0.85, 1.75, 0.6, 0.08, color)
    for u in (-0.55, 0.05):
        p.lathe(u, 0.1, [(0.41, 0.12), (0.63, 0.16)], '#d8744a')
    p.lathe(-0.5, 0, [(0.93, 0.13), (1.15, 0.17)], '#d8744a')
    p.foliage(-0.5, 0, 1.25, 0.2, 0.16, LEAF)
    blossoms(p, -0.5, 0, 1.3, 0.15, 0.1, [PLUM, WHITE], 5)
    # A watering can.
    p.lathe(0.35, 0, [(0.93, 0.18), (1.25, 0.16)], VERDIGRIS, light(VERDIGRIS, 0.2))
    p.flat(0.35, 0, 0.93).rod(path('M.15 .15 L.45 .4 M-.1 .32 Q0 .5 .1 .32'), VERDIGRIS, 5)
    p.flat(0.35, 0, 0.93).solid(oval(0.48, 0.42, 0.06, 0.04), light(VERDIGRIS, 0.2))


def lantern(p):
    plane = p.flat()
    plane.stroke(line((0, 3.5), (0, 2.75)), IRON, 2)
    p.lathe(0, 0, [(2.2, 0.1), (2.3, 0.16), (2.6, 0.16), (2.72, 0.06)], '#2f5d52', edge=2)
    plane.solid(panel(0, 2.31, 0.22, 0.28, 0.03), '#fff2b3', '#ffd56a', 1.5)
    plane.glow(oval(0, 2.45, 0.5), '#fff0a0', 0.45)


def fairy_vines(p):
    """Lights strung along the top of the glass."""
    p.resolution = 0.7
    wall = p.front(0.1)
    wall.stroke(path('M-1.52 3.45 Q-.75 3 0 3.35 .75 3 1.52 3.45'), FOREST, 2)
    for index, u in enumerate(spread(-1.3, 1.3, 8)):
        z = 3.45 - 0.4 * (1 - (abs(u) % 1.5 / 0.75 - 1) ** 2)
        wall.glow(oval(u, z, 0.16), '#fff0a0', 0.55)
        wall.solid(oval(u, z, 0.05), (LEMON, WHITE, PINK)[index % 3], edge=1)


def tiles_floor(atlas, draw, *colors):
    return tiles(atlas(draw, *colors), SIZE, SIZE)


old, new = Atlas('r6_old', worn=True), Atlas('r6_new')
room = Area('R6', 39, 13)

room.add('shell', shell(common, SIZE, SIZE))

# What the years left behind. The cobwebs belong to the room, and go by a hook.
web = common(cobweb)
room.add('cobwebs', [on_right(web, u, nearer=20) for u in (0.1, 5.6, 11.2)],
         [on_left(web, v, nearer=20) for v in (0.1, 6.1, 10.9)])
DIRT = ((3, 3.5), (8.5, 3), (4, 9), (9.5, 8.5), (2.2, 6.4), (6.4, 10.6), (10.6, 5.6))
room.add('dust', [Piece(common(dirt, i % 3), u, v, layer='rug', flip=i % 2 == 1) for i, (u, v) in enumerate(DIRT)],
         Piece(old(puddle), 3.5, 5),
         [Piece(common(weeds), u, v, flip=i % 2 == 0) for i, (u, v) in enumerate(((1.5, 10.5), (10.8, 1.4),
                                                                                  (7.8, 11), (11, 9.8)))],
         [Piece(common(puff), u, v, layer='overhead', motion='billow', name='sweep') for u, v in DIRT])
room.add('junk', Piece(old(crates), 2, 9.4), Piece(old(sacks), 10, 10), Piece(old(cartons), 9.8, 2.2),
         [Piece(old(plant, 'dead'), u, 0.9) for u in (1, 3.5, 8.5, 11)], Piece(old(plant, 'dead'), 0.9, 4.6),
         Piece(old(bench), 6, 1))
room.add('broom', Piece(common(broom), 0, 0))
room.add('table_old', Piece(old(dining_table), *TABLE), Piece(old(chair, RED), TABLE[0], TABLE[1] - 1.4),
         Piece(old(chair, RED), TABLE[0] - 1.4, TABLE[1], flip=True), Piece(old(broken_chair), 8.6, 8))

room.add('walls_old', walls(old(glass_broken), SIZE, SIZE, nearer=UNDERNEATH))
GLASS_STYLES = ('arched', 'lattice', 'stained')
room.styles('walls', GLASS_STYLES, lambda s: [walls(new(glass_panes, s), SIZE, SIZE)],
            swatch_of=lambda s: new(swatch(glass_panes), s))
room.add('floor_old', tiles(old(floor_mosaic, CREAM, FOREST), SIZE, SIZE, nearer=UNDERNEATH))
FLOORS = [(floor_mosaic, '#f6efe0', '#3f9a6a'), (floor_checks, '#f2dcc0', '#c8643a'), (floor_flags, '#d7cbb3')]
room.styles('floor', FLOORS, lambda s: [tiles(new(*s), SIZE, SIZE)], swatch_of=lambda s: new(swatch(s[0]), *s[1:]))

# The plants.
room.add('palms', Piece(new(palm_tub), 1.3, 1.3, scale=1.25, motion='sway'),
         Piece(new(palm_tub), 10.7, 1.2, scale=1.1, motion='sway'),
         [Piece(new(fern_stand), u, v) for u, v in ((1, 4.6), (7.6, 0.9), (11, 6.8))])
room.add('lemons', [Piece(new(lemon_tree), u, v, motion='sway') for u, v in ((4, 1.1), (1.1, 8.6))])
room.add('roses', Piece(new(rose_planter), 8.8, 11.2), Piece(new(rose_planter), 11.2, 10.2, flip=True))
room.add('vines', [on_right(new(vine), u, nearer=0.5) for u in (3, 6, 9)],
         [on_left(new(vine), v, nearer=0.5) for v in (3, 7.5)])
room.add('baskets', [Piece(new(hanging_basket, color), u, v, layer='hanging', motion='sway')
                     for (u, v), color in (((3.6, 4.2), PINK), ((8.8, 4), PLUM), ((4.6, 8.4), RED))])

# Tea among the plants.
TEA_STYLES = ('wicker', 'iron', 'teak')
room.styles('table', TEA_STYLES, lambda s: [Piece(new(tea_table, s), *TABLE)])
room.styles('chairs', TEA_STYLES, lambda s: [Piece(new(garden_chair, s), TABLE[0], TABLE[1] - 1.3),
                                             Piece(new(garden_chair, s), TABLE[0] - 1.3, TABLE[1], flip=True),
                                             Piece(new(garden_chair, s), TABLE[0] + 1.5, TABLE[1] + 0.2,
                                                   flip=True, nearer=0.3)],
            tappable=False)
room.add('tea', Piece(new(tea_things), *TABLE, 0.8, nearer=0.05))
room.add('bird_cage', Piece(new(bird_cage), 10.8, 4.2, motion='sway'))
room.add('bench', Piece(new(potting_bench), 0.8, 11, flip=True), Piece(new(bench), 5.8, 1.1))
room.add('lanterns', *[lit(Piece(new(lantern), u, v, layer='hanging', motion='sway'), common, 2.4)
                      for u, v in ((6.6, 3.4), (3.4, 6.8), (9.4, 9.4))])
room.add('opening', Piece(common(balloons), 11, 11.4, motion='sway'),
         [piece.but(layer='hanging', nearer=20, tint='') for piece in walls(new(fairy_vines), SIZE, SIZE)])

room.together('old_look', 'shell', 'floor_old', 'walls_old', 'table_old', 'junk', 'dust', 'cobwebs')
