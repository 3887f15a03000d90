"""Floors and walls."""
from layout import *

TILE = 3
WALL = 3.6
BLEED = 0.02  # Neighbouring tiles overlap by this much, so that no seam shows.
PLINTH = 0.4
UNDERNEATH = -20  # An old floor or wall sorts this far back, so that a new one covers it.
SHADED = '#e4dbe2'  # Tint of the wall that faces away from the light.


def _tile(p, color):
    p.resolution = 0.8
    half = TILE / 2 + BLEED
    p.floor().fill(rect(-half, -half, 2 * half, 2 * half), color)
    return p.floor()


def _cells(count):
    size = TILE / count
    return [(i, j, -TILE / 2 + i * size, -TILE / 2 + j * size, size)
            for i in range(count) for j in range(count)]


def floor_planks(p, color):
    floor = _tile(p, dark(color, 0.25))
    for row in range(6):
        v, joint = -1.5 + row * 0.5, (-0.7, 0.6, -0.1, 1, -1, 0.3)[row]
        tone = mix(color, p.random.choice([CREAM, WALNUT]), p.random.uniform(0, 0.2))
        floor.fill(rect(-1.52, v + 0.015, 3.04, 0.47), tone)
        floor.stroke(line((joint, v + 0.02), (joint, v + 0.48)), dark(color, 0.25))
        for _ in range(2):
            u, w = p.random.uniform(-1.4, 0.6), v + p.random.uniform(0.1, 0.4)
            floor.stroke(line((u, w), (u + 0.7, w)), dark(color, 0.3), 1.5, 0.3)


def floor_checks(p, first, second):
    floor = _tile(p, mix(first, second, 0.5))
    for i, j, u, v, size in _cells(4):
        color = (first, second)[(i + j) % 2]
        floor.fill(rect(u + 0.01, v + 0.01, size - 0.02, size - 0.02), light(color, p.random.uniform(0, 0.12)))
        floor.stroke(line((u + 0.12, v + 0.5), (u + 0.12, v + 0.12), (u + 0.4, v + 0.12)), WHITE, 2, 0.3)


def floor_parquet(p, color):
    floor = _tile(p, dark(color, 0.22))
    for i, j, u, v, size in _cells(2):
        for n in range(4):
            step = n * size / 4
            block = (u + step, v, size / 4, size) if (i + j) % 2 else (u, v + step, size, size / 4)
            tone = mix(color, CREAM if (i + j) % 2 else WALNUT, p.random.uniform(0.02, 0.22))
            floor.fill(rect(block[0] + 0.012, block[1] + 0.012, block[2] - 0.024, block[3] - 0.024), tone)


def floor_mosaic(p, color, accent):
    floor = _tile(p, dark(color, 0.1))
    for _, _, u, v, size in _cells(2):
        x, y = u + size / 2, v + size / 2
        floor.fill(rect(u + 0.02, v + 0.02, size - 0.04, size - 0.04, 0.1), color)
        floor.stroke(oval(x, y, 0.58), mix(color, accent, 0.45), 3)
        for a, b in around(8, 0.5):
            floor.fill(leaf(x, y, a, b, 0.3), mix(color, accent, 0.6))
        floor.fill(oval(x, y, 0.11), light(ORANGE))


def floor_carpet(p, color):
    floor = _tile(p, color)
    for i, j, u, v, size in _cells(3):
        x, y = u + size / 2, v + size / 2
        floor.stroke(poly((x - 0.5, y), (x, y - 0.5), (x + 0.5, y), (x, y + 0.5)), light(color, 0.16), 3)
        floor.fill(star(x, y, 0.17, 4), mix(color, GOLD, 0.7))


def floor_flags(p, color):
    floor = _tile(p, dark(color, 0.14))
    for _, _, u, v, size in _cells(3):
        tone = mix(color, p.random.choice([WHITE, OAK]), p.random.uniform(0, 0.17))
        floor.fill(rect(u + 0.025, v + 0.025, size - 0.05, size - 0.05, 0.14), tone)


def _wall(p, color):
    p.resolution = 0.8
    p.front().shade(panel(0, 0, TILE + 2 * BLEED, WALL), light(color, 0.12), dark(color, 0.05))
    return p.front()


def _band(wall, z, height, color):
    wall.fill(panel(0, z - 0.03, TILE, 0.03), INK, 0.2)
    wall.fill(panel(0, z, TILE + 2 * BLEED, height), color)
    wall.fill(panel(0, z + height - 0.035, TILE + 2 * BLEED, 0.035), light(color, 0.4))


def _wainscot(wall, color, height=1.15, panels=3):
    wall.fill(panel(0, 0, TILE + 2 * BLEED, height), color)
    width = TILE / panels
    for u in spread(-1.5 + width / 2, 1.5 - width / 2, panels):
        wall.inset(panel(u, 0.36, width - 0.24, height - 0.52, 0.04), color)
    _band(wall, height, 0.12, light(color, 0.1))
    _band(wall, 0.03, 0.2, dark(color, 0.1))
    _band(wall, WALL - 0.2, 0.2, color)


def wall_stripes(p, color):
    wall = _wall(p, CREAM)
    for u in spread(-1.25, 1.25, 6):
        wall.fill(panel(u, 0, 0.25, WALL), color, 0.6)
        wall.stroke(line((u + 0.19, 0.1), (u + 0.19, WALL - 0.1)), color, 1.5, 0.6)
    _wainscot(wall, '#fbf0dc')


def wall_blossom(p, color):
    wall = _wall(p, color)
    for row, z in enumerate(spread(1.6, 3.05, 4)):
        for u in spread(-1.3, 0.95, 4):
            u += row % 2 * 0.37
            for side in (-1, 1):
                wall.fill(leaf(u, z - 0.16, side * 0.2, 0.08, 0.4), FOREST, 0.5)
            wall.fill(cloud(u, z, 0.11, 0.12, 5), WHITE, 0.9)
            wall.fill(oval(u, z, 0.04), GOLD)
    _wainscot(wall, OAK, panels=6)


def wall_bricks(p, color):
    wall = _wall(p, light(color, 0.55))
    for row in range(14):
        for n in range(-1, 5):
            left = max(-1.52, -1.5 + (n + row % 2 / 2) * 0.6 + 0.02)
            right = min(1.52, -1.5 + (n + 1 + row % 2 / 2) * 0.6 - 0.02)
            if right - left > 0.1:
                tone = color if right - left < 0.5 else mix(color, p.random.choice([SAND, WINE]),
                                                            p.random.uniform(0, 0.25))
                wall.fill(rect(left, row * 0.25 + 0.02, right - left, 0.21, 0.02), tone)
    _band(wall, 0.03, 0.3, WALNUT)
    _band(wall, WALL - 0.3, 0.3, WALNUT)


def wall_fans(p, color):
    wall = _wall(p, color)
    for row in range(4):
        for u in spread(-1.125, 1.125, 4):
            z = 1 + row * 0.6
            wall.stroke(arch(u, z, 0.75, 0.6), GOLD, 2, 0.6)
            for dx, dz in ((-0.22, 0.34), (0, 0.48), (0.22, 0.34)):
                wall.stroke(line((u, z), (u + dx, z + dz)), GOLD, 1.5, 0.45)
    _wainscot(wall, dark(color, 0.3), 0.9, 2)
    _band(wall, 0.95, 0.07, GOLD)


def wall_panels(p, color):
    wall = _wall(p, color)
    for u in (-0.75, 0.75):
        wall.inset(arch(u, 1.45, 1.15, 1.75, 0.4), color)
        wall.shade(arch(u, 1.55, 0.95, 1.55, 0.32), '#7fb58a')
        wall.fill(star(u, 2.3, 0.26, 4, 0.35), CREAM, 0.6)
    _wainscot(wall, color, panels=4)


def wall_waves(p, color):
    wall = _wall(p, CREAM)
    for z, share in ((2.1, 0.6), (1.55, 0.3), (1, 0)):
        crest = path(f'M-1.52 0 L-1.52 {z} Q-1.12 {z + .3} -.75 {z} -.37 {z - .3} 0 {z} '
                     f'.37 {z + .3} .75 {z} 1.12 {z - .3} 1.52 {z} L1.52 0 Z')
        wall.fill(crest, light(color, share))
    for u, z in ((-0.9, 2.9), (0.5, 2.7)):
        wall.stroke(path(f'M{u} {z} Q{u + .12} {z + .14} {u + .22} {z} {u + .32} {z + .14} {u + .44} {z}'), color, 3)
    _band(wall, 0.03, 0.22, WHITE)
    _band(wall, WALL - 0.2, 0.2, WHITE)


def wall_shabby(p, color):
    wall = _wall(p, color)
    for u in spread(-1.25, 1.25, 6):
        wall.fill(panel(u, 0, 0.2, WALL), dark(color, 0.08))
        wall.fill(panel(u, WALL - (drip := p.random.uniform(0.5, 1.5)), 0.36, drip, 0.18), WALNUT, 0.13)
    _wainscot(wall, '#9a7a58')


def wall_top(p):
    """The cut top of a back wall, and its shadow on the floor."""
    p.floor(WALL).fill(panel(0, -0.35, TILE + 2 * BLEED, 0.35), '#f6e7cc')
    for v in (-0.35, 0):
        p.floor(WALL).stroke(line((-1.5, v), (1.5, v)), '#8a6450', 3)


def wall_shadow(p):
    p.resolution = 0.5
    for depth in (0.15, 0.35, 0.6):
        p.floor().fill(panel(0, 0, TILE, depth), '#3d1f38', 0.07)


def pier(p, height):
    p.ink = '#8a6450'
    p.box(0, 0, -PLINTH, 0.5, 0.5, height + PLINTH, '#ead6b4')
    p.box(0, 0, height, 0.64, 0.64, 0.12, '#f6e7cc')


def footing(p, height):
    """The stone base of a front wall, cut off at `height` so that the room can be seen."""
    face = p.front(0.35)
    p.side(1.5).fill(rect(0, -PLINTH, 0.35, PLINTH + height), '#cdb595')
    face.fill(panel(0, -PLINTH, TILE + 2 * BLEED, PLINTH + height), '#c9a888')
    for row, z in enumerate((-PLINTH + 0.03, -0.18)):
        for u in spread(-1.125, 1.125, 4) if row else spread(-1, 1, 3):
            face.fill(panel(u, z, 0.7 if row else 0.95, 0.17, 0.04), light('#c9a888', p.random.uniform(0.1, 0.35)))
    face.fill(panel(0, 0.02, TILE + 2 * BLEED, height), '#ead6b4')
    p.floor(height).fill(panel(0, 0, TILE + 2 * BLEED, 0.35), '#f6e7cc')
    for v, z in ((0, height), (0.35, height), (0.35, -PLINTH)):
        p.floor(z).stroke(line((-1.5, v), (1.5, v)), '#8a6450', 2.5)


def swatch(draw):
    """The same floor or wall as a framed sample, seen straight on."""
    height = WALL if draw.__name__.startswith('wall') else TILE

    def sample(p, *arguments):
        scale = 2 / TILE
        p.floor = lambda z=0: Plane(p, lambda u, v: (u * scale, (v + TILE / 2) * scale))
        p.front = lambda v=0: Plane(p, lambda u, z: (u * scale, z * scale * TILE / height))
        draw(p, *arguments)
        p.resolution = 1
        p.flat().stroke(rect(-1, 0, 2, 2, 0.08), INK, 9)

    sample.__name__ = f'{draw.__name__}_swatch'
    return sample


def walls(picture, width, depth, **options):
    right = [on_right(picture, u + 1.5, 'wall', **options) for u in range(0, width, TILE)]
    return right + [on_left(picture, v + 1.5, 'wall', tint=SHADED, **options) for v in range(0, depth, TILE)]


def shell(atlas, width, depth, doorway=None):
    """What no task changes: wall tops, piers and the low front walls, with a gap at u = `doorway`."""
    pieces = [piece.but(layer='mural', tint='') for piece in walls(atlas(wall_top), width, depth)]
    pieces += [piece.but(layer='rug', nearer=30) for piece in walls(atlas(wall_shadow), width, depth)]
    for u in range(0, width, TILE):
        height = 0.02 if u + 1.5 == doorway else 0.25
        pieces.append(Piece(atlas(footing, height), u + 1.5, depth, layer='mural'))
    for v in range(0, depth, TILE):
        pieces.append(Piece(atlas(footing, 0.02), width, v + 1.5, layer='mural', flip=True, tint=SHADED))
    return pieces + [Piece(atlas(pier, WALL), width + 0.2, -0.2), Piece(atlas(pier, WALL), -0.2, depth + 0.2),
                     Piece(atlas(pier, 0.35), width + 0.2, depth + 0.2),
                     Piece(atlas(pier_cap), -0.2, -0.2, WALL, 'hanging')]


def pier_cap(p):
    p.ink = '#8a6450'
    p.box(0, 0, 0, 0.64, 0.64, 0.12, '#f6e7cc')
