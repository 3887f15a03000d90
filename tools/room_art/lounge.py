"""Room 2: the music lounge."""
from clutter import *
from grounds import common
from pastimes import *

SIZE = 12
STAGE = 0.35
SEATS = ('club', 'pop', 'royal')
BARS = ('pub', 'diner', 'tiki')
POOL = (8.6, 8.9)
BAR = (9.6, 2.1)
HEARTH = 8.1

old, new = Atlas('r2_old', worn=True), Atlas('r2_new')
room = Area('R2', -21.6, -7.6)

room.add('shell', shell(common, SIZE, SIZE))

PERCHES = ((6.8, 2.6, 0), (8, 4.4, 0), (8.2, 9, 1.05), (4.6, 8.2, 0), (2, 3.2, STAGE))
room.add('pigeons', [Piece(old(pigeon, worn=False), u, v, z, flip=i % 2 == 1, scale=1.6, nearer=0.5,
                           motion='sway')
                     for i, (u, v, z) in enumerate(PERCHES)])
web = common(cobweb)
room.add('cobwebs', [hang(web, along, nearer=20) for hang in (on_right, on_left) for along in (0.1, 4.8, 9.4)])
room.add('junk', Piece(old(crates), 9.8, 1.6), Piece(old(dust_sheet), 3.2, 5.8), Piece(old(cartons), 3, 9.6),
         Piece(old(broken_chair), 9.6, 3.6), Piece(old(rubble), 5, 10.8), Piece(old(barrel), 7.6, 1),
         Piece(old(barrel), 11.2, 11), Piece(old(nest), 7.6, 2.4), Piece(old(plant, 'dead'), 5.2, 0.8))
DIRT = ((2, 6), (6.5, 2), (5.3, 8), (9, 5.3), (8, 10.6), (2.5, 10), (10.2, 2.5), (5.8, 5))
room.add('dust', [Piece(common(dirt, i % 3), u, v, layer='rug', flip=i % 2 == 0) for i, (u, v) in enumerate(DIRT)],
         [Piece(common(puff), u, v, layer='overhead', motion='billow', name='sweep') for u, v in DIRT])
room.add('broom', Piece(common(broom), 0, 0))

CRACKS = ((on_right, 8.4), (on_right, 10.7))
room.add('cracks', [hang(old(wall_damage, i % 2), along, 'wall', nearer=UNDERNEATH / 2)
                    for i, (hang, along) in enumerate(CRACKS)])
room.add('plaster', Piece(common(ladder), 9.4, 1.2),
         [hang(old(plaster, worn=False), along, 'wall', nearer=UNDERNEATH / 2) for hang, along in CRACKS])
room.add('plasterers', [hang(common(puff), along + offset, 'overhead', z=z, motion='billow')
                        for hang, along in CRACKS for offset, z in ((-0.3, 1.4), (0.3, 1.9))])
WINDOWS = ((on_right, 6.2), (on_left, 5.4))
room.add('windows_old', [hang(old(window_boarded), along) for hang, along in WINDOWS])
room.add('windows', [hang(common(window), along) for hang, along in WINDOWS],
         on_right(common(sunbeam), 6.2, 'rug', nearer=20))
room.add('walls_old', walls(old(wall_shabby, '#a9b8d0'), SIZE, SIZE, nearer=UNDERNEATH))
room.styles('walls', [(wall_fans, '#2c7f8c', 'swag', GOLD), (wall_panels, '#b9763f', 'plain', WINE),
                      (wall_waves, '#58b4e0', 'blind', ORANGE)],
            lambda s: [walls(new(s[0], s[1]), SIZE, SIZE),
                       [hang(new(curtains, s[2], s[3]), along, nearer=1) for hang, along in WINDOWS]],
            swatch_of=lambda s: new(swatch(s[0]), s[1]))
room.add('floor_old', tiles(old(floor_planks, '#b0764a'), SIZE, SIZE, nearer=UNDERNEATH),
         [Piece(old(floor_hole), u, v, layer='floor', nearer=UNDERNEATH / 2 - 2) for u, v in ((5, 9), (8.6, 3.4))])
room.styles('floor', [(floor_planks, '#e3a560'), (floor_carpet, '#4a68ad'), (floor_checks, CREAM, '#6fbfb0')],
            lambda s: [tiles(new(*s), SIZE, SIZE)], swatch_of=lambda s: new(swatch(s[0]), *s[1:]))


def banisters(atlas):
    return ([Piece(atlas(banister, WALNUT), u, 12.15, 0.25) for u in spread(1.9, 10.3, 5)]
            + [Piece(atlas(banister, WALNUT), 12.15, v, flip=True) for v in (1.4, 3.5, 8.3, 10.4)])


def stage_set(atlas):
    return [on_right(atlas(stage_curtain), 2.2), on_left(atlas(stage_curtain), 2.05, tint=SHADED),
            Piece(atlas(stage), 2.3, 2, layer='hanging', nearer=-5)]


room.add('banisters_old', banisters(old))
room.add('banisters', banisters(new))
room.add('fireplace_old', on_left(old(fireplace, 'stone'), HEARTH, nearer=2))
room.styles('fireplace', ('marble', 'stone', 'stove'),
            lambda s: [on_left(new(fireplace, s), HEARTH, nearer=2),
                       Piece(new(fire), 1 if s == 'stove' else 0.7, HEARTH, 0.48 if s == 'stove' else 0.2,
                             motion='flicker',
                             scale=0.75 if s == 'stove' else 1)])
SCONCES = [(on_right, 4.7), (on_right, 7.7), (on_right, 11.5)]
room.add('lights_old', [hang(old(sconce), along) for hang, along in SCONCES])
room.add('lights', lit(Piece(new(floor_lamp, PINK), 0.7, 4.6), common, 2),
         *[lit(hang(common(sconce), along), common, 2.6) for hang, along in SCONCES])
room.add('stage_old', stage_set(old))
room.add('stage', stage_set(new))
room.add('bookcase_old', Piece(old(bookcase), 0.35, 10.8, flip=True))
room.add('bookcase', Piece(new(bookcase), 0.35, 10.8, flip=True))
room.add('phonograph_old', Piece(old(phonograph), 5.6, 2.4))
room.add('phonograph', Piece(new(phonograph), 5.6, 2.4), Piece(new(notes), 5.2, 3, 2.6, 'overhead', motion='drift'))
room.add('pool_table_old', Piece(old(pool_table, 'carved'), *POOL))
room.styles('pool_table', ('carved', 'sleek', 'retro'), lambda s: [Piece(new(pool_table, s), *POOL)])
room.add('cues', Piece(new(cue_rack), 11.2, 7.6, flip=True), Piece(new(pool_balls), *POOL, 1.04, nearer=0.05))

room.styles('sofa', SEATS, lambda s: [Piece(new(seat, s, 3), 3.3, 5.9)])
room.styles('armchairs', SEATS, lambda s: [Piece(new(seat, s, 1, 'back'), u, 10.6) for u in (2.6, 4.2)], tappable=False)
room.styles('rug', SEATS, lambda s: [Piece(new(rug, s), 3.5, 8.2, layer='rug')], tappable=False)
room.styles('table', SEATS, lambda s: [Piece(new(low_table, s), 3.4, 8.1)], tappable=False)
room.styles('bar', zip(BARS, (WALNUT, RED, PINE)),
            lambda s: [Piece(new(counter, s[0]), *BAR), Piece(new(bar_things), *BAR, 1.2, nearer=0.05),
                       on_right(new(shelves, 'bottles', s[1]), 9.6)])
room.styles('stools', BARS, lambda s: [Piece(new(stool, s), u, 3.4, nearer=0.3) for u in (8.3, 9.6, 10.9)],
            tappable=False)
room.add('piano', Piece(new(piano), 2.9, 0.8, STAGE))
room.styles('plants', ('fern', 'cactus', 'palm'),
            lambda s: [Piece(new(plant, s), u, v, motion='sway') for u, v in ((6.6, 0.7), (11.3, 11.3), (1, 6.1))])
room.add('records', on_right(new(painting, 'record'), 1, z=0.1, nearer=3),
         on_left(new(painting, 'tune'), 1.3, z=0.1, nearer=3),
         on_left(new(painting, 'record'), 2.8, z=0.1, nearer=3))
room.add('band', Piece(new(drums), 1.3, 3, STAGE), Piece(new(double_bass), 0.9, 1.3, STAGE),
         Piece(new(microphone), 3.8, 3.3, STAGE), Piece(common(balloons), 6, 11.3, motion='sway'),
         [piece.but(layer='hanging', nearer=20, tint='') for piece in walls(new(fairy_lights), SIZE, SIZE)])

room.together('old_look', 'shell', 'floor_old', 'walls_old', 'cracks', 'windows_old', 'banisters_old', 'fireplace_old',
              'lights_old', 'stage_old', 'bookcase_old', 'phonograph_old', 'pool_table_old', 'junk', 'dust', 'cobwebs',
              'pigeons')
