"""The stoves, fryers, tiles and tools of the building's own kitchen."""
from clutter import *
from surfaces import _band

COPPER, BRASS, ENAMEL, OIL = '#d9814a', '#e8b548', '#f4ead2', '#f2b433'


def _tiled_wall(p, grout):
    p.resolution = 0.7
    p.front().shade(panel(0, 0, TILE + 2 * BLEED, WALL), light(grout, 0.1), grout)
    return p.front()


def wall_subway(p, color):
    """Glazed brick tiles above a band and a coloured dado."""
    wall = _tiled_wall(p, '#e7e2d6')
    for row in range(13):
        z = 1.2 + row * 0.185
        for n in range(-1, 6):
            left = max(-1.52, -1.5 + (n + row % 2 / 2) * 0.5 + 0.015)
            right = min(1.52, -1.5 + (n + 1 + row % 2 / 2) * 0.5 - 0.015)
            if right - left > 0.05 and z < WALL - 0.2:
                wall.fill(rect(left, z, right - left, 0.16, 0.03), light(WHITE if row % 7 else color, 0.05))
                wall.fill(rect(left + 0.03, z + 0.1, min(0.18, right - left - 0.06), 0.03, 0.015), WHITE, 0.8)
    wall.fill(panel(0, 0, TILE + 2 * BLEED, 1.18), color)
    for u in spread(-1.35, 1.35, 10):
        wall.fill(panel(u, 0.06, 0.27, 1.02, 0.04), light(color, 0.1))
        wall.fill(panel(u - 0.07, 0.5, 0.05, 0.55, 0.02), WHITE, 0.35)
    _band(wall, 1.12, 0.09, dark(color, 0.3))
    _band(wall, WALL - 0.2, 0.2, dark(color, 0.3))


def wall_diamond(p, color):
    """Harlequin tiles in two tones under a plate rail."""
    wall = _tiled_wall(p, CREAM)
    size = 0.375
    for row in range(10):
        for n in range(9):
            u, z = -1.5 + n * size + row % 2 * size / 2, 0.1 + row * size / 1.2
            if z > 3.2:
                continue
            tone = color if (n + row) % 2 else light(color, 0.55)
            diamond = poly((u, z), (u + size / 2, z + size / 2.4), (u, z + size / 1.2), (u - size / 2, z + size / 2.4))
            wall.fill(diamond, tone)
    wall.fill(panel(0, 0, TILE + 2 * BLEED, 0.28), dark(color, 0.35))
    _band(wall, 2.5, 0.1, WALNUT)
    for u in spread(-1.2, 1.2, 5):
        wall.solid(oval(u, 2.83, 0.2), WHITE, light(BLUE, 0.5), 1.5)
        wall.stroke(oval(u, 2.83, 0.13), color, 2)
    _band(wall, WALL - 0.2, 0.2, WALNUT)


def wall_delft(p, color):
    """Square tiles each painted with a little flower, in the one glaze."""
    wall = _tiled_wall(p, '#f7f3ea')
    size = 0.5
    for row in range(6):
        for n in range(6):
            u, z = -1.25 + n * size, 0.35 + row * size
            wall.fill(panel(u, z - 0.23, size - 0.04, size - 0.04, 0.04), WHITE)
            for a, b in around(4, 0.11, 0.125 if (n + row) % 2 else 0):
                wall.fill(oval(u + a, z + b, 0.06), light(color, 0.2))
            wall.fill(oval(u, z, 0.05), color)
            for a, b in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
                wall.fill(leaf(u + a * 0.2, z + b * 0.2, -a * 0.06, -b * 0.06, 0.6), color, 0.8)
    wall.fill(panel(0, 0, TILE + 2 * BLEED, 0.14), color)
    _band(wall, WALL - 0.4, 0.4, color)
    for u in spread(-1.3, 1.3, 8):
        wall.fill(oval(u, WALL - 0.2, 0.08), WHITE)


def wall_greasy(p, color):
    """The old kitchen's tiles, cracked and stained."""
    wall = _tiled_wall(p, dark(color, 0.1))
    for row in range(8):
        for n in range(6):
            u, z = -1.25 + n * 0.5, 0.3 + row * 0.42
            if p.random.random() < 0.15:
                continue
            wall.fill(panel(u, z - 0.2, 0.46, 0.38, 0.03), mix(color, '#b9a46a', p.random.uniform(0, 0.5)))
    for u in spread(-1.2, 1.2, 4):
        wall.fill(panel(u, WALL - (drip := p.random.uniform(0.6, 1.6)), 0.3, drip, 0.15), WALNUT, 0.18)
    _band(wall, 0.03, 0.2, dark(color, 0.4))


def range_stove(p):
    """A six-burner range with two ovens, in cream enamel and brass."""
    p.shadow(2.4, 1.2)
    p.box(0, 0, 0, 2.4, 1.1, 0.08, IRON)
    p.box(0, 0, 0.08, 2.36, 1.08, 1.04, ENAMEL, 0.08, top=IRON)
    face = p.front(0.54)
    for u in (-0.58, 0.58):
        face.solid(panel(u, 0.18, 1.0, 0.62, 0.08), light(WINE, 0.1), WINE)
        face.solid(panel(u, 0.3, 0.66, 0.34, 0.06), '#3a1f2a', '#b35a2a')
        face.rod(line((u - 0.35, 0.88), (u + 0.35, 0.88)), BRASS, 4)
    for u in spread(-0.95, 0.95, 6):
        face.solid(oval(u, 1.0, 0.055), BRASS, edge=1.5)
    p.front(0.55).rod(line((-1.15, 1.06), (1.15, 1.06)), BRASS, 5)
    top = p.floor(1.12)
    for u, v in ((-0.75, -0.25), (0, -0.25), (0.75, -0.25), (-0.75, 0.22), (0, 0.22), (0.75, 0.22)):
        top.stroke(oval(u, v, 0.2), '#2d2730', 6)
        top.fill(oval(u, v, 0.08), '#2d2730')
    p.slab(panel(0, 1.12, 2.36, 0.5, 0.05), -0.48, 0.12, ENAMEL)
    p.front(-0.36).rod(line((-1.1, 1.5), (1.1, 1.5)), BRASS, 3)
    p.drum(0.75, -0.25, 1.13, 0.28, 0.45, STEEL, light(STEEL, 0.3))
    p.front(-0.25).rod(path('M.5 1.5 Q.45 1.66 .55 1.7 M1 1.5 Q1.05 1.66 .95 1.7'), IRON, 3)
    p.drum(-0.75, 0.22, 1.13, 0.3, 0.06, IRON, '#5a5468', 2)
    p.floor(1.2).solid(oval(-0.75, 0.22, 0.15, 0.13), WHITE, edge=1)
    p.floor(1.21).fill(oval(-0.74, 0.22, 0.06), GOLD)
    p.rod((-1.05, 0.22, 1.17), (-1.55, 0.4, 1.2), IRON, 6)


def burner_flames(p):
    for u, v in ((0, -0.25), (0, 0.22)):
        for a, b in around(6, 0.2):
            p.flat(u + a, v + b, 1.13).fill(leaf(0, 0, 0, 0.09, 0.6), BLUE, 0.8)
            p.flat(u + a, v + b, 1.13).fill(leaf(0, 0, 0, 0.05, 0.6), SKY)


def fryer(p):
    """Two fryers side by side, each with two baskets in golden oil."""
    p.shadow(2.4, 1.2)
    for u in (-0.6, 0.6):
        p.box(u, 0, 0, 1.15, 1.1, 1.1, STEEL, 0.04)
        face = p.front(0.55)
        face.inset(panel(u, 0.12, 0.95, 0.6, 0.05), STEEL)
        face.solid(panel(u, 0.84, 0.95, 0.18, 0.03), IRON)
        for du in (-0.25, 0, 0.25):
            face.solid(oval(u + du, 0.93, 0.045), (RED, LEMON, LEAF)[int(du * 4 + 1)], edge=1)
        face.rod(line((u - 0.3, 0.62), (u + 0.3, 0.62)), IRON, 4)
        top = p.floor(1.1)
        for v in (-0.22, 0.22):
            top.solid(rect(u - 0.42, v - 0.18, 0.84, 0.36, 0.06), IRON)
            top.shade(rect(u - 0.37, v - 0.14, 0.74, 0.28, 0.05), light(OIL, 0.2), dark(OIL, 0.1))
            for n in range(4):
                top.fill(oval(u - 0.25 + n * 0.17, v + (n % 2) * 0.06 - 0.03, 0.035), WHITE, 0.7)
            top.stroke(rect(u - 0.3, v - 0.1, 0.6, 0.2, 0.03), '#8a8f99', 2)
        p.rod((u, 0.22, 1.14), (u, 0.75, 1.42), IRON, 5)
        p.rod((u, -0.22, 1.14), (u, -0.4, 1.6), IRON, 5)
    p.slab(panel(0, 1.1, 2.36, 0.6, 0.04), -0.5, 0.1, STEEL)
    p.front(-0.4).solid(panel(0, 1.35, 0.9, 0.2, 0.04), IRON)
    p.front(-0.4).fill(panel(0.2, 1.4, 0.3, 0.1), light(RED, 0.3))


def hood(p):
    """A copper hood over the cooking, with rivets and a brass band."""
    p.resolution = 0.8
    wall = p.front(0.1)
    p.slab(poly((-1.35, 2.2), (1.35, 2.2), (0.55, 3.3), (-0.55, 3.3)), 0.7, 0.6, COPPER)
    p.slab(panel(0, 3.25, 1.1, 0.35), 0.3, 0.2, dark(COPPER, 0.1))
    p.front(0.72).fill(panel(0, 2.2, 2.7, 0.12), BRASS)
    for u in spread(-1.1, 1.1, 9):
        p.front(0.72).fill(oval(u, 2.26, 0.025), dark(BRASS, 0.4))
    p.front(0.72).fill(poly((-0.9, 2.35), (-0.3, 2.35), (-0.6, 2.9)), WHITE, 0.25)
    wall.fill(panel(0, 3.6, 1, 0.01), INK)


def sink_unit(p):
    """A steel double sink on a cupboard with a swan-neck tap."""
    p.resolution = 0.9
    p.shadow(2.3, 1.1)
    p.box(0, 0, 0, 2.3, 1.05, 1.08, TEAL, 0.04, top=STEEL)
    face = p.front(0.53)
    for u in (-0.55, 0.55):
        face.inset(panel(u, 0.14, 1.0, 0.78, 0.04), TEAL)
        face.solid(oval(u + (0.38 if u < 0 else -0.38), 0.62, 0.04), BRASS, edge=1)
    p.box(0, 0, 1.08, 2.4, 1.12, 0.06, STEEL, 0.04)
    top = p.floor(1.14)
    for u in (-0.5, 0.5):
        top.solid(rect(u - 0.42, -0.3, 0.84, 0.62, 0.12), '#8a98a5', '#dfe8ee')
        top.fill(oval(u, 0.05, 0.05), IRON)
    top.fill(path('M.2 -.15 Q.45 -.05 .7 -.18'), '#bfe6ff', 0.6)
    p.rod((0, -0.42, 1.14), (0, -0.42, 1.62), STEEL, 6)
    p.side(0).rod(path('M-.42 1.6 Q-.4 1.8 -.2 1.75 Q-.05 1.7 -.05 1.55'), STEEL, 6)
    for u in (-0.18, 0.18):
        p.ball(u, -0.42, 1.3, 0.06, WHITE)
    p.lathe(0.95, -0.3, [(1.14, 0.08), (1.28, 0.08), (1.32, 0.03), (1.4, 0.02)], PINK, edge=1.5)


def island(p, style):
    """A work counter 3.6 long that stands free."""
    p.resolution = 0.85
    p.shadow(3.8, 1.5)
    face = p.front(0.65)
    if style == 'steel':
        p.legs(3.4, 1.2, 0.95, STEEL, 8)
        p.box(0, 0, 0.18, 3.5, 1.25, 0.06, STEEL)
        for u in (-1.1, -0.4, 0.5, 1.2):
            p.drum(u, 0, 0.24, 0.24, 0.3, (COPPER, STEEL, COPPER, IRON)[int(abs(u) * 2) % 4])
        p.box(0, 0, 0.9, 3.6, 1.3, 0.12, STEEL, 0.04, top=light(STEEL, 0.3))
        p.front(0.66).rod(line((-1.7, 0.8), (1.7, 0.8)), STEEL, 4)
    elif style == 'butcher':
        p.box(0, 0, 0, 3.5, 1.2, 0.92, '#6f9a8c', 0.04)
        for u in (-1.17, 0, 1.17):
            face.inset(panel(u, 0.15, 1.0, 0.62, 0.04), '#6f9a8c')
            face.solid(oval(u, 0.5, 0.05), BRASS, edge=1)
        p.box(0, 0, 0.92, 3.7, 1.35, 0.22, OAK, 0.04, top=PINE)
        for u in spread(-1.7, 1.7, 12):
            p.front(0.676).stroke(line((u, 0.94), (u, 1.12)), WALNUT, 1.5, 0.6)
    else:
        p.box(0, 0, 0, 3.5, 1.2, 0.95, '#e45d4c', 0.04)
        for u in spread(-1.6, 1.6, 8):
            for z in (0.12, 0.5):
                face.fill(panel(u, z, 0.4, 0.34, 0.03), light('#e45d4c', 0.3 if (u * 10 + z * 10) % 2 < 1 else 0.1))
        p.box(0, 0, 0.95, 3.7, 1.35, 0.14, '#f3eee8', 0.06)
        for n in range(6):
            u = -1.5 + n * 0.6
            p.floor(1.09).stroke(path(f'M{u} -.5 Q{u + .2} 0 {u + .1} .5'), '#c9bfc8', 1.5, 0.7)


def wall_lamp(p, color):
    """An enamel lamp on a swan-neck arm, shining down on the work."""
    wall = p.front(0.03)
    wall.solid(oval(0, 2.75, 0.1, 0.13), IRON)
    p.side(0).rod(path('M.03 2.75 Q.45 2.95 .5 2.6'), IRON, 4)
    p.lathe(0, 0.5, [(2.28, 0.32), (2.36, 0.3), (2.5, 0.16), (2.62, 0.06)], color, '#fff6c4', 2)
    p.flat(0, 0.5, 2.3).fill(oval(0, 0, 0.16, 0.06), '#fff3a8')


def pot_rack(p):
    """A frame of copper pans that stands on the counter."""
    p.resolution = 0.8
    for u in (-1.3, 1.3):
        p.rod((u, 0, 0), (u, 0, 3.2), IRON, 5)
        p.drum(u, 0, 0, 0.1, 0.05, IRON)
    p.rod((-1.4, 0, 3.2), (1.4, 0, 3.2), IRON, 6)
    for index, u in enumerate(spread(-1.1, 1.1, 6)):
        p.rod((u, 0, 3.2), (u, 0, 2.95), IRON, 2)
        if index % 2:
            p.lathe(u, 0, [(2.45, 0.12), (2.6, 0.22), (2.82, 0.23)], COPPER, dark(COPPER, 0.2), 2)
            p.rod((u, 0, 2.82), (u, 0, 2.95), WALNUT, 4)
        else:
            p.flat(u, 0, 2.4).solid(oval(0, 0.02, 0.2, 0.22), COPPER, dark(COPPER, 0.3), 2)
            p.flat(u, 0, 2.4).fill(oval(-0.06, 0.07, 0.07, 0.09), WHITE, 0.4)
            p.rod((u, 0, 2.62), (u, 0, 2.95), WALNUT, 4)


def jar_shelf(p):
    """Two shelves of jars: flour, pickles, jam and beans."""
    for z in (1.7, 2.45):
        p.box(0, 0.18, z, 2.2, 0.36, 0.07, WALNUT)
        p.front(0.02).solid(poly((-0.9, z), (-0.9, z - 0.25), (-0.7, z)), WALNUT, edge=1.5)
        p.front(0.02).solid(poly((0.9, z), (0.9, z - 0.25), (0.7, z)), WALNUT, edge=1.5)
        for index, u in enumerate(spread(-0.8, 0.8, 5)):
            color = (CREAM, LEAF, RED, ORANGE, PLUM)[(index + int(z)) % 5]
            height = 0.34 + index % 2 * 0.08
            p.lathe(u, 0.18, [(z + 0.07, 0.13), (z + height, 0.13), (z + height + 0.03, 0.1)], mix(color, WHITE, 0.1),
                    edge=2)
            p.lathe(u, 0.18, [(z + height + 0.02, 0.11), (z + height + 0.08, 0.11)], GOLD if index % 2 else RED,
                    edge=1.5)
            p.front(0.31).fill(panel(u, z + 0.16, 0.14, 0.1, 0.02), CREAM, 0.9)


def spice_rack(p):
    p.slab(panel(0, 1.55, 1.2, 0.9, 0.06), 0.08, 0.08, OAK)
    for z in (1.64, 2.03):
        p.box(0, 0.16, z, 1.1, 0.18, 0.05, WALNUT)
        for index, u in enumerate(spread(-0.42, 0.42, 5)):
            p.lathe(u, 0.16, [(z + 0.05, 0.06), (z + 0.25, 0.06)], WHITE, edge=1.5)
            p.lathe(u, 0.16, [(z + 0.2, 0.065), (z + 0.3, 0.065)], BRIGHTS[(index + int(z * 3)) % 7], edge=1.5)


def kitchen_stool(p, style):
    p.shadow(0.6)
    if style == 'steel':
        p.lathe(0, 0, [(0, 0.26), (0.06, 0.05), (0.75, 0.05)], STEEL)
        p.floor(0.3).rod(oval(0, 0, 0.18), STEEL, 3)
        p.lathe(0, 0, [(0.72, 0.3), (0.82, 0.32), (0.86, 0.25)], RED)
    elif style == 'butcher':
        p.legs(0.4, 0.4, 0.78, OAK, 7)
        p.floor(0.32).rod(line((-0.2, 0.2), (0.2, 0.2), (0.2, -0.2)), WALNUT, 3)
        p.drum(0, 0, 0.76, 0.3, 0.1, PINE, light(PINE, 0.2))
    else:
        p.lathe(0, 0, [(0, 0.3), (0.06, 0.12), (0.5, 0.1), (0.78, 0.28)], '#e45d4c')
        p.cushion(0, 0, 0.76, 0.56, 0.56, 0.14, CREAM, 0.25)


def chips(p):
    """Paper cones of hot chips on a tray."""
    p.floor().solid(rect(-0.55, -0.3, 1.1, 0.6, 0.08), RED)
    for u, v in ((-0.3, 0), (0, 0.08), (0.3, -0.02)):
        for n in range(6):
            du = (n - 2.5) * 0.035
            p.rod((u + du, v, 0.2), (u + du * 2.2, v, 0.42 + n % 3 * 0.04), LEMON, 5)
        p.flat(u, v, 0).solid(poly((-0.13, 0.3), (0.13, 0.3), (0.02, 0.02), (-0.02, 0.02)), WHITE, CREAM, 1.5)
        p.flat(u, v, 0).fill(panel(0, 0.16, 0.17, 0.05), RED)


def doughnuts(p):
    """A tray of doughnuts straight from the fryer, glazed and sprinkled."""
    p.floor().solid(rect(-0.6, -0.35, 1.2, 0.7, 0.06), STEEL)
    for index, (u, v) in enumerate(((-0.35, -0.15), (0, -0.15), (0.35, -0.15), (-0.35, 0.17), (0, 0.17), (0.35, 0.17))):
        glaze = (PINK, CREAM, '#8a4a2a')[index % 3]
        p.lathe(u, v, [(0, 0.15), (0.08, 0.16), (0.1, 0.13)], '#e09a52', glaze, 1.5)
        p.floor(0.1).fill(oval(u, v, 0.045), '#a2592a')
        for a, b in around(4, 0.1, index):
            p.floor(0.11).fill(oval(u + a, v + b, 0.018), BRIGHTS[(index + int(a * 50)) % 7])


def fish_platter(p):
    """Battered fish with lemon on a blue-rimmed platter."""
    p.floor().solid(oval(0, 0, 0.62, 0.42), WHITE, edge=2)
    p.floor().stroke(oval(0, 0, 0.55, 0.36), BLUE, 3)
    for u, v in ((-0.18, -0.05), (0.2, 0.08)):
        fish = path(f'M{u - .3} {v} Q{u - .1} {v - .16} {u + .2} {v - .02} L{u + .32} {v - .12} '
                    f'L{u + .3} {v + .12} L{u + .2} {v + .04} Q{u - .1} {v + .16} {u - .3} {v} Z')
        p.floor(0.06).solid(fish, '#f0b257', '#c9782c', 1.5)
    p.floor(0.05).solid(oval(0.35, -0.22, 0.1, 0.07), LEMON, edge=1.5)
    p.floor(0.05).solid(oval(-0.35, 0.22, 0.12, 0.06), LEAF, edge=1.5)


def fridge(p, style):
    p.resolution = 0.9
    p.shadow(1.3, 0.9)
    if style == 'retro':
        p.box(0, 0, 0, 1.2, 0.85, 2.4, '#bfe3d8', 0.35, top=CREAM)
        face = p.front(0.43)
        face.stroke(line((-0.55, 1.6), (0.55, 1.6)), dark('#bfe3d8', 0.3), 2)
        face.rod(line((0.38, 1.2), (0.38, 1.5)), STEEL, 6)
        face.rod(line((0.38, 1.75), (0.38, 2.0)), STEEL, 6)
        face.solid(panel(0, 2.12, 0.5, 0.12, 0.05), STEEL, edge=1.5)
        face.fill(panel(0, 0.08, 0.9, 0.14, 0.04), STEEL)
    elif style == 'steel':
        p.box(0, 0, 0, 1.5, 0.9, 2.5, STEEL, 0.04, top=light(STEEL, 0.3))
        face = p.front(0.45)
        face.stroke(line((0, 0.1), (0, 2.4)), dark(STEEL, 0.4), 3)
        for u in (-0.12, 0.12):
            face.rod(line((u, 1.0), (u, 1.8)), IRON, 5)
        face.solid(panel(-0.4, 1.95, 0.4, 0.25, 0.04), '#1f3b4d', SKY, 1.5)
        face.fill(panel(-0.4, 2.05, 0.2, 0.04), '#7df0c8')
    else:
        p.box(0, 0, 0, 1.3, 0.85, 2.3, OAK, 0.03, top=PINE)
        face = p.front(0.43)
        for z, height in ((0.15, 1.0), (1.3, 0.85)):
            face.inset(panel(0, z, 1.05, height, 0.04), OAK)
            for u in (-0.44, ):
                face.solid(panel(u, z + height - 0.2, 0.14, 0.1, 0.02), BRASS, edge=1)
                face.solid(panel(u, z + 0.1, 0.14, 0.1, 0.02), BRASS, edge=1)
            face.rod(line((0.4, z + height / 2 - 0.1), (0.4, z + height / 2 + 0.1)), BRASS, 5)
    bottle(p, -0.25, 0, {'retro': 2.4, 'steel': 2.5}.get(style, 2.3), FOREST)


def herbs(p):
    """Pots of herbs along a window sill."""
    for index, u in enumerate(spread(-0.6, 0.6, 3)):
        p.lathe(u, 0.16, [(1.16, 0.1), (1.36, 0.14)], '#d2693c', edge=2)
        p.foliage(u, 0.16, 1.5, 0.18, 0.16 + index % 2 * 0.04, (LEAF, FOREST, '#8fcf5a')[index], 1.5, 7)


def boards(p):
    """A chopping board with a knife, carrots and an onion."""
    p.floor().solid(rect(-0.45, -0.25, 0.9, 0.5, 0.06), PINE, OAK, 2)
    p.floor(0.03).solid(rect(-0.4, -0.22, 0.8, 0.44, 0.05), light(PINE, 0.2), PINE, 1)
    for n in range(3):
        p.rod((-0.3 + n * 0.06, -0.1 + n * 0.08, 0.06), (0.05 + n * 0.06, -0.12 + n * 0.08, 0.06), ORANGE, 6)
    p.ball(0.25, 0.08, 0.14, 0.1, '#c983b5')
    p.rod((-0.2, 0.15, 0.06), (0.2, 0.2, 0.06), STEEL, 4)
    p.rod((0.2, 0.2, 0.06), (0.36, 0.22, 0.06), WALNUT, 6)


def pan_rail(p):
    """Pans, a ladle and a whisk on hooks along the wall."""
    wall = p.front(0.06)
    wall.rod(line((-1, 2.5), (1, 2.5)), BRASS, 5)
    for index, u in enumerate(spread(-0.8, 0.8, 5)):
        wall.stroke(path(f'M{u} 2.5 L{u} 2.4 Q{u + .05} 2.33 {u + .08} 2.4'), IRON, 2)
        if index % 2 == 0:
            wall.rod(line((u, 2.4), (u, 2.05)), IRON, 4)
            p.front(0.1).solid(oval(u, 1.78, 0.24 + index * 0.02), '#3a3642', IRON, 2)
            p.front(0.12).fill(oval(u - 0.05, 1.84, 0.12, 0.1), WHITE, 0.2)
        elif index == 1:
            wall.rod(line((u, 2.4), (u, 1.9)), STEEL, 3)
            wall.solid(oval(u, 1.85, 0.1, 0.07), STEEL, edge=1.5)
        else:
            wall.rod(line((u, 2.4), (u, 2.2)), WALNUT, 4)
            for dx in (-0.07, 0, 0.07):
                wall.stroke(path(f'M{u} 2.2 Q{u + dx * 2} 2.0 {u} 1.85'), STEEL, 1.5)


def wall_clock(p):
    face = p.front(0.06)
    face.solid(oval(0, 2.9, 0.36), RED)
    face.solid(oval(0, 2.9, 0.29), CREAM, edge=1)
    for u, z in around(12, 0.23):
        face.fill(oval(u, 2.9 + z, 0.02), INK)
    face.stroke(path('M0 3.05 L0 2.9 .13 2.86'), INK, 3)


def order_rail(p):
    """A rail of order slips, and the bell that says a dish is up."""
    wall = p.front(0.06)
    wall.rod(line((-0.9, 2.25), (0.9, 2.25)), STEEL, 6)
    for index, u in enumerate(spread(-0.7, 0.7, 5)):
        wall.solid(poly((u - 0.12, 2.25), (u + 0.12, 2.25), (u + 0.13, 1.8), (u - 0.11, 1.82)), WHITE, CREAM, 1.5)
        for z in (2.12, 2.02, 1.92):
            wall.stroke(line((u - 0.07, z), (u + 0.03 + index % 2 * 0.04, z)), (INK, RED)[z < 1.95], 1.5, 0.7)


def produce(p):
    """Crates of tomatoes, potatoes and cabbages from the garden."""
    p.shadow(1.8, 0.9)
    for u, color, r in ((-0.55, RED, 0.11), (0.55, '#c9935a', 0.12)):
        p.box(u, 0, 0, 1, 0.8, 0.45, PINE)
        p.front(0.4).stroke(line((u - 0.45, 0.22), (u + 0.45, 0.22)), OAK, 3)
        for n in range(7):
            a, b = -0.3 + (n % 4) * 0.2, -0.18 + (n // 4) * 0.3
            p.ball(u + a, b, 0.5, r, color, 1.5)
    p.box(0, 0.1, 0.46, 0.8, 0.6, 0.35, OAK)
    for a in (-0.18, 0.18):
        p.foliage(a, 0.1, 0.95, 0.2, 0.17, '#9bd86a', 1.5, 7)


def floor_mat(p, style):
    """A mat before the cooking, which matches the floor."""
    p.resolution = 0.6
    floor = p.floor()
    color = {'checks': NAVY, 'mosaic': '#2f8a8a', 'flags': WINE}[style]
    floor.solid(rect(-1.1, -0.45, 2.2, 0.9, 0.15), color, dark(color, 0.2), 2)
    if style == 'checks':
        for n in range(9):
            floor.stroke(line((-0.9 + n * 0.225, -0.35), (-0.9 + n * 0.225, 0.35)), light(color, 0.35), 4)
    elif style == 'mosaic':
        for n in range(5):
            floor.stroke(oval(-0.8 + n * 0.4, 0, 0.14), light(color, 0.4), 3)
    else:
        floor.stroke(rect(-0.95, -0.3, 1.9, 0.6, 0.1), GOLD, 3)
        floor.fill(star(0, 0, 0.2, 4), GOLD)


def dish_rack(p):
    """Clean plates drying in a wooden rack."""
    p.box(0, 0, 0, 0.9, 0.4, 0.05, OAK)
    for u in (-0.43, 0.43):
        p.rod((u, -0.18, 0.05), (u, -0.18, 0.45), OAK, 4)
        p.rod((u, 0.18, 0.05), (u, 0.18, 0.45), OAK, 4)
    for u in spread(-0.32, 0.32, 6):
        p.side(u).solid(oval(0, 0.3, 0.2, 0.26), WHITE, '#dfe6ee', 1.5)
        p.side(u).stroke(oval(0, 0.3, 0.15, 0.2), BLUE, 1.5)
    p.rod((-0.45, 0.18, 0.45), (0.45, 0.18, 0.45), OAK, 4)


def chalkboard(p):
    """A board on an easel with today's dishes drawn on it."""
    p.shadow(1, 0.6)
    p.rod((-0.4, 0.2, 0), (-0.3, 0, 1.7), WALNUT, 6)
    p.rod((0.4, 0.2, 0), (0.3, 0, 1.7), WALNUT, 6)
    p.rod((0, -0.35, 0), (0, -0.05, 1.5), WALNUT, 6)
    board = p.front(0.1)
    p.slab(panel(0, 0.6, 1.0, 1.0, 0.04), 0.1, 0.06, OAK)
    board.solid(panel(0, 0.68, 0.84, 0.84), '#2f4a3f', '#22352d', 1)
    board.stroke(path('M-.3 1.3 Q-.15 1.42 0 1.3 L.1 1.38 .1 1.22 0 1.3 Q-.15 1.18 -.3 1.3'), WHITE, 2, 0.9)
    for n in range(4):
        board.stroke(line((0.05 + n * 0.06, 0.85), (0.1 + n * 0.07, 1.1)), LEMON, 3, 0.9)
    board.stroke(oval(-0.2, 0.95, 0.11), PINK, 3, 0.9)
    board.fill(panel(0, 0.62, 0.84, 0.05), WHITE, 0.5)


def framed_dish(p, dish):
    """A framed picture of one of the kitchen's fried dishes."""
    p.slab(panel(0, 1.9, 0.9, 0.9, 0.04), 0.07, 0.07, WALNUT)
    wall = p.front(0.07)
    wall.solid(panel(0, 1.98, 0.72, 0.74), {'egg': SKY, 'chips': LEMON, 'fish': PINK}[dish])
    if dish == 'egg':
        wall.solid(cloud(0, 2.35, 0.26, 0.2, 7), WHITE, edge=1.5)
        wall.solid(oval(0.03, 2.37, 0.1), ORANGE, edge=1.5)
    elif dish == 'chips':
        for n in range(5):
            wall.rod(line((-0.16 + n * 0.08, 2.3), (-0.2 + n * 0.1, 2.58)), OAK, 3)
        wall.solid(poly((-0.22, 2.45), (0.22, 2.45), (0.12, 2.08), (-0.12, 2.08)), RED, edge=1.5)
    else:
        wall.solid(path('M-.26 2.35 Q0 2.55 .18 2.35 L.28 2.47 .28 2.23 .18 2.35 Q0 2.15 -.26 2.35 Z'), BLUE, edge=1.5)
        wall.fill(oval(-0.14, 2.38, 0.03), WHITE)


def oil_jars(p):
    """Tall jars of frying oil, corked."""
    p.shadow(1.2, 0.7)
    for u, v, height in ((-0.3, 0, 0.9), (0.3, 0.05, 0.75), (0, 0.3, 0.6)):
        p.lathe(u, v, [(0, 0.16), (0.1, 0.24), (height * 0.7, 0.25), (height, 0.1), (height + 0.12, 0.08)],
                mix(OIL, WHITE, 0.15), edge=2)
        p.drum(u, v, height + 0.1, 0.07, 0.08, OAK)
        p.front(v + 0.25).fill(panel(u, height * 0.35, 0.22, 0.16, 0.03), CREAM)


def apron_pegs(p):
    """A row of pegs with aprons and a spare chef's hat."""
    wall = p.front(0.06)
    wall.solid(panel(0, 2.25, 1.5, 0.14, 0.04), OAK, edge=1.5)
    for index, u in enumerate(spread(-0.5, 0.5, 3)):
        wall.solid(oval(u, 2.32, 0.04), BRASS, edge=1)
        if index == 1:
            p.front(0.1).solid(cloud(u, 2.05, 0.2, 0.12, 6), WHITE, edge=1.5)
            p.front(0.1).solid(panel(u, 1.85, 0.3, 0.16, 0.03), WHITE, edge=1.5)
            continue
        color = (RED, None, TEAL)[index]
        p.front(0.09).solid(path(f'M{u - .12} 2.28 L{u + .12} 2.28 {u + .16} 2.05 {u + .22} 1.3 '
                                 f'{u - .22} 1.3 {u - .16} 2.05 Z'), color, dark(color, 0.15), 1.5)
        p.front(0.1).fill(panel(u, 1.55, 0.22, 0.16, 0.03), light(color, 0.3))


def garland(p):
    """Strings of chillies and garlic hung from the wall for luck."""
    wall = p.front(0.1)
    for u in (-0.4, 0.4):
        wall.stroke(line((u, 3.2), (u, 1.9)), SAND, 2)
        for n in range(7):
            z = 3.05 - n * 0.18
            if u < 0:
                wall.solid(leaf(u + (0.06 if n % 2 else -0.06), z, (0.07 if n % 2 else -0.07), -0.12, 0.45), RED, edge=1)
            else:
                wall.solid(cloud(u + (0.05 if n % 2 else -0.05), z, 0.08, 0.08, 5), CREAM, edge=1)
    wall.solid(oval(0, 3.25, 0.09), BRASS, edge=1.5)


def cat_basket(p):
    """The kitchen cat, asleep in a basket by the warm range."""
    p.shadow(1.0, 0.8)
    p.lathe(0, 0, [(0, 0.36), (0.28, 0.46)], OAK, '#f2d9a8', 2)
    for z in (0.1, 0.2):
        p.flat(0, 0, z).stroke(path('M-.6 0 C-.5 -.3 .5 -.3 .6 0'), WALNUT, 2, 0.6)
    p.flat(0, 0, 0.3).solid(cloud(0, 0.08, 0.36, 0.17, 7), '#f29a4a', '#d9772f', 2)
    for u in (-0.2, 0, 0.2):
        p.flat(0, 0, 0.3).stroke(path(f'M{u} .18 Q{u + .05} .1 {u} .02'), '#b85a22', 2)
    head = p.flat(-0.28, 0.1, 0.36)
    head.solid(oval(0, 0.06, 0.15, 0.12), '#f29a4a', '#d9772f', 2)
    for side in (-1, 1):
        head.solid(poly((side * 0.13, 0.1), (side * 0.05, 0.16), (side * 0.12, 0.27)), '#f29a4a', edge=1.5)
        head.stroke(path(f'M{side * .08} .06 Q{side * .05} .03 {side * .02} .06'), INK, 1.5)
    head.fill(oval(0, 0.02, 0.025, 0.018), PINK)
    p.flat(0.3, 0.1, 0.34).rod(path('M0 0 Q.2 .05 .12 -.1'), '#f29a4a', 5)


def lantern_string(p):
    """Paper lanterns strung across the wall for the opening."""
    wall = p.front(0.3)
    wall.stroke(path('M-1.5 3.45 Q0 3.0 1.5 3.45'), INK, 2)
    for index, u in enumerate(spread(-1.0, 1.0, 4)):
        z = 3.12 + 0.33 * (u / 1.5) ** 2
        wall.solid(oval(u, z - 0.15, 0.13, 0.16), (RED, GOLD, ORANGE, RED)[index], edge=1.5)
        wall.fill(panel(u, z - 0.33, 0.08, 0.04), INK)
        wall.fill(panel(u, z, 0.08, 0.04), INK)
        wall.fill(oval(u - 0.04, z - 0.1, 0.03, 0.06), WHITE, 0.5)
