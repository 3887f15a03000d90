"""The things of a wooden terrace: decking, sunshades, garden seats and what stands about in the open air."""
from furniture import *
from garden import *
from surfaces import _cells, _tile

CANOPY = 2.35  # Height of a sunshade's rim.
TABLE = 0.75  # Height of a terrace table's top.
SHADES = {'stripes': (RED, CREAM), 'scallop': (TEAL, WHITE), 'thatch': ('#d9a851', '#b57f35')}


def fallen_leaves(p, seed):
    p.resolution = 0.6
    floor, pick = p.floor(), p.random.uniform
    floor.fill(cloud(pick(-0.4, 0.4), pick(-0.4, 0.4), 0.9, 0.7, 7), '#7a5a34', 0.18)
    for index in range(9 + seed):
        u, v = pick(-1.2, 1.2), pick(-1.2, 1.2)
        color = (ORANGE, GOLD, RED, '#a5763c', OAK)[(index + seed) % 5]
        floor.solid(leaf(u, v, pick(0.22, 0.34), pick(-0.3, 0.3), 0.45), color, edge=1.2)
        floor.stroke(line((u, v), (u + 0.1, v + 0.05)), dark(color, 0.3), 1.2)
    u = pick(-1, 0)
    floor.stroke(line((u, 0.6), (u + 0.7, 0.72), (u + 0.9, 0.94)), WALNUT, 3)
    floor.stroke(line((u + 0.4, 0.66), (u + 0.55, 0.45)), WALNUT, 2)


def moss(p, seed):
    p.resolution = 0.6
    floor, pick = p.floor(), p.random.uniform
    for _ in range(3 + seed):
        u, v = pick(-0.9, 0.9), pick(-0.9, 0.9)
        floor.fill(cloud(u, v, pick(0.35, 0.6), pick(0.25, 0.45), 8), '#6f8f3a', 0.75)
        floor.fill(cloud(u - 0.05, v - 0.05, 0.2, 0.15, 6), '#9cb24e', 0.8)
    for _ in range(6):
        p.flat(pick(-1, 1), pick(-0.6, 0.6)).fill(oval(0, 0, 0.05, 0.03), '#c9d46a')


def deck(p, style):
    """A tile of decking: long honey boards, grey driftwood the other way, or a basket weave of teak."""
    if style == 'basket':
        floor = _tile(p, '#6b3b22')
        for i, j, u, v, size in _cells(3):
            for n in range(3):
                tone = mix('#b8643a', p.random.choice([CREAM, WALNUT]), p.random.uniform(0, 0.22))
                if (i + j) % 2:
                    floor.fill(rect(u + n * size / 3 + 0.02, v + 0.02, size / 3 - 0.04, size - 0.04, 0.02), tone)
                else:
                    floor.fill(rect(u + 0.02, v + n * size / 3 + 0.02, size - 0.04, size / 3 - 0.04, 0.02), tone)
        return
    across = style == 'driftwood'
    color, gap = ('#c9c6bd', '#7d776d') if across else ('#eab468', '#8c5a2f')
    floor = _tile(p, gap)
    for row in range(5):
        start = -1.5 + row * 0.6
        tone = mix(color, p.random.choice([WHITE, WALNUT if not across else NAVY]), p.random.uniform(0, 0.2))
        board = rect(start + 0.03, -1.52, 0.54, 3.04) if across else rect(-1.52, start + 0.03, 3.04, 0.54)
        floor.fill(board, tone)
        grain = p.random.uniform(-1.2, 0.4)
        streak = line((start + 0.3, grain), (start + 0.3, grain + 0.8)) if across else \
            line((grain, start + 0.3), (grain + 0.8, start + 0.3))
        floor.stroke(streak, dark(tone, 0.2), 1.5, 0.5)
        for nail in (-1.05, 0.45):
            for side in (0.13, 0.47):
                at = (start + side, nail) if across else (nail, start + side)
                floor.fill(oval(*at, 0.03, 0.03), dark(gap, 0.2))


def board_patch(p):
    p.resolution = 0.8
    floor = p.floor(0.01)
    for n, tone in enumerate((PINE, light(PINE, 0.15), PINE)):
        floor.solid(rect(-0.85, -0.75 + n * 0.5, 1.7, 0.46, 0.03), tone, edge=1.5)
        for u in (-0.7, 0.7):
            floor.fill(oval(u, -0.52 + n * 0.5, 0.035, 0.035), IRON)


def _rim(radius, z, count):
    return [(radius * math.cos(a), radius * math.sin(a), z) for a in
            (2 * math.pi * (n + 0.5) / count for n in range(count))]


def sunshade(p, style):
    """A garden sunshade on its pole: striped canvas, a scalloped teal one or a straw one."""
    first, second = SHADES[style]
    p.shadow(1.2)
    if style == 'thatch':
        p.rod((0, 0, 0), (0, 0, CANOPY + 0.7), '#a9713f', 10)
        p.floor().solid(oval(0, 0, 0.35), STONE, edge=2)
    else:
        p.lathe(0, 0, [(0, 0.32), (0.08, 0.3), (0.12, 0.08), (0.3, 0.05)], IRON if style == 'scallop' else WHITE)
        p.rod((0, 0, 0.2), (0, 0, CANOPY + 0.7), WHITE if style == 'scallop' else OAK, 6)
    radius, count = 1.55, 12 if style == 'thatch' else 8
    rim, apex = _rim(radius, CANOPY, count), project(0, 0, CANOPY + 0.75)
    # Back panels first, so that the near ones cover them.
    order = sorted(range(count), key=lambda n: rim[n][0] + rim[n][1] + rim[(n + 1) % count][0] + rim[(n + 1) % count][1])
    plane = p.flat()
    for n in order:
        a, b = project(*rim[n]), project(*rim[(n + 1) % count])
        if style == 'thatch':
            plane.solid(poly(apex, a, b), (first, second)[n % 2], edge=2)
            for share in (0.3, 0.6):
                plane.stroke(line(apex, (a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)), '#8c5a2f', 1.5,
                             0.6)
        else:
            plane.solid(poly(apex, a, b), (first, second)[n % 2], edge=2.5)
    near = sorted(range(count), key=lambda n: -(rim[n][0] + rim[n][1]))[:count // 2 + 1]
    for n in sorted(near, key=lambda n: rim[n][0] + rim[n][1]):
        a, b = project(*rim[n]), project(*rim[(n + 1) % count])
        middle = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        if style == 'scallop':
            plane.solid(path(f'M{a[0]:.3f} {a[1]:.3f} Q{middle[0]:.3f} {middle[1] - .4:.3f} {b[0]:.3f} {b[1]:.3f} Z'),
                        second, edge=2)
            plane.fill(oval(middle[0], middle[1] - 0.22, 0.05), GOLD)
        elif style == 'thatch':
            for share in spread(0.1, 0.9, 4):
                x, y = a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share
                plane.stroke(line((x, y), (x + 0.02, y - 0.28)), '#b57f35', 4)
        else:
            plane.solid(path(f'M{a[0]:.3f} {a[1]:.3f} L{b[0]:.3f} {b[1]:.3f} L{b[0]:.3f} {b[1] - .14:.3f} '
                             f'Q{middle[0]:.3f} {middle[1] - .3:.3f} {a[0]:.3f} {a[1] - .14:.3f} Z'),
                        (first, second)[(n + 1) % 2], edge=2)
    plane.solid(oval(*apex, 0.1), GOLD if style != 'thatch' else '#8c5a2f', edge=2)


def bistro_table(p, style):
    """A small terrace table, its top at TABLE: white iron, slatted teak or a mosaic top."""
    p.shadow(1)
    if style == 'teak':
        p.legs(0.8, 0.8, TABLE - 0.06, '#9a5a32', 9)
        p.box(0, 0, TABLE - 0.08, 1.05, 1.05, 0.08, '#b8703f')
        for u in spread(-0.39, 0.39, 5):
            p.floor(TABLE).stroke(line((u, -0.5), (u, 0.5)), '#8c4f2f', 2)
        return
    leg = WHITE if style == 'iron' else IRON
    p.lathe(0, 0, [(0, 0.36), (0.05, 0.3), (0.1, 0.06), (TABLE - 0.05, 0.05)], leg, edge=2.5)
    for x in (-1, 1):
        p.flat(0, 0, 0.1).rod(path(f'M0 0 Q{x * .25} .1 {x * .32} .28 Q{x * .36} .45 {x * .2} .42'), leg, 4)
    top = WHITE if style == 'iron' else '#f4efe2'
    p.drum(0, 0, TABLE - 0.06, 0.56, 0.06, top, edge=2.5)
    if style == 'mosaic':
        floor = p.floor(TABLE)
        for index, (u, v) in enumerate([(a, b) for a in spread(-0.32, 0.32, 4) for b in spread(-0.32, 0.32, 4)]):
            if u * u + v * v < 0.2:
                floor.fill(rect(u - 0.08, v - 0.08, 0.16, 0.16, 0.02), (BLUE, '#7ec8e8', GOLD, WHITE)[index % 4])
    else:
        p.floor(TABLE).stroke(oval(0, 0, 0.42), '#d7d9dc', 2)


def garden_chair(p, style):
    """A terrace chair that faces +v: curly white iron, slatted teak or round wicker."""
    p.shadow(0.7, 0.7)
    if style == 'wicker':
        p.lathe(0, 0, [(0, 0.26), (0.2, 0.3), (0.45, 0.36)], '#d9a851', edge=2.5)
        p.slab(arch(0, 0.35, 0.8, 0.75, 0.4), -0.2, 0.16, '#d9a851')
        for u in spread(-0.3, 0.3, 6):
            p.front(-0.2).stroke(line((u, 0.45), (u * 1.1, 0.95 - abs(u) * 0.5)), '#b57f35', 2)
        p.cushion(0, 0.04, 0.45, 0.62, 0.6, 0.12, '#fbe7b0', 0.2)
        return
    wood = style == 'teak'
    color = '#b8703f' if wood else WHITE
    p.legs(0.5, 0.5, 0.45, color, 7)
    for u in (-0.25, 0.25):
        p.rod((u, -0.26, 0.45), (u, -0.3, 1.15), color, 7)
    if wood:
        for z in (0.72, 0.88, 1.04):
            p.front(-0.28).solid(panel(0, z, 0.56, 0.1, 0.03), '#c98350', edge=2)
        p.box(0, 0, 0.42, 0.62, 0.6, 0.06, '#c98350')
        for u in (-0.15, 0, 0.15):
            p.floor(0.48).stroke(line((u, -0.28), (u, 0.28)), '#8c4f2f', 1.5)
    else:
        back = p.front(-0.28)
        back.rod(arch(0, 0.55, 0.5, 0.62, 0.25), WHITE, 5)
        back.rod(path('M0 .62 Q-.18 .8 0 .95 Q.18 .8 0 .62 M-.1 1.08 Q0 .98 .1 1.08'), WHITE, 3)
        p.drum(0, 0, 0.42, 0.32, 0.05, WHITE, edge=2.5)
        p.cushion(0, 0, 0.47, 0.5, 0.5, 0.08, '#9fd8d0', 0.2)


def linen(p, style):
    """What lies on a table: a checked cloth and a jug, lace and a vase, or a runner and a bowl of lemons."""
    if style == 'gingham':
        p.floor(0.01).fill(rect(-0.62, -0.62, 1.24, 1.24, 0.04), WHITE)
        for n in spread(-0.5, 0.5, 5):
            p.floor(0.012).fill(rect(n - 0.07, -0.6, 0.14, 1.2), RED, 0.55)
            p.floor(0.012).fill(rect(-0.6, n - 0.07, 1.2, 0.14), RED, 0.55)
        p.front(0.62).fill(poly((-0.62, 0), (0.62, 0), (0.62, -0.18), (-0.62, -0.18)), '#f3b5ae')
        p.lathe(0.1, -0.1, [(0, 0.13), (0.2, 0.15), (0.3, 0.08), (0.36, 0.1)], WHITE)
        blossoms(p, 0.1, -0.1, 0.38, 0.12, 0.06, [GOLD, WHITE], 4)
    elif style == 'lace':
        p.floor(0.01).fill(oval(0, 0, 0.58), CREAM)
        for x, y in around(14, 0.56):
            p.floor(0.012).fill(oval(x, y, 0.07), WHITE)
        p.lathe(0, 0, [(0, 0.08), (0.14, 0.12), (0.3, 0.05), (0.36, 0.07)], SKY)
        blossoms(p, 0, 0, 0.42, 0.16, 0.1, [PINK, WHITE, PLUM], 6)
    else:
        p.floor(0.01).fill(rect(-0.2, -0.6, 0.4, 1.2, 0.03), LEMON)
        p.floor(0.012).stroke(line((-0.15, -0.55), (-0.15, 0.55)), ORANGE, 2)
        p.lathe(0, 0, [(0, 0.1), (0.1, 0.2), (0.14, 0.22)], BLUE, WHITE)
        for x, y in ((-0.08, 0.02), (0.08, -0.03), (0, 0.06)):
            p.flat(x, y, 0.16).solid(oval(0, 0, 0.08, 0.065), LEMON, GOLD, 1.5)


def lounger(p, style):
    """A sun lounger that faces +v, in the style of the sunshades."""
    first, second = SHADES[style]
    p.shadow(0.9, 2.1)
    frame = {'stripes': WHITE, 'scallop': WHITE, 'thatch': '#a9713f'}[style]
    p.legs(0.7, 1.8, 0.3, frame, 6)
    p.box(0, 0.15, 0.28, 0.8, 1.5, 0.06, frame)
    p.side(0.4).rod(path('M-.9 .3 L-1.02 1'), frame, 6)
    p.side(-0.4).rod(path('M-.9 .3 L-1.02 1'), frame, 6)
    if style == 'thatch':
        p.box(0, 0.15, 0.34, 0.74, 1.45, 0.1, '#d9a851')
        for v in spread(-0.5, 0.8, 7):
            p.floor(0.44).stroke(line((-0.34, v), (0.34, v)), '#b57f35', 2)
        p.slab(poly((-0.36, 0.4), (0.36, 0.4), (0.36, 1.05), (-0.36, 1.05)), -0.55, 0.35, '#d9a851')
        return
    p.cushion(0, 0.15, 0.34, 0.74, 1.45, 0.12, first if style == 'scallop' else second, 0.1)
    if style == 'stripes':
        for u in (-0.22, 0.22):
            p.floor(0.46).fill(rect(u - 0.08, -0.55, 0.16, 1.4), first)
    back = poly((-0.36, 0.42), (0.36, 0.42), (0.36, 1.08), (-0.36, 1.08))
    p.slab(back, -0.55, 0.35, first if style == 'stripes' else second)
    p.cushion(0, -0.68, 0.95, 0.5, 0.2, 0.2, second if style == 'stripes' else first, 0.08)


def lantern_post(p):
    p.shadow(0.5)
    p.box(0, 0, 0, 0.36, 0.36, 0.2, STONE, 0.04)
    p.box(0, 0, 0.2, 0.2, 0.2, 2.5, '#9a5a32')
    p.rod((0, 0, 2.45), (0, 0.55, 2.45), '#9a5a32', 8)
    p.flat(0, 0.55, 2.45).stroke(line((0, 0), (0, -0.12)), IRON, 2)
    body = p.flat(0, 0.55, 1.95)
    body.solid(poly((-0.17, 0.38), (0.17, 0.38), (0.13, 0.02), (-0.13, 0.02)), '#fff1a8', '#ffd25e', 2.5)
    body.rod(line((0, 0.02), (0, 0.38)), IRON, 2)
    body.solid(poly((-0.24, 0.38), (0.24, 0.38), (0, 0.52)), IRON, edge=2)
    body.fill(oval(0, 0.18, 0.05, 0.08), ORANGE)


def festoon(p):
    """Bulbs on a drooping cable, three units along u at lantern height."""
    p.resolution = 0.8
    wall = p.front()
    wall.stroke(path('M-1.5 2.45 Q0 1.85 1.5 2.45'), INK, 2.5)
    for index, u in enumerate(spread(-1.15, 1.15, 6)):
        z = 2.15 + 0.3 * (u / 1.5) ** 2 * 2 - 0.02
        p.flat(u, 0, z).glow(oval(0, -0.05, 0.3), LEMON, 0.7)
        p.flat(u, 0, z).solid(path('M-.07 0 Q-.1 -.12 0 -.2 Q.1 -.12 .07 0 Z'), '#fff8c8', GOLD, 1.5)


def planter(p):
    """A long wooden trough of lavender and trailing ivy."""
    p.shadow(2, 0.6)
    p.box(0, 0, 0, 2, 0.55, 0.5, '#9a5a32')
    for u in spread(-0.75, 0.75, 4):
        p.front(0.28).stroke(line((u, 0.05), (u, 0.45)), '#6b3b22', 2)
    p.floor(0.5).fill(rect(-0.92, -0.2, 1.84, 0.4), '#6b4a2a')
    for u in spread(-0.8, 0.8, 9):
        p.foliage(u, 0, 0.62, 0.16, 0.14, '#7fa35a', 1.5, 5)
        p.flat(u, 0, 0.6).rod(path('M0 0 Q.03 .3 0 .55'), '#7fa35a', 2)
        for z in (0.42, 0.5):
            p.flat(u, 0, 0.6).fill(oval(0, z, 0.045, 0.06), '#9b7fd6')
    for u in (-0.7, 0.1, 0.65):
        p.front(0.28).rod(path(f'M{u} .48 Q{u + .08} .25 {u - .03} .02'), FOREST, 3)


def wood_steps(p):
    """Three wooden steps that go down from the deck's edge towards +v."""
    for n, (v, z) in enumerate(((0.35, -0.15), (0.8, -0.3), (1.25, -0.45))):
        p.box(0, v, z, 2.6, 0.5, 0.15, ('#d99a58', '#c98a4c', '#b97c42')[n], 0.02)
    for u in (-1.4, 1.4):
        p.rod((u, 0, 0), (u, 1.4, -0.45), '#9a5a32', 9)
        p.rod((u, 0.05, 0), (u, 0.05, 0.95), '#9a5a32', 9)
        p.rod((u, 1.4, -0.45), (u, 1.4, 0.5), '#9a5a32', 9)
        p.rod((u, 0.05, 0.95), (u, 1.4, 0.5), '#b8703f', 8)
        for v, z in ((0.05, 1.02), (1.4, 0.57)):
            p.ball(u, v, z, 0.1, GOLD)


def cart(p, style):
    """A drinks cart on two wheels: lemonade, ice cream or tea."""
    body, trim = {'lemonade': (LEMON, '#5cb85c'), 'icecream': (PINK, '#7ec8e8'), 'tea': ('#5f9e6e', GOLD)}[style]
    p.shadow(2, 1)
    p.box(0, 0, 0.35, 1.8, 0.8, 0.7, body, 0.08)
    face = p.front(0.4)
    face.inset(panel(0, 0.47, 1.5, 0.45, 0.06), body)
    if style == 'lemonade':
        for u in spread(-0.5, 0.5, 3):
            face.solid(oval(u, 0.7, 0.13, 0.1), LEMON, GOLD, 2)
            face.fill(leaf(u + 0.1, 0.78, 0.12, 0.05, 0.5), trim)
    elif style == 'icecream':
        for u in spread(-0.5, 0.5, 3):
            face.solid(poly((u - 0.1, 0.8), (u + 0.1, 0.8), (u, 0.52)), '#e3a560', edge=1.5)
            face.solid(oval(u, 0.84, 0.1), (PINK, WHITE, '#a8e0a0')[int((u + 0.5) * 2)], edge=1.5)
    else:
        for u in spread(-0.5, 0.5, 3):
            face.solid(cloud(u, 0.7, 0.14, 0.12, 6), GOLD, edge=1.5)
    p.box(0, 0, 1.05, 1.95, 0.9, 0.07, trim, 0.04)
    for u in (-0.55, 0.65):
        p.side(u + 0.35).rod(line((-0.35, 0.05), (-0.35, 0.35)), IRON, 5)
    wheel = p.front(0.42)
    wheel.solid(oval(0.5, 0.33, 0.33), '#4a3a3a', edge=2.5)
    wheel.solid(oval(0.5, 0.33, 0.22), trim, edge=2)
    wheel.fill(oval(0.5, 0.33, 0.06), IRON)
    p.rod((-0.9, 0.1, 0.55), (-1.4, 0.1, 0.75), IRON, 5)
    p.rod((-0.8, 0.3, 0.05), (-0.8, 0.3, 0.35), IRON, 6)
    for u in (-0.85, 0.85):
        p.rod((u, -0.38, 1.1), (u, -0.38, 2.05), WHITE, 5)
    awning = p.front(-0.38)
    for index, u in enumerate(spread(-0.8, 0.8, 6)):
        awning.solid(poly((u - 0.17, 2.05), (u + 0.17, 2.05), (u + 0.17, 2.3), (u - 0.17, 2.3)),
                     (trim, WHITE)[index % 2], edge=2)
        awning.solid(path(f'M{u - .17:.2f} 2.05 Q{u:.2f} 1.88 {u + .17:.2f} 2.05 Z'), (trim, WHITE)[index % 2], edge=2)
    if style == 'lemonade':
        p.lathe(-0.45, 0, [(1.12, 0.17), (1.45, 0.2), (1.55, 0.13)], '#fff6a8', WHITE)
        for u in (0.1, 0.35, 0.6):
            p.lathe(u, 0.1, [(1.12, 0.07), (1.32, 0.08)], '#fff6a8', LEMON)
    elif style == 'icecream':
        for u, color in ((-0.5, PINK), (0, WHITE), (0.5, '#a8e0a0')):
            p.drum(u, 0, 1.12, 0.2, 0.14, STEEL)
            p.floor(1.27).solid(cloud(u, 0, 0.17, 0.15, 6), color, edge=1.5)
    else:
        p.lathe(-0.4, 0, [(1.12, 0.2), (1.22, 0.24), (1.58, 0.2), (1.64, 0.08), (1.78, 0.06)], GOLD)
        for u in (0.2, 0.55):
            cup(p, u, 0.1, 1.12)


def bay_tub(p):
    """A clipped bay tree in a square wooden tub."""
    p.shadow(0.9, 0.9)
    p.box(0, 0, 0, 0.8, 0.8, 0.7, WHITE)
    for u in (-0.38, 0.38):
        p.box(u, 0.38, 0, 0.1, 0.1, 0.8, '#e8e2d8')
        p.ball(u, 0.38, 0.86, 0.06, GOLD)
    p.front(0.4).inset(panel(0, 0.14, 0.5, 0.42), WHITE)
    p.flat(0, 0, 0.7).rod(line((0, 0), (0, 0.75)), WALNUT, 7)
    p.foliage(0, 0, 1.75, 0.6, 0.58, '#3f9a4f', 2.5, 11)


def bird_feeder(p):
    p.shadow(0.5)
    p.rod((0, 0, 0), (0, 0, 1.7), '#9a5a32', 8)
    p.box(0, 0, 1.55, 0.5, 0.4, 0.3, '#c98350')
    roof = p.flat(0, 0, 1.85)
    roof.solid(poly((-0.42, 0), (0.42, 0), (0.15, 0.3), (-0.15, 0.3)), RED, edge=2)
    p.front(0.2).fill(oval(0, 1.7, 0.07), '#4a2a22')
    for x, flip in ((-0.32, -1), (0.3, 1)):
        bird = p.flat(x, 0.1, 1.58)
        bird.solid(oval(0, 0.1, 0.1, 0.08), BLUE, edge=1.5)
        bird.solid(oval(flip * 0.07, 0.17, 0.06), LEMON, edge=1.5)
        bird.fill(oval(flip * 0.09, 0.19, 0.015), INK)


def post(p):
    """An upright of the pergola."""
    p.box(0, 0, 0, 0.3, 0.3, 0.15, STONE, 0.03)
    p.box(0, 0, 0.15, 0.2, 0.2, 2.75, '#b8703f')


def pergola_roof(p, width, depth):
    """The beams and rafters on top of four posts, drawn from the back post."""
    p.resolution = 0.8
    z = 2.9
    for v in (0, depth):
        p.box(width / 2, v, z, width + 0.6, 0.16, 0.2, '#c98350')
    for u in spread(-0.2, width + 0.2, round(width * 2) + 1):
        p.box(u, depth / 2, z + 0.2, 0.12, depth + 0.6, 0.14, '#d99a58')


def wisteria(p, width, depth):
    """Leaves and hanging flowers along the pergola's near beam, and over the rafters."""
    p.resolution = 0.8
    z = 3.05
    for u in spread(0, width, 7):
        p.foliage(u, depth, z + 0.15, 0.34, 0.22, LEAF, 2, 7)
        for du, length in ((-0.12, 0.55), (0.12, 0.4)):
            hang = p.flat(u + du, depth, z)
            hang.solid(path(f'M-.1 0 Q-.11 -{length * .6:.2f} 0 -{length:.2f} Q.11 -{length * .6:.2f} .1 0 Z'),
                       '#b48ae6', '#8b56b3', 1.5)
    for u, v in ((0.5, 0.8), (width - 0.6, 1.4), (width / 2, 0.3)):
        p.foliage(u, v, z + 0.3, 0.4, 0.2, '#5aa848', 2, 7)


def herb_pots(p):
    p.shadow(1.4, 0.5)
    for u, herb in ((-0.5, 'basil'), (0, 'rosemary'), (0.5, 'chives')):
        p.lathe(u, 0, [(0, 0.16), (0.32, 0.22), (0.36, 0.24), (0.42, 0.24)], '#dd7a4a', '#6b4a2a')
        top = p.flat(u, 0, 0.42)
        if herb == 'basil':
            p.foliage(u, 0, 0.6, 0.22, 0.17, LEAF, 2, 6)
        elif herb == 'rosemary':
            for x in (-0.1, 0, 0.1):
                top.rod(path(f'M{x} 0 Q{x * 2} .2 {x * 2.2} .42'), '#5f8a5a', 4)
        else:
            for x in spread(-0.12, 0.12, 5):
                top.stroke(line((x, 0), (x * 1.5, 0.38)), FOREST, 3)
            top.fill(oval(0.05, 0.4, 0.05), '#c7a5f0')


def telescope(p):
    """A brass telescope on a tripod, looking out over the garden."""
    p.shadow(0.9)
    for u, v in ((-0.35, -0.2), (0.35, -0.2), (0, 0.4)):
        p.rod((u, v, 0), (0, 0, 1.15), '#9a5a32', 6)
    p.rod((0.35, 0.5, 1.2), (-0.35, -0.55, 1.55), '#b8862e', 18)
    p.rod((0.35, 0.5, 1.2), (0.05, 0.05, 1.33), GOLD, 24)
    p.flat(0, 0, 1.18).solid(oval(0, 0, 0.08), IRON, edge=1.5)


def fire_bowl(p):
    p.shadow(1.2)
    for u, v in ((-0.4, -0.2), (0.4, -0.2), (0, 0.45)):
        p.rod((u * 1.2, v * 1.2, 0), (u * 0.6, v * 0.6, 0.4), IRON, 6)
    p.lathe(0, 0, [(0.3, 0.15), (0.42, 0.45), (0.56, 0.62), (0.6, 0.64)], '#c7743a', '#3a2a2a')
    for u in (-0.25, 0.1, 0.3):
        p.rod((u - 0.15, -0.1, 0.62), (u + 0.15, 0.1, 0.66), '#8c4f2f', 7)


def easel(p):
    """An A-board chalked with a lemon and a cup: the day's drinks."""
    p.shadow(0.8, 0.6)
    p.side(0).rod(path('M-.4 0 L0 1.3 L.1 0'), '#9a5a32', 6)
    board = p.front(0.08)
    board.solid(panel(0, 0.25, 0.9, 1.1, 0.04), '#9a5a32')
    board.fill(panel(0, 0.33, 0.76, 0.94), '#2f3d36')
    board.stroke(oval(-0.16, 1, 0.13, 0.1), LEMON, 2.5)
    board.stroke(path('M.08 .9 L.34 .9 L.3 .72 L.12 .72 Z M.34 .86 Q.42 .82 .34 .76'), WHITE, 2.5)
    for z in (0.6, 0.48):
        board.stroke(line((-0.28, z), (0.28, z)), WHITE, 2, 0.7)
    board.stroke(path('M-.2 .38 Q0 .3 .2 .38'), PINK, 2.5)


def wind_chimes(p):
    p.flat().stroke(line((0, 0), (0, -0.3)), INK, 1.5)
    p.flat(0, 0, -0.3).solid(oval(0, 0, 0.2, 0.07), '#c98350', edge=1.5)
    for index, x in enumerate(spread(-0.15, 0.15, 5)):
        length = 0.35 + 0.12 * (index % 3)
        plane = p.flat(x, 0, -0.35)
        plane.stroke(line((0, 0), (0, -0.08)), INK, 1)
        plane.solid(rect(-0.025, -0.08 - length, 0.05, length, 0.02), STEEL, edge=1.5)
    p.flat(0, 0, -1).solid(leaf(0, 0, 0, -0.18, 0.5), '#c98350', edge=1.5)


def bird_bath(p):
    p.shadow(0.9)
    p.lathe(0, 0, [(0, 0.35), (0.1, 0.3), (0.2, 0.12), (0.75, 0.1), (0.85, 0.42), (0.95, 0.5)], STONE)
    p.floor(0.93).fill(oval(0, 0, 0.38), '#8fd3e6')
    p.floor(0.935).stroke(oval(0.05, -0.05, 0.2), WHITE, 2, 0.6)
    bird = p.flat(0.35, -0.1, 0.95)
    bird.solid(oval(0, 0.12, 0.12, 0.09), '#c97b4a', edge=1.5)
    bird.solid(oval(0.09, 0.2, 0.07), '#8c5a3a', edge=1.5)
    bird.fill(oval(0.09, 0.13, 0.06, 0.05), '#f2a06a')
    bird.fill(oval(0.11, 0.22, 0.015), INK)


def poufs(p):
    """Two knitted floor cushions and a folded blanket."""
    for u, v, color in ((-0.45, 0, '#e07b5a'), (0.45, 0.2, '#f2c14e')):
        p.cushion(u, v, 0, 0.7, 0.7, 0.42, color, 0.3)
        for x in spread(-0.22, 0.22, 4):
            p.flat(u, v, 0.08).stroke(line((x, 0), (x, 0.3)), dark(color, 0.2), 2, 0.6)
    p.cushion(0.45, 0.2, 0.42, 0.5, 0.36, 0.1, '#6aa5d8', 0.08)


def pennants(p):
    """Little flags along a banister's rail."""
    p.resolution = 0.8
    rail = p.front(0)
    rail.stroke(path('M-1 1.05 Q0 .8 1 1.05'), INK, 1.5)
    for index, u in enumerate(spread(-0.75, 0.75, 5)):
        top = 1.05 - 0.25 * (1 - (u / 1) ** 2)
        rail.solid(poly((u - 0.13, top), (u + 0.13, top), (u, top - 0.3)), (RED, GOLD, TEAL, PINK, BLUE)[index],
                   edge=1.5)


def petals(p, seed):
    """Rose petals strewn for the opening."""
    p.resolution = 0.6
    pick = p.random.uniform
    for index in range(14 + seed):
        u, v = pick(-1.2, 1.2), pick(-0.9, 0.9)
        p.floor().solid(leaf(u, v, pick(0.16, 0.24), pick(-0.16, 0.16), 0.7), (PINK, RED, WHITE)[index % 3], edge=1.5)
