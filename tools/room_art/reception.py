"""Room 1: the entrance and the reception."""
from clutter import *
from garden import flower_box, street_lamp
from grounds import common

SIZE = 12
DOORWAY = 7.5
WINDOWS = (7.5, 10.4)
SEATS = ('velvet', 'shell', 'cane')
DESK = (3.6, 2.7)
LAMPS = (1.7, 12.4)

old, new = Atlas('r1_old', worn=True), Atlas('r1_new')
room = Area('R1', -5.5, -5)

room.add('shell', shell(common, SIZE, SIZE, DOORWAY))

room.add('steps_old', Piece(old(steps), DOORWAY, 12.3, layer='hanging'),
         [Piece(old(street_lamp), u, 12.9, -PLINTH) for u in LAMPS])
room.add('steps', Piece(new(steps), DOORWAY, 12.3, layer='hanging'),
         *[lit(Piece(common(street_lamp), u, 12.9, -PLINTH), common, 2.55) for u in LAMPS],
         [Piece(new(flower_box), u, 12.8, -PLINTH, scale=0.9) for u in (3.9, 10.6)])

room.add('junk', Piece(old(crates), 9.8, 3), Piece(old(dust_sheet), 1.3, 8.5, flip=True),
         Piece(old(cartons), 4, 6.3), Piece(old(broken_chair), 9.9, 7), Piece(old(rubble), 3.9, 10.2),
         Piece(old(barrel), 11, 1.1), Piece(old(cartons), 10.6, 9.8, flip=True),
         Piece(old(plant, 'dead'), 6.3, 0.8), Piece(old(plant, 'dead'), 0.8, 11.2))
room.add('sacks', Piece(old(sacks, worn=False), 9.8, 10.4), Piece(old(sacks, worn=False), 10.6, 8.2, flip=True),
         Piece(old(sacks, worn=False), 5, 10.8))
web = common(cobweb)
room.add('cobwebs', on_right(web, 0.1, nearer=20), on_left(web, 0.1, nearer=20), on_right(web, 5.4, nearer=20),
         on_left(web, 5.3, nearer=20), on_left(web, 9.6, nearer=20), on_right(web, 8.8, nearer=20))
DIRT = ((2, 5), (6.5, 2), (5.5, 8), (9, 5.3), (8, 9.8), (2.3, 10), (10.2, 2), (10.3, 9.5), (5.8, 5))
room.add('dust', [Piece(common(dirt, i % 3), u, v, layer='rug', flip=i % 2 == 1) for i, (u, v) in enumerate(DIRT)],
         [Piece(common(puff), u, v, layer='overhead', motion='billow', name='sweep') for u, v in DIRT])
room.add('broom', Piece(common(broom), 0, 0))

room.add('boarded_windows', [on_right(old(window_boarded), u) for u in WINDOWS])
room.add('windows', [on_right(common(window), u) for u in WINDOWS],
         [on_right(common(sunbeam), u, 'rug', nearer=20) for u in (7.5, 10)])
room.add('glaziers', Piece(common(ladder), 9, 1.2),
         [Piece(common(puff), u + du, 0.3, z, 'overhead', scale=1.3, motion='billow')
          for u in WINDOWS for du, z in ((-0.4, 1), (0.4, 1.3), (0, 2))])

room.add('walls_old', walls(old(wall_shabby, '#c9c08a'), SIZE, SIZE, nearer=UNDERNEATH),
         [hang(old(wall_damage, seed), along, 'wall', nearer=UNDERNEATH / 2)
          for hang, along, seed in ((on_right, 3.2, 0), (on_left, 7.6, 1), (on_left, 10.6, 0))])
room.styles('walls', [(wall_stripes, '#63c7b2', 'swag', RED), (wall_blossom, '#ffc9a3', 'plain', FOREST),
                      (wall_bricks, '#dd7d58', 'blind', CREAM)],
            lambda s: [walls(new(s[0], s[1]), SIZE, SIZE),
                       [on_right(new(curtains, s[2], s[3]), u, nearer=1) for u in WINDOWS]],
            swatch_of=lambda s: new(swatch(s[0]), s[1]))
room.add('floor_old', tiles(old(floor_planks, OAK), SIZE, SIZE, nearer=UNDERNEATH))
room.add('floor_damage', Piece(old(floor_hole), 4.6, 8.3, layer='rug', name='damage'),
         Piece(old(floor_hole), 8.2, 2.6, layer='rug', flip=True, name='damage'),
         Piece(old(puddle), 9.2, 8.4, name='damage'))
room.add('carpenters', Piece(common(toolbox), 6.2, 9.6),
         [Piece(common(puff), p.u + du, p.v + dv, layer='overhead', scale=1.2, motion='billow')
          for p in room.objects['floor_damage'] for du, dv in ((0, 0.6), (0.6, 0))])
room.styles('floor', [(floor_checks, '#fbf0dc', '#e9b993'), (floor_parquet, '#e6ac68'),
                      (floor_mosaic, '#f7ecd8', BLUE)],
            lambda s: [tiles(new(*s), SIZE, SIZE)], swatch_of=lambda s: new(swatch(s[0]), *s[1:]))

room.add('desk_old', Piece(old(counter_broken), *DESK))
room.styles('desk', [('carved', WALNUT), ('fluted', TEAL), ('barrels', OAK)],
            lambda s: [Piece(new(counter, s[0]), *DESK), on_right(new(shelves, 'keys', s[1]), 3.2)])
room.add('woodwork_old', on_left(old(door_boarded), 3.5), Piece(old(tall_clock), 0.7, 0.5))
room.add('woodwork', on_left(new(door, TEAL), 3.5), Piece(new(tall_clock), 0.7, 0.5))
SCONCES = [(on_right, 5.4), (on_left, 1.7), (on_left, 5.5), (on_left, 11.3)]
room.add('lights_old', [hang(old(sconce), along) for hang, along in SCONCES])
room.add('lights', lit(Piece(new(floor_lamp, '#ffe2a0'), 0.8, 6.2), common, 2),
         *[lit(hang(common(sconce), along), common, 2.6) for hang, along in SCONCES])
room.add('desk_things', Piece(new(telephone), DESK[0] - 0.8, DESK[1] + 0.1, 1.2, nearer=0.45),
         Piece(new(desk_things), *DESK, 1.2, nearer=0.05))
room.add('desk_chair', Piece(new(chair, RED), 2.3, 1.2))

room.styles('sofa', SEATS, lambda s: [Piece(new(seat, s, 3), 0.9, 8.5, flip=True)])
room.styles('armchairs', SEATS, lambda s: [Piece(new(seat, s, 1), 3, 6.1), Piece(new(seat, s, 1, 'back'), 3, 10.9)],
            tappable=False)
room.styles('rug', SEATS, lambda s: [Piece(new(rug, s), 3, 8.5, layer='rug', flip=True)], tappable=False)
room.styles('table', SEATS, lambda s: [Piece(new(low_table, s), 3, 8.5, flip=True)], tappable=False)
room.styles('showpiece', ('aquarium', 'cakes', 'fountain'), lambda s: [Piece(new(showpiece, s), 10.2, 4.2)])
room.styles('plants', ('palm', 'lemon', 'roses'),
            lambda s: [Piece(new(plant, s), u, v, motion='sway')
                       for u, v in ((6.2, 0.7), (11.3, 0.8), (0.8, 11.2), (11.2, 9.4))])
room.add('pictures', on_left(new(painting, 'coast'), 8.5), on_left(new(painting, 'burger'), 6.9),
         on_left(new(painting, 'donut'), 10.1), Piece(new(coat_stand), 11.3, 6.6), Piece(new(menu_stand), 10.3, 10.8))
room.add('opening', Piece(new(runner), DOORWAY, 8.7, layer='rug'),
         [Piece(common(balloons), u, v, motion='sway') for u, v in ((5.9, 11.7), (9.1, 11.7))],
         [Piece(new(rope_posts), u, 8.4, flip=True) for u in (6.2, 8.8)],
         [piece.but(layer='hanging', nearer=20, tint='') for piece in walls(new(bunting), SIZE, SIZE)])
