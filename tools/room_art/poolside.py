"""Room 5, second area: the poolside, an open-air swimming pool behind the hotel."""
from clutter import *
from furniture import stool
from garden import *
from grounds import common

WIDTH, DEPTH = 18, 15
POOL = (9, 7.5)  # The middle of the pool.
HALF_U, HALF_V = 4, 2.5  # Half the water's length and width.
RIM = 0.6
DEPTH_OF_WATER = 1
WATER = '#3cc3dc'
CORAL = '#ff7b6b'
SUN = '#ffc93c'
LOUNGERS = ('teak', 'white', 'rattan')
BARS = ('tiki', 'cabana', 'sail')
STOOLS = dict(zip(BARS, ('tiki', 'diner', 'pub')))

old, new = Atlas('r5_a2_old', worn=True), Atlas('r5_a2_new')
area = Area('R5_A2', -31, 11)


# The paving, the pool and its rim.

def paving(p, kind):
    p.resolution = 0.5
    half = 1.5 + BLEED
    floor = p.floor()
    if kind == 'flags':
        floor.fill(rect(-half, -half, 2 * half, 2 * half), dark(SAND, 0.18))
        for i, j, u, v, size in [(i, j, -1.5 + i, -1.5 + j, 1) for i in range(3) for j in range(3)]:
            tone = mix(SAND, p.random.choice([WHITE, OAK]), p.random.uniform(0, 0.2))
            floor.fill(rect(u + 0.03, v + 0.03, size - 0.06, size - 0.06, 0.12), tone)
            if p.worn and (i + 2 * j) % 4 == 1:
                floor.stroke(line((u + 0.2, v + 0.15), (u + 0.45, v + 0.5), (u + 0.4, v + 0.85)), INK, 2, 0.6)
    elif kind == 'terracotta':
        floor.fill(rect(-half, -half, 2 * half, 2 * half), CREAM)
        for row in range(4):
            for col in range(4):
                u, v = -1.5 + col * 0.75 + (0.375 if row % 2 else 0), -1.5 + row * 0.75
                tone = mix('#e07a4a', '#f2a36b', p.random.uniform(0, 0.6))
                for du in (0, -3) if u + 0.75 > 1.5 else (0,):
                    floor.fill(rect(u + du + 0.04, v + 0.04, 0.67, 0.67, 0.08), tone)
    elif kind == 'travertine':
        floor.fill(rect(-half, -half, 2 * half, 2 * half), '#d8cdb8')
        for u, v, w, d in ((-1.5, -1.5, 1.8, 1.2), (0.3, -1.5, 1.2, 1.2), (-1.5, -0.3, 1.2, 1.8),
                           (-0.3, -0.3, 1.8, 1.2), (-0.3, 0.9, 1.8, 0.6)):
            floor.fill(rect(u + 0.03, v + 0.03, w - 0.06, d - 0.06), light('#efe4cf', p.random.uniform(0, 0.4)))
            for _ in range(2):
                a, b = u + p.random.uniform(0.2, w - 0.5), v + p.random.uniform(0.2, d - 0.2)
                floor.stroke(line((a, b), (a + 0.35, b + 0.05)), '#c9b89a', 2, 0.6)
    else:  # A teak deck.
        floor.fill(rect(-half, -half, 2 * half, 2 * half), '#7a4a2a')
        for row in range(8):
            v = -1.5 + row * 0.375
            tone = mix('#b87a48', '#d9a06a', p.random.uniform(0, 0.7))
            floor.fill(rect(-half, v + 0.02, 2 * half, 0.335), tone)
            joint = p.random.uniform(-1.2, 1.2)
            floor.stroke(line((joint, v + 0.02), (joint, v + 0.355)), '#6a3e22', 2)
            for u in (-1.35, 1.35):
                floor.fill(oval(u, v + 0.19, 0.03), '#5a3220')


def paving_swatch(p, kind):
    scale = 2 / 3
    p.floor = lambda z=0: Plane(p, lambda u, v: (u * scale, (v + 1.5) * scale))
    paving(p, kind)
    p.resolution = 1
    p.flat().stroke(rect(-1, 0, 2, 2, 0.08), INK, 9)


def basin(p, kind):
    """The inside of the pool, below the rim: its floor and the two far walls."""
    p.resolution = 0.4
    bottom = p.floor(-DEPTH_OF_WATER)
    colors = {'old': ('#a9c9c6', '#8fb1ae'), 'mosaic': ('#7fd3e6', '#4aa9cf'), 'lanes': ('#f4fbff', '#cfe8f2'),
              'waves': ('#5fc2d8', '#2f8fb8')}[kind]
    bottom.fill(rect(-HALF_U, -HALF_V, 2 * HALF_U - 1, 2 * HALF_V - 1), colors[0])
    far = p.front(-HALF_V)
    side = p.side(-HALF_U)
    far.shade(poly((-HALF_U, 0), (HALF_U, 0), (HALF_U - 1, -1), (-HALF_U, -1)), colors[1], dark(colors[1], 0.15))
    side.shade(poly((-HALF_V, 0), (HALF_V, 0), (HALF_V - 1, -1), (-HALF_V, -1)), dark(colors[1], 0.15),
               dark(colors[1], 0.3))
    if kind in ('old', 'mosaic'):
        for u in spread(-3.5, 2.5, 13):
            bottom.stroke(line((u, -HALF_V), (u, HALF_V - 1)), WHITE, 2, 0.35)
        for v in spread(-2, 1, 7):
            bottom.stroke(line((-HALF_U, v), (HALF_U - 1, v)), WHITE, 2, 0.35)
        for u in spread(-3.6, 3.6, 17):
            far.stroke(line((u, 0), (u, -1)), WHITE, 2, 0.3)
    if kind == 'mosaic':
        for u in spread(-3.2, 2.2, 6):
            bottom.fill(star(u, -0.7, 0.22, 4), '#2f78b0', 0.7)
        far.fill(panel(0, -0.3, 8, 0.14), '#2f78b0')
        side.fill(panel(0, -0.3, 5, 0.14), '#2f78b0')
    elif kind == 'lanes':
        for v in (-1.5, -0.5, 0.5):
            bottom.fill(rect(-3.4, v - 0.08, 6, 0.16), NAVY)
            bottom.fill(rect(-3.4, v - 0.25, 0.16, 0.5), NAVY)
        far.fill(panel(0, -0.25, 8, 0.2), NAVY)
        side.fill(panel(0, -0.25, 5, 0.2), CORAL)
    elif kind == 'waves':
        for v in spread(-2.1, 1, 6):
            bottom.stroke(path(' '.join(f'{"M" if i == 0 else "L"}{u:.2f} {v + 0.12 * math.sin(u * 3):.2f}'
                                        for i, u in enumerate(spread(-3.9, 2.9, 20)))), WHITE, 4, 0.5)
        far.stroke(path('M-4 -.35 Q-3 -.15 -2 -.35 -1 -.55 0 -.35 1 -.15 2 -.35 3 -.55 4 -.35'), SUN, 6)
        side.stroke(path('M-2.5 -.35 Q-1.5 -.15 -.5 -.35 .5 -.55 1.5 -.35 2.5 -.15'), SUN, 6)
    else:
        for u, v, r in ((-2.5, -1.4, 0.9), (1.2, 0.3, 0.7), (-0.5, 1, 0.6)):
            bottom.fill(cloud(u, v, r, r * 0.6, 6), '#8f8a6a', 0.5)
        far.stroke(line((-2, 0), (-1.8, -0.4), (-2.1, -0.8)), INK, 2.5)
        far.stroke(line((1.5, 0), (1.7, -0.5)), INK, 2.5)


def basin_swatch(p, kind):
    """The pool's tiles seen from straight above."""
    plane = p.flat()
    water_tone, line_tone = {'mosaic': ('#7fd3e6', '#2f78b0'), 'lanes': ('#f4fbff', NAVY),
                             'waves': ('#5fc2d8', WHITE)}[kind]
    plane.solid(rect(-1, 0, 2, 2, 0.08), WHITE)
    plane.fill(rect(-0.82, 0.18, 1.64, 1.64, 0.06), water_tone)
    if kind == 'mosaic':
        for x in spread(-0.62, 0.62, 5):
            plane.stroke(line((x, 0.18), (x, 1.82)), WHITE, 3, 0.6)
            plane.stroke(line((-0.82, x + 1), (0.82, x + 1)), WHITE, 3, 0.6)
        for x in (-0.41, 0.41):
            plane.fill(star(x, 1, 0.2, 4), line_tone)
    elif kind == 'lanes':
        for y in (0.6, 1, 1.4):
            plane.fill(rect(-0.6, y - 0.04, 1.2, 0.08), line_tone)
            plane.fill(rect(-0.64, y - 0.12, 0.06, 0.24), line_tone)
        plane.fill(rect(-0.82, 1.7, 1.64, 0.12), CORAL)
    else:
        for y in spread(0.45, 1.55, 5):
            plane.stroke(path(' '.join(f'{"M" if i == 0 else "L"}{x:.2f} {y + 0.06 * math.sin(x * 9):.2f}'
                                        for i, x in enumerate(spread(-0.75, 0.75, 14)))), line_tone, 6, 0.7)
        plane.fill(rect(-0.82, 1.68, 1.64, 0.1), SUN)
    plane.stroke(rect(-1, 0, 2, 2, 0.08), INK, 9)


def coping(p):
    """The stone rim round the water."""
    p.resolution = 0.4
    stone = '#f4efe4' if not p.worn else '#d8d0c0'
    outer_u, outer_v = HALF_U + RIM, HALF_V + RIM
    strips = [(0, -HALF_V - RIM / 2, 2 * outer_u, RIM), (-HALF_U - RIM / 2, 0, RIM, 2 * HALF_V),
              (HALF_U + RIM / 2, 0, RIM, 2 * HALF_V), (0, HALF_V + RIM / 2, 2 * outer_u, RIM)]
    for index, (u, v, w, d) in enumerate(strips):
        if p.worn and index == 3:
            for a in spread(-outer_u + 0.45, outer_u - 0.45, 8):
                if int(a * 10) % 3:
                    p.box(a, v, 0, 1.05, d - 0.04, 0.1, stone, edge=2)
            continue
        p.box(u, v, 0, w, d, 0.1, stone, edge=2.5)
        count = int(max(w, d) / 1.2)
        for step in spread(-max(w, d) / 2, max(w, d) / 2, count + 1)[1:-1]:
            joint = line((u + step, v - d / 2), (u + step, v + d / 2)) if w > d else \
                line((u - w / 2, v + step), (u + w / 2, v + step))
            p.floor(0.1).stroke(joint, '#b9ad9a', 2)
    if p.worn:
        p.floor(0.1).stroke(line((-2, -HALF_V - 0.5), (-1.7, -HALF_V - 0.2), (-1.9, -HALF_V)), INK, 2.5)
        p.floor(0.1).fill(cloud(3, -HALF_V - 0.3, 0.3, 0.15, 5), '#7a8a50', 0.7)
    else:
        p.floor(0.1).fill(rect(-outer_u, HALF_V, 2 * outer_u, 0.08), '#3a7ebf', 0.8)


def water(p):
    p.resolution = 0.4
    surface = p.floor(-0.12)
    surface.fill(rect(-HALF_U, -HALF_V, 2 * HALF_U, 2 * HALF_V), WATER, 0.78)
    surface.fill(rect(-HALF_U, -HALF_V, 2 * HALF_U, 0.5), '#2a9ec0', 0.5)
    for _ in range(12):
        u, v = p.random.uniform(-3.5, 3.5), p.random.uniform(-2, 2)
        surface.stroke(moved(path('M-.4 0 Q-.2 .12 0 0 .2 -.12 .4 0'), u, v), WHITE, 5, 0.55)


def sparkles(p):
    p.resolution = 0.5
    for _ in range(10):
        u, v = p.random.uniform(-3.6, 3.6), p.random.uniform(-2.1, 2.1)
        p.flat(u, v, -0.1).fill(star(0, 0, 0.12, 4, 0.3), WHITE, 0.85)


def sludge(p):
    p.resolution = 0.5
    bottom = p.floor(-DEPTH_OF_WATER)
    bottom.fill(cloud(-1, -0.8, 2.4, 1.2, 8), '#6f8a3a', 0.9)
    bottom.fill(cloud(-1.3, -1, 1.4, 0.7, 7), '#58722c')
    for _ in range(14):
        u, v = p.random.uniform(-3.5, 2.5), p.random.uniform(-2.2, 0.9)
        p.flat(u, v, -DEPTH_OF_WATER).solid(leaf(0, 0, 0.25, 0.1, 0.4), p.random.choice([OAK, '#c9a04a', WALNUT]),
                                            edge=1.5)
    for u, v in ((1.5, 0.5), (-2.8, 0.2)):
        p.flat(u, v, -DEPTH_OF_WATER).solid(rect(-0.15, 0, 0.3, 0.4, 0.05), '#b9b0a0', edge=2)


# What stands round the pool.

def pool_ladder(p):
    rail = STEEL if not p.worn else '#a07458'
    for u in (-0.3, 0.3):
        p.flat().rod(path(f'M{u - 0.2:g} -.8 L{u - 0.2:g} .45 Q{u - 0.1:g} 1.05 {u + 0.35:g} .85 L{u + 0.45:g} .2'),
                     rail, 6)
    for z in (-0.6, -0.3):
        p.flat().stroke(line((-0.5, z), (0.1, z)), rail, 5)


def diving_board(p):
    p.shadow(1.4, 0.8)
    p.box(-0.3, 0, 0, 0.8, 0.8, 0.7, '#2f78b0', top=WHITE)
    p.box(1.2, 0, 0.7, 3, 0.55, 0.08, WHITE, top='#e8f4fa')
    p.floor(0.79).stroke(line((-0.2, -0.2), (2.6, -0.2)), CORAL, 4)
    p.rod((-0.55, -0.3, 0.7), (-0.55, -0.3, 1.4), STEEL, 5)
    p.rod((-0.55, 0.3, 0.7), (-0.55, 0.3, 1.4), STEEL, 5)


def lifebuoy(p):
    p.shadow(0.5)
    p.box(0, 0, 0, 0.14, 0.14, 1.8, WHITE)
    plane = p.flat(0, 0.08, 1.15)
    plane.solid(oval(0, 0, 0.42, 0.42), WHITE)
    for index, angle in enumerate(range(0, 360, 90)):
        a = math.radians(angle + 45)
        plane.fill(oval(math.cos(a) * 0.32, math.sin(a) * 0.32, 0.13), CORAL)
    plane.solid(oval(0, 0, 0.22), '#8fd3e6', edge=2)
    plane.stroke(oval(0, 0, 0.42), INK, 2.5)


def lifeguard_chair(p):
    p.shadow(1.2)
    for a, b in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        p.rod((a * 0.5, b * 0.5, 0), (a * 0.32, b * 0.32, 1.8), WHITE, 8)
    for z in (0.6, 1.2):
        p.floor(z).stroke(rect(-0.42, -0.42, 0.84, 0.84), WHITE, 5)
    p.box(0, 0, 1.8, 0.8, 0.7, 0.1, '#2f78b0')
    p.box(0, -0.35, 1.9, 0.8, 0.1, 0.7, '#2f78b0')
    p.rod((0, -0.35, 2.6), (0, -0.35, 3.4), WALNUT, 5)
    p.flat(0, -0.35, 3.1).solid(path('M0 .3 L.6 .15 0 0 Z'), CORAL, edge=2)
    p.flat(0, 0.3, 1.9).solid(rect(-0.3, 0, 0.6, 0.25, 0.1), SUN, edge=2)


def lounger(p, style):
    p.shadow(2.2, 0.8)
    if style == 'teak':
        p.legs(1.9, 0.6, 0.28, '#8a5532', 7)
        for u in spread(-0.9, 0.5, 8):
            p.box(u, 0, 0.28, 0.16, 0.72, 0.06, '#c98a52', edge=1.5)
        slope = Plane(p, lambda a, b: project(0.6 + a * 0.5, b, 0.34 + a * 0.8))
        slope.solid(rect(0, -0.36, 0.9, 0.72), '#c98a52')
        for a in spread(0.15, 0.75, 4):
            slope.stroke(line((a, -0.36), (a, 0.36)), '#8a5532', 2)
        p.front(0.36).solid(oval(-0.85, 0.14, 0.12), IRON)
    elif style == 'white':
        p.box(-0.3, 0, 0, 0.3, 0.55, 0.26, WHITE, r=0.08)
        p.box(0.9, 0, 0, 0.2, 0.55, 0.3, WHITE, r=0.08)
        p.cushion(-0.2, 0, 0.26, 1.6, 0.72, 0.1, WHITE, 0.15)
        slope = Plane(p, lambda a, b: project(0.55 + a * 0.5, b, 0.36 + a * 0.85))
        slope.solid(rect(0, -0.36, 0.95, 0.72, 0.15), '#f4f8fb')
        for b in spread(-0.25, 0.25, 4):
            slope.stroke(line((0.1, b), (0.85, b)), '#c3d1da', 2.5)
    else:
        p.box(-0.2, 0, 0, 1.9, 0.72, 0.3, '#c9a46a', r=0.05)
        for u in spread(-1.05, 0.65, 12):
            p.front(0.36).stroke(line((u, 0.03), (u + 0.12, 0.27)), '#9a7442', 2)
        p.cushion(-0.25, 0, 0.3, 1.65, 0.66, 0.12, CORAL, 0.1)
        for u in spread(-0.9, 0.4, 5):
            p.floor(0.42).stroke(line((u, -0.3), (u, 0.3)), WHITE, 5)
        slope = Plane(p, lambda a, b: project(0.6 + a * 0.5, b, 0.42 + a * 0.8))
        slope.solid(rect(0, -0.33, 0.85, 0.66, 0.1), CORAL)
        slope.stroke(line((0.4, -0.3), (0.4, 0.3)), WHITE, 5)


def towel(p, color):
    p.floor(0.45).solid(rect(-0.85, -0.3, 0.9, 0.6, 0.05), color, edge=2)
    for u in (-0.65, -0.2):
        p.floor(0.46).stroke(line((u, -0.3), (u, 0.3)), WHITE, 4)
    p.flat(-0.95, 0, 0.45).solid(path('M0 0 Q-.05 -.25 .02 -.35 L.12 -.3 Q.08 -.1 .1 0 Z'), color, edge=1.5)


def sunshade(p, style):
    p.resolution = 0.75
    p.shadow(1.6)
    if style == 'teak':
        p.box(0, 0, 0, 0.5, 0.5, 0.12, '#8a5532')
        p.rod((0, 0, 0.1), (0, 0, 2.6), '#b87a48', 6)
        canopy = [project(a, b, 2.35) for a, b in ((-1.1, -1.1), (1.1, -1.1), (1.1, 1.1), (-1.1, 1.1))]
        tip = project(0, 0, 2.95)
        for index, (a, b) in enumerate(zip(canopy, canopy[1:] + canopy[:1])):
            p.flat().solid(poly(tip, a, b), ('#f4e6c8', '#e6d2aa')[index % 2], edge=2.5)
        p.flat().fill(poly(canopy[1], canopy[2], (canopy[2][0], canopy[2][1] - 0.12),
                           (canopy[1][0], canopy[1][1] - 0.12)), '#c9a46a')
    elif style == 'white':
        p.lathe(0, 0, [(0, 0.3), (0.08, 0.05), (0.5, 0.05)], WHITE)
        p.rod((0, 0, 0.4), (0.1, -0.1, 2.7), WHITE, 6)
        rim = [(-1.3, 2.35), (-0.8, 1.95), (-0.2, 1.82), (0.45, 1.85), (1.05, 1.98), (1.45, 2.3)]
        for index, (a, b) in enumerate(zip(rim, rim[1:])):
            p.flat().solid(poly((0.1, 3.05), a, b), ('#3a7ebf', WHITE)[index % 2], edge=2.5)
        p.flat().fill(oval(0.1, 3.08, 0.07), SUN)
    else:
        p.rod((0, 0, 0), (0, 0, 2.4), '#9a7442', 8)
        straw = p.flat()
        straw.solid(path('M0 3.1 Q-.7 2.5 -1.55 1.85 L-1.2 1.9 -1.3 1.75 -.9 1.85 -.95 1.7 -.5 1.8 -.5 1.68 0 1.78'
                         ' .5 1.68 .5 1.8 .95 1.7 .9 1.85 1.3 1.75 1.2 1.9 1.55 1.85 Q.7 2.5 0 3.1 Z'), '#e2b865',
                    '#b88a3e')
        for x in (-0.8, -0.3, 0.3, 0.8):
            straw.stroke(line((0, 3), (x * 1.4, 1.85)), '#a87a32', 2.5, 0.7)


def pool_bar(p, style):
    p.resolution = 0.7
    p.shadow(3.2, 1.6)
    if style == 'tiki':
        p.box(0, 0, 0, 2.6, 0.9, 1.05, '#9a6a3a', top='#c98a52')
        for u in spread(-1.15, 1.15, 9):
            p.front(0.45).stroke(line((u, 0.05), (u, 1)), '#6a3e22', 4)
        for u in (-1.2, 1.2):
            p.rod((u, -0.35, 1.05), (u, -0.35, 2.3), '#8a5532', 9)
        roof = p.flat(0, -0.35, 2.2)
        roof.solid(path('M-1.9 0 L-1.6 -.2 -1.2 -.05 -.8 -.22 -.4 -.05 0 -.22 .4 -.05 .8 -.22 1.2 -.05 1.6 -.2 1.9 0'
                        ' Q1 .9 0 1.1 -1 .9 -1.9 0 Z'), '#e2b865', '#b88a3e')
        for x in spread(-1.4, 1.4, 7):
            roof.stroke(line((x * 0.3, 1), (x, 0.05)), '#a87a32', 2.5, 0.7)
    elif style == 'cabana':
        p.box(0, 0, 0, 2.6, 0.9, 1.05, WHITE, top='#3a7ebf')
        for u in spread(-1, 1, 5):
            p.front(0.45).fill(panel(u, 0.05, 0.24, 0.95), '#3a7ebf')
        for u in (-1.25, 1.25):
            p.rod((u, -0.4, 1.05), (u, -0.4, 2.4), WHITE, 6)
        awning = Plane(p, lambda a, b: project(a, -0.4 + b * 0.9, 2.5 - b * 0.4))
        for index, a in enumerate(spread(-1.45, 1.15, 9)):
            awning.solid(rect(a, 0, 0.325, 1), ('#3a7ebf', WHITE)[index % 2], edge=1.5)
        front = p.front(0.5)
        for a in spread(-1.29, 1.31, 9):
            front.solid(path(f'M{a - 0.16:.2f} 2.1 L{a + 0.16:.2f} 2.1 Q{a:.2f} 1.9 {a - 0.16:.2f} 2.1 Z'),
                        '#3a7ebf', edge=1.5)
    else:
        p.box(0, 0, 0, 2.6, 0.9, 1.05, '#f4efe4', r=0.4, top='#d8cdb8')
        p.front(0.45).fill(panel(0, 0.4, 2.4, 0.12), SUN)
        p.rod((-1.3, -0.5, 0), (-1.5, -0.6, 2.9), STEEL, 5)
        p.rod((1.3, 0.5, 0), (1.5, 0.6, 2.5), STEEL, 5)
        sail = p.flat()
        sail.solid(poly(project(-1.5, -0.6, 2.9), project(1.5, 0.6, 2.5), project(1.2, -0.9, 2.0)), WHITE, '#dfe8f0',
                   edge=3)
    for u, color in ((-0.7, CORAL), (-0.2, SUN), (0.5, LEAF)):
        p.lathe(u, 0, [(1.05, 0.07), (1.3, 0.11)], light(color, 0.3), color, 1.5)
        p.rod((u, 0, 1.25), (u + 0.08, 0, 1.45), CORAL, 3)


def shower(p):
    p.shadow(0.9)
    p.box(0, 0, 0, 0.9, 0.9, 0.06, '#c3d1da', top='#dfe8ef')
    p.rod((0, -0.3, 0.06), (0, -0.3, 2.5), STEEL, 7)
    p.rod((0, -0.3, 2.5), (0.3, 0, 2.5), STEEL, 6)
    p.lathe(0.3, 0, [(2.4, 0.2), (2.47, 0.06)], STEEL)
    for x in spread(-0.12, 0.12, 4):
        p.flat(0.3, 0, 2.35).stroke(line((x, 0), (x * 2, -1.6)), '#8fd3e6', 3, 0.7)


def festoon(p, half):
    """Lights strung between two posts, `half` either side of the foot along u."""
    p.resolution = 0.45
    for u in (-half, half):
        p.rod((u, 0, 0), (u, 0, 3.2), WALNUT, 7)
    wall = p.front()
    wall.stroke(path(f'M{-half:g} 3.1 Q0 1.9 {half:g} 3.1'), INK, 2)
    for index, u in enumerate(spread(0.6 - half, half - 0.6, round(half * 2))):
        z = 3.1 - 0.6 * (1 - (u / half) ** 2)
        p.flat(u, 0, z).glow(oval(0, -0.05, 0.35), LEMON, 0.7)
        p.ball(u, 0, z - 0.08, 0.09, light((SUN, CORAL, WHITE)[index % 3], 0.3), 1.5)


def beach_hut(p, color):
    p.resolution = 0.7
    p.shadow(2, 1.6)
    p.box(0, 0, 0, 1.9, 1.5, 1.9, WHITE)
    for u in spread(-0.75, 0.75, 5):
        p.front(0.75).fill(panel(u, 0, 0.19, 1.9), color)
    for v in spread(-0.55, 0.55, 4):
        p.side(0.95).fill(panel(v, 0, 0.19, 1.9), dark(color, 0.15))
    p.front(0.76).solid(arch(0, 0, 0.7, 1.45, 0.2), light(color, 0.2))
    p.front(0.77).fill(oval(0.22, 0.75, 0.05), SUN)
    roof = Plane(p, lambda a, b: project(a, -0.85 + b * 0.85, 1.9 + 0.6 * (1 - abs(b - 1))))
    roof.solid(rect(-1.05, 0, 2.1, 1.0), dark(color, 0.1), edge=3)
    p.side(0.95).solid(poly((-0.85, 1.9), (0.85, 1.9), (0, 2.5)), WHITE, edge=2.5)
    p.box(0, 1.05, 0, 1.9, 0.6, 0.1, '#c98a52')


def palm_tree(p):
    p.resolution = 0.7
    p.shadow(1.8)
    p.lathe(0, 0, [(0, 0.45), (0.5, 0.5), (0.6, 0.55)], '#e07a4a', '#7a4a2a')
    plane = p.flat()
    trunk = [(0, 0.5), (0.15, 1.5), (0.4, 2.5), (0.7, 3.4)]
    for (a, b), (c, d) in zip(trunk, trunk[1:]):
        plane.rod(line((a, b), (c, d)), '#b88a5a', 22 - b * 3)
    for a, b in trunk[1:]:
        plane.stroke(path(f'M{a - 0.12:.2f} {b:.2f} Q{a:.2f} {b - 0.08:.2f} {a + 0.12:.2f} {b:.2f}'), '#7a5a3a', 3)
    top = (0.7, 3.4)
    for dx, dy in ((-1.5, -0.3), (-1.1, 0.5), (-0.3, 0.8), (0.6, 0.7), (1.4, 0.3), (1.5, -0.5), (-0.9, -0.9),
                   (0.7, -1)):
        plane.solid(leaf(top[0], top[1], dx, dy, 0.22), FOREST if dy > 0 else '#5aae3c', edge=2)
        plane.stroke(line(top, (top[0] + dx * 0.8, top[1] + dy * 0.8)), light(LEAF, 0.4), 2)
    for x, y in ((0.55, 3.25), (0.8, 3.22), (0.68, 3.1)):
        plane.solid(oval(x, y, 0.1), '#8a5a2a', edge=1.5)


def bistro_table(p):
    p.shadow(1.4)
    p.lathe(0, 0, [(0, 0.25), (0.05, 0.05), (0.7, 0.04)], IRON, edge=2)
    p.drum(0, 0, 0.7, 0.42, 0.04, WHITE, '#e8f4fa')
    for u, v, color in ((-0.15, -0.1, SUN), (0.15, 0.1, CORAL)):
        p.lathe(u, v, [(0.74, 0.05), (0.98, 0.09)], light(color, 0.35), color, 1.5)
        p.rod((u, v, 0.95), (u + 0.1, v, 1.15), LEAF, 3)
    for u, v, flip in ((-0.7, 0, True), (0, 0.7, False)):
        p.legs(0.4, 0.4, 0.45, '#3a7ebf', 5, u, v)
        p.box(u, v, 0.45, 0.48, 0.48, 0.05, '#3a7ebf')


def water_jet(p):
    p.resolution = 0.6
    p.box(0, 0, 0, 0.35, 0.35, 0.3, '#f4efe4')
    p.lathe(0, 0, [(0.3, 0.08), (0.4, 0.05)], GOLD, edge=1.5)
    plane = p.flat()
    for reach, color in ((1.9, WHITE), (1.6, '#8fe0f2')):
        a = project(0, 0, 0.4)
        b = project(-reach, 0, -0.1)
        plane.stroke(path(f'M{a[0]:.2f} {a[1]:.2f} Q{(a[0] + b[0]) / 2:.2f} {a[1] + 1.2:.2f} {b[0]:.2f} {b[1]:.2f}'),
                     color, 7, 0.85)
    splash = project(-1.9, 0, -0.1)
    plane.fill(cloud(*splash, 0.22, 0.1, 5), WHITE, 0.8)


def flamingo(p):
    plane = p.flat(0, 0, -0.1)
    plane.solid(oval(0, 0.05, 0.7, 0.28), '#ff8fb0', '#f06a94')
    plane.fill(oval(0, 0.1, 0.35, 0.12), '#ffc2d4')
    plane.rod(path('M.45 .15 Q.75 .5 .55 .85 Q.45 1.05 .65 1.1'), '#ff8fb0', 14)
    plane.solid(path('M.65 1.16 L.9 1.02 .68 1.0 Z'), IRON, edge=1.5)
    plane.fill(oval(0.62, 1.12, 0.03), INK)


def swim_ring(p):
    plane = p.flat(0, 0, -0.1)
    plane.solid(oval(0, 0, 0.48, 0.24), SUN, '#f0a020')
    plane.fill(oval(0, 0.02, 0.22, 0.09), WATER)
    for x in (-0.4, 0, 0.4):
        plane.fill(oval(x, -0.1 if x == 0 else 0.02, 0.08, 0.06), WHITE, 0.8)


def beach_ball(p):
    plane = p.flat(0, 0, 0.1)
    plane.solid(oval(0, 0.2, 0.26), WHITE)
    for index, (a, b) in enumerate(((-0.26, 0.2), (0, 0.46), (0.26, 0.2))):
        plane.fill(path(f'M0 .2 Q{a * 0.6:.2f} {b:.2f} {a:.2f} {b:.2f} L{a * 0.2:.2f} {0.2 + (b - 0.2) * 1:.2f} Z'),
                   (CORAL, '#3a7ebf', SUN)[index])
    plane.stroke(oval(0, 0.2, 0.26), INK, 2)


def underwater_light(p):
    p.resolution = 0.3
    p.floor(-0.5).glow(oval(0, 0, 1.3, 0.9), '#c8fbff', 0.85)


def pool_icon(p):
    """A glass of lemonade for the opening party's button."""
    p.lathe(0, 0, [(0, 0.18), (0.9, 0.24)], '#fff3b0', '#ffe673', 2)
    p.flat(0, 0, 0.6).fill(oval(0.15, 0, 0.1), LEAF)
    p.rod((0.05, 0, 0.85), (0.25, 0, 1.25), CORAL, 4)
    p.flat(0.2, 0.1, 0.9).solid(oval(0, 0, 0.14, 0.07), SUN, edge=1.5)


# The pieces, placed.

def on_pool(picture, layer='rug', nearer=0, **options):
    return Piece(picture, *POOL, layer=layer, nearer=nearer, **options)


def loungers(style):
    return [Piece(new(lounger, style), u, 12.3, flip=False) for u in (4.8, 7.4, 11.2, 13.8)]


def paving_tiles(picture, **options):
    return tiles(picture, WIDTH, DEPTH, **options)


area.add('kerbs', kerbs(common, WIDTH, DEPTH))
area.add('paving_old', paving_tiles(old(paving, 'flags'), nearer=UNDERNEATH))
area.styles('paving', ('terracotta', 'travertine', 'deck'), lambda s: [paving_tiles(new(paving, s))],
            swatch_of=lambda s: new(paving_swatch, s))
area.add('basin_old', on_pool(old(basin, 'old'), nearer=UNDERNEATH / 2))
area.styles('basin', ('mosaic', 'lanes', 'waves'), lambda s: [on_pool(new(basin, s))],
            swatch_of=lambda s: new(basin_swatch, s))
area.add('sludge', on_pool(old(sludge), nearer=0.5))
area.add('water', on_pool(new(water), nearer=1), on_pool(new(sparkles), nearer=1.2, motion='glow'))
area.add('coping_old', on_pool(old(coping), nearer=UNDERNEATH / 2 + 2))
area.add('coping', on_pool(new(coping), nearer=2))

WEEDS = ((3, 5), (15, 4), (2.5, 11), (16, 9.5), (6.5, 13.5), (12, 2.8), (14.5, 13), (9, 12))
area.add('weeds', [Piece(common(weeds), u + du, v, flip=flip) for u, v in WEEDS for du, flip in ((0, False),
                                                                                               (0.5, True))])
DIRT = ((3.5, 3), (14.5, 3.5), (4, 12.5), (15.5, 11), (9, 2.5), (10, 13))
area.add('broom', Piece(common(broom), 0, 0))
area.add('dust', [Piece(common(dirt, i % 3), u, v, layer='rug', flip=i % 2 == 0) for i, (u, v) in enumerate(DIRT)],
         [Piece(common(puff), u, v, layer='overhead', motion='billow', name='sweep') for u, v in DIRT])
area.add('junk', Piece(old(rubble), 6, 13), Piece(old(cartons), 2.5, 12), Piece(old(plant, 'dead'), 2.6, 1),
         Piece(old(broken_chair), 15.5, 6), Piece(old(crates), 16.4, 2), Piece(old(barrel), 3.2, 9.2))
PARASOL_SPOTS = ((2, 4), (12.5, 13.5))
area.add('parasols_old', [Piece(old(parasol), u, v) for u, v in PARASOL_SPOTS])
LADDERS = (6, 12)
area.add('ladders_old', [Piece(old(pool_ladder), u, POOL[1] - HALF_V - 0.1, nearer=2.5, layer='rug')
                         for u in LADDERS])
area.add('ladders', [Piece(new(pool_ladder), u, POOL[1] - HALF_V - 0.1, nearer=2.5, layer='rug') for u in LADDERS])
LAMPS = ((1, 1), (17, 1), (17.2, 14), (4, 13.6))
area.add('lamps_old', [Piece(old(street_lamp), u, v) for u, v in LAMPS])
area.add('lamps', *[lit(Piece(common(street_lamp), u, v), common, 2.6) for u, v in LAMPS])
BENCHES = ((4.8, 1.2), (11.4, 1.2))
area.add('benches_old', [Piece(old(bench), u, v) for u, v in BENCHES])
area.add('benches', [Piece(new(bench), u, v) for u, v in BENCHES])

area.styles('loungers', LOUNGERS, loungers)
area.styles('sunshades', LOUNGERS, lambda s: [Piece(new(sunshade, s), u, 11.3) for u in (6.1, 12.5)],
            tappable=False)
area.styles('towels', LOUNGERS,
            lambda s: [Piece(new(towel, c), u, 12.3, nearer=0.1) for u, c in
                       zip((4.8, 7.4, 11.2, 13.8), {'teak': (CORAL, SUN, '#3a7ebf', LEAF),
                                                    'white': ('#3a7ebf', '#3a7ebf', CORAL, '#3a7ebf'),
                                                    'rattan': (SUN, WHITE, SUN, WHITE)}[s])],
            tappable=False)
area.add('diving_board', Piece(new(diving_board), 3.1, POOL[1], nearer=3))
area.add('lifebuoy', Piece(new(lifebuoy), 14.5, 4.2))
area.add('lifeguard_chair', Piece(new(lifeguard_chair), 9, 2.9))
area.add('palms', [Piece(new(palm_tree), u, v, motion='sway') for u, v in ((2.2, 2.4), (2.4, 10.8), (12.6, 14.3))])
area.add('flowers', [Piece(new(flower_box), 17.5, v, flip=True) for v in (8.3, 10.7)])
BAR = (15.2, 2.1)
area.styles('bar', BARS, lambda s: [Piece(new(pool_bar, s), *BAR)])
area.styles('stools', BARS, lambda s: [Piece(new(stool, STOOLS[s]), u, 3.3, nearer=0.3) for u in (14.2, 15.3, 16.4)],
            tappable=False)
area.add('shower', Piece(new(shower), 17, 5.9))
area.add('toys', on_pool(new(beach_ball), nearer=1.5).but(u=11.5, v=6.6),
         on_pool(new(swim_ring), nearer=1.5).but(u=7.2, v=8.6))
area.add('festoons', Piece(new(festoon, 4.5), POOL[0], 3.6), Piece(new(festoon, 2.5), 14.9, POOL[1], flip=True))
area.add('huts', [Piece(new(beach_hut, c), 0.9, v, flip=True) for v, c in ((4.2, CORAL), (6.6, '#3a7ebf'))])
TABLE = (16, 13.5)
area.add('tables', Piece(new(bistro_table), *TABLE), Piece(new(bistro_table), 3.4, 12.4))
area.add('hedges', [Piece(new(hedge), u, 14.6) for u in (5.9, 9, 16.2)])
area.add('lemons', [Piece(new(plant, 'lemon'), u, v) for u, v in ((13.5, 0.9), (17.3, 4.4))])
area.add('jets', [Piece(new(water_jet), POOL[0] + HALF_U + 0.35, v, nearer=2.5) for v in (6.4, 8.6)])
area.add('flamingo', on_pool(new(flamingo), nearer=1.5).but(u=9.5, v=8))
area.add('pool_lights', *[on_pool(new(underwater_light), nearer=0.8, motion='glow').but(u=u) for u in (6.5, 10.5)])
area.add('party', Piece(new(pool_icon), *TABLE, 0.74, nearer=0.4),
         *[Piece(common(balloons), u, v, motion='sway') for u, v in ((13, 2.5), (3.8, 3.4), (3.9, 11))])

area.together('old_look', 'kerbs', 'paving_old', 'basin_old', 'sludge', 'coping_old', 'ladders_old', 'lamps_old',
              'benches_old', 'parasols_old', 'junk', 'dust', 'weeds')
