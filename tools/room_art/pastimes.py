"""Music and games for the lounge."""
from decor import *


def stage(p):
    p.resolution = 0.8
    p.box(0, 0, 0, 4.6, 4, 0.35, WALNUT, top=PINE)
    for v in spread(-1.5, 1.5, 7):
        p.floor(0.35).stroke(line((-2.28, v), (2.28, v)), OAK, 2)
    if p.worn:
        p.floor(0.35).solid(poly((0, 0.5), (1.3, 0.5), (1, 0.75), (1.6, 1), (0.7, 1.5), (-0.3, 1.5), (0.1, 1)),
                            '#1c1420')
        p.rod((0.2, 0.7, 0.35), (1.4, 0.9, 0.8), PINE, 16)
        return
    for along in spread(-1.7, 1.7, 6):
        for u, v in ((along * 1.15, 2), (2.3, along)):
            p.flat(u, v, 0.17).glow(oval(0, 0, 0.25), LEMON, 0.8)
            p.ball(u, v, 0.17, 0.06, '#fff6c2', 1.5)


def stage_curtain(p):
    wall = p.front(0.12)
    for index, u in enumerate(spread(-1.8, 1.8, 10)):
        hem = p.random.uniform(0.5, 2.4) if p.worn else 0.35
        wall.solid(panel(u, hem, 0.42, 3.4 - hem, 0.12), (RED, dark(RED, 0.15))[index % 2], WINE, 1.5)
    for u in () if p.worn else spread(-1.6, 1.6, 5):
        swag = moved(arch(u, 0, 0.82, 0.55, 0.4), 0, 3.5, sy=-1)
        wall.solid(swag, WINE)
        wall.stroke(swag, GOLD, 3)
        wall.fill(star(u, 3.25, 0.12), GOLD)


def phonograph(p):
    p.shadow(1, 1)
    p.legs(0.75, 0.75, 0.3, WALNUT)
    p.box(0, 0, 0.25, 0.95, 0.95, 0.75, WALNUT)
    p.front(0.48).inset(panel(0, 0.38, 0.7, 0.48), WALNUT)
    p.box(0, 0, 1, 0.8, 0.8, 0.22, OAK)
    p.floor(1.24).solid(oval(0, 0, 0.33), '#2a2433')
    p.floor(1.24).fill(oval(0, 0, 0.1), RED)
    p.rod((0.4, 0, 1.1), (0.62, 0, 1.02), STEEL, 3)
    droop = -0.5 if p.worn else 0
    plane = p.flat()
    plane.solid(path(f'M.42 1.3 Q.95 2.1 -.2 {2.68 + droop} L-.45 {1.68 + droop} Q.6 2 .28 1.3 Z'), GOLD, edge=3)
    plane.solid(oval(-0.35, 2.18 + droop, 0.4, 0.54), GOLD, edge=3)
    plane.solid(oval(-0.35, 2.18 + droop, 0.32, 0.45), '#7a2f22', '#e0673a')
    plane.fill(oval(-0.22, 2.15 + droop, 0.13, 0.2), INK)
    plane.stroke(path(f'M.12 {2.35 + droop} Q.45 2.05 .48 1.75'), WHITE, 4, 0.6)


def notes(p):
    for x, y, color in ((0, 0, PINK), (-0.45, 0.4, SKY)):
        p.flat().rod(path(f'M{x + .08} {y} L{x + .08} {y + .34} Q{x + .22} {y + .3} {x + .24} {y + .18}'), color, 3)
        p.flat().solid(oval(x, y, 0.11, 0.085), color)


def piano(p):
    color = '#3a3550'
    p.shadow(2.1, 1)
    p.box(0, -0.2, 0, 2.1, 0.6, 1.65, color)
    p.front(0.1).inset(panel(0, 1.05, 1.8, 0.48), color)
    for u in (-0.92, 0.92):
        p.rod((u, 0.45, 0.03), (u, 0.45, 0.8), color, 10)
    p.box(0, 0.33, 0.75, 2.1, 0.46, 0.16, color)
    p.floor(0.92).fill(panel(0, 0.16, 1.9, 0.36), WHITE)
    for index, u in enumerate(spread(-0.85, 0.85, 15)):
        p.floor(0.92).stroke(line((u, 0.18), (u, 0.36 if index % 7 not in (2, 6) else 0.19)), INK, 4)
    p.front(0.13).solid(panel(0, 1.05, 0.62, 0.42), WHITE)
    for z in (1.15, 1.26, 1.37):
        p.front(0.13).stroke(line((-0.24, z), (0.24, z)), IRON, 1.5)
    candle(p, -0.7, -0.2, 1.65)
    p.legs(0.7, 0.3, 0.45, color, 5, v=1.05)
    p.cushion(0, 1.05, 0.42, 0.95, 0.48, 0.15, RED, 0.1)


def double_bass(p):
    p.shadow(0.7)
    plane = p.flat()
    plane.solid(path('M0 .1 C-.7 .1 -.6 .75 -.32 .88 -.2 1 -.3 1.1 -.36 1.15 -.5 1.45 -.25 1.62 0 1.65 '
                     '.25 1.62 .5 1.45 .36 1.15 .3 1.1 .2 1 .32 .88 .6 .75 .7 .1 0 .1 Z'), '#d97a32', WALNUT, 3)
    plane.rod(line((0, 0.9), (0, 2.3)), IRON, 7)
    plane.solid(oval(0, 2.38, 0.09), WALNUT)
    plane.stroke(path('M-.2 .55 Q-.1 .7 -.18 .9 M.2 .55 Q.1 .7 .18 .9 M-.1 .6 L.1 .6'), INK, 3)
    plane.stroke(path('M-.02 .3 L-.02 2.3 M.025 .3 L.025 2.3'), CREAM, 1)


def drums(p):
    p.shadow(1.5, 1)
    p.rod((-0.7, -0.2, 0), (-0.7, -0.2, 1.4), STEEL, 3)
    p.lathe(-0.7, -0.2, [(1.36, 0.3), (1.44, 0.05)], GOLD, edge=2)
    p.slab(oval(0, 0.48, 0.46), 0.35, 0.55, TEAL)
    p.front(0.35).solid(oval(0, 0.48, 0.38), CREAM)
    p.front(0.35).fill(star(0, 0.48, 0.24), RED)
    p.drum(-0.05, 0, 0.95, 0.2, 0.22, TEAL, WHITE)
    p.legs(0.3, 0.3, 0.5, STEEL, 2, u=0.78)
    p.drum(0.78, 0, 0.45, 0.26, 0.35, TEAL, WHITE)


def microphone(p):
    p.lathe(0, 0, [(0, 0.2), (0.06, 0.025), (1.45, 0.02)], STEEL, edge=2)
    p.flat().solid(panel(0, 1.42, 0.2, 0.32, 0.1), STEEL)
    p.flat().stroke(path('M-.07 1.52 L.07 1.52 M-.07 1.6 L.07 1.6'), IRON)


def pool_table(p, style):
    frame, cloth = {'carved': (WALNUT, '#2fa45c'), 'sleek': (WHITE, BLUE), 'retro': (GOLD, WINE)}[style]
    p.shadow(3.6, 2)
    if style == 'carved':
        for u, v in ((-1.5, -0.75), (1.5, -0.75), (-1.5, 0.8), (1.5, 0.8)):
            p.lathe(u, v, [(0, 0.16), (0.1, 0.1), (0.4, 0.22), (0.6, 0.13), (0.75, 0.18)], frame)
    elif style == 'sleek':
        for u in (-1.3, 1.4):
            p.side(u).rod(path('M-.9 .03 L.7 .75 M.95 .03 L-.7 .75'), STEEL, 12)
    else:
        p.box(0, 0, 0, 3.1, 1.7, 0.75, '#3a3550', 0.6)
        for z in (0.12, 0.26):
            p.front(0.85).stroke(line((-1, z), (1, z)), PINK, 4)
    p.box(0, 0, 0.7, 3.8, 2.2, 0.34, frame, {'carved': 0.12, 'sleek': 0, 'retro': 0.45}[style])
    top = p.floor(1.04)
    top.solid(rect(-1.68, -0.88, 3.36, 1.76, 0.12), dark(cloth, 0.25))
    top.shade(rect(-1.54, -0.74, 3.18, 1.58, 0.06), cloth)
    for u in (-1.6, 0, 1.6):
        for v in (-0.82, 0.82):
            top.solid(oval(u, v, 0.12), '#1c1420')
    if p.worn:
        top.solid(poly((-0.8, -0.3), (0.1, -0.1), (0.6, -0.4), (0.4, 0.3), (-0.2, 0.2), (-0.5, 0.5)), SAND)
        p.rod((0.4, 0.5, 1.06), (1.4, 0.1, 1.06), PINE, 4)
        p.box(1.1, -0.4, 1.04, 0.6, 0.5, 0.4, PINE)


def pool_balls(p):
    rack = [(0.5 + row * 0.17, (n - row / 2) * 0.2) for row in range(4) for n in range(row + 1)]
    for index, (u, v) in enumerate(sorted(rack, key=sum)):
        p.ball(u, v, 0.08, 0.1, BRIGHTS[index % 7], 1.5)
    p.ball(-0.7, 0, 0.08, 0.1, WHITE, 1.5)
    p.rod((-0.9, 0.08, 0.08), (-2.1, 0.7, 0.12), PINE, 4)


def cue_rack(p):
    p.shadow(1.1, 0.5)
    p.box(0, 0, 0, 1.1, 0.45, 0.18, WALNUT, 0.08)
    for u in (-0.48, 0.48):
        p.rod((u, -0.1, 0.2), (u, -0.1, 1.4), WALNUT, 7)
    p.box(0, -0.05, 1.3, 1.1, 0.2, 0.1, WALNUT)
    for u, color in zip(spread(-0.3, 0.3, 4), BRIGHTS):
        p.rod((u, 0.08, 0.2), (u, 0.05, 2), PINE, 3)
        p.rod((u, 0.08, 0.2), (u, 0.07, 0.75), color, 5)
