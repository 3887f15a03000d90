"""Room 4: the building's own kitchen, where the fryers live."""
from grounds import common
from kitchenware import *

SIZE = 15
WINDOWS = (4.5, 10.5)
DOORWAY = 7.5
RANGE, FRYERS = (2.0, 0.75), (7.5, 0.75)
SINKS = ((4.6, 0.7), (10.5, 0.7))
ISLANDS = ((7.5, 6.2), (7.5, 10.2))
# What stands on the far half of a counter sorts as if nearer, or the counter, sorted by its middle, would cover it.
TOP = 1.06  # The height of a counter's top.
WALLS = [(wall_subway, TEAL, 'blind', RED), (wall_diamond, '#f2a33a', 'plain', TEAL),
         (wall_delft, '#3f6fc4', 'swag', '#3f6fc4')]
FLOORS = [(floor_checks, CREAM, '#d9473f'), (floor_mosaic, '#f3ece0', '#e8643a'), (floor_flags, '#d98b5f')]
MATS = ('checks', 'mosaic', 'flags')
ISLAND_STYLES = ('steel', 'butcher', 'tiled')

old, new = Atlas('r4_old', worn=True), Atlas('r4_new')
room = Area('R4', 39, -8)

room.add('shell', shell(common, SIZE, SIZE))

# What the years left behind.
web = common(cobweb)
room.add('cobwebs', [on_right(web, u, nearer=20) for u in (0.1, 6.2, 12.8)],
         [on_left(web, v, nearer=20) for v in (0.1, 5.2, 11.6)])
room.add('junk', Piece(old(crates), 12.5, 11), Piece(old(sacks), 2, 12.5), Piece(old(cartons), 2, 4),
         Piece(old(barrel), 13.5, 1), Piece(old(barrel), 13.6, 2.2), Piece(old(cartons), 11.8, 13.2, flip=True),
         Piece(old(crates), 3.2, 9.6), Piece(old(rubble), 10.8, 4.4))
DIRT = ((3, 3), (6.2, 3.3), (12, 6), (10.6, 8.4), (4.2, 7.4), (2.6, 12.2), (9.4, 12.8), (12.8, 3.4), (5.6, 13))
room.add('dust', [Piece(common(dirt, i % 3), u, v, layer='rug', flip=i % 2 == 1) for i, (u, v) in enumerate(DIRT)],
         Piece(old(puddle), 12, 6),
         [Piece(common(puff), u, v, layer='overhead', motion='billow', name='sweep') for u, v in DIRT])
room.add('broom', Piece(common(broom), 0, 0))

room.add('windows_old', [on_right(old(window_boarded), u) for u in WINDOWS])
room.add('windows', [on_right(common(window), u) for u in WINDOWS],
         [on_right(common(sunbeam), u, 'rug', nearer=20) for u in WINDOWS])
room.add('door_old', on_left(old(door_boarded), DOORWAY))
room.add('door', on_left(new(door, '#3f8f6a'), DOORWAY))

CRACKS = ((on_right, 1.6, 0), (on_right, 13.2, 1), (on_left, 3.6, 1), (on_left, 12.2, 0))
room.add('walls_old', walls(old(wall_greasy, MINT), SIZE, SIZE, nearer=UNDERNEATH),
         [hang(old(wall_damage, seed), along, 'wall', nearer=UNDERNEATH / 2) for hang, along, seed in CRACKS])
room.styles('walls', WALLS, lambda s: [walls(new(s[0], s[1]), SIZE, SIZE)],
            swatch_of=lambda s: new(swatch(s[0]), s[1]))
room.styles('curtains', WALLS, lambda s: [on_right(new(curtains, s[2], s[3]), u, nearer=1) for u in WINDOWS],
            tappable=False)
room.add('floor_old', tiles(old(floor_checks, WHITE, NAVY), SIZE, SIZE, nearer=UNDERNEATH))
room.styles('floor', FLOORS, lambda s: [tiles(new(*s), SIZE, SIZE)],
            swatch_of=lambda s: new(swatch(s[0]), *s[1:]))
room.styles('mats', MATS, lambda s: [Piece(new(floor_mat, s), u, 2.3, layer='rug') for u in (RANGE[0], FRYERS[0])],
            tappable=False)

# The cooking line along the back wall.
room.add('ranges_old', Piece(old(range_cooker), 1.8, 0.7), Piece(old(range_cooker), 7.5, 0.7))
room.add('range', Piece(new(range_stove), *RANGE))
room.add('sinks_old', [Piece(old(sink), u, 0.7) for u in WINDOWS])
room.add('sinks', [Piece(new(sink_unit), u, v) for u, v in SINKS])
room.add('hoods', [on_right(new(hood), u, nearer=1.2) for u in (RANGE[0], FRYERS[0])])
room.add('fryers', Piece(new(fryer), *FRYERS))
FRYING = [Piece(common(puff), u + du, 0.6, z, 'overhead', scale=0.9, motion='billow')
          for u in (FRYERS[0] - 0.6, FRYERS[0] + 0.6) for du, z in ((-0.25, 1.5), (0.25, 1.9))]
room.add('fryer_steam', FRYING)
room.add('range_steam', [Piece(common(puff), RANGE[0] + du, 0.6, z, 'overhead', scale=0.8, motion='billow')
                         for du, z in ((0.7, 1.9), (-0.7, 1.6))])

# The counters in the middle, and what hangs over them.
room.add('counters_old', [Piece(old(counter_broken), 7, v) for v in (6, 10)])
room.styles('islands', ISLAND_STYLES, lambda s: [Piece(new(island, s), *spot) for spot in ISLANDS])
room.styles('stools', ISLAND_STYLES,
            lambda s: [Piece(new(kitchen_stool, s), u, 11.5, nearer=0.3) for u in (6.3, 7.5, 8.7)], tappable=False)
LAMPS = [(on_right, 9.3), (on_right, 12.2), (on_left, 5.2), (on_left, 9.0), (on_left, 13.0)]
room.add('lights', *[lit(hang(new(wall_lamp, RED if hang is on_right else TEAL), along, z=0.2), common, 2.3)
                     for hang, along in LAMPS])
room.add('pot_rack', Piece(new(pot_rack), *ISLANDS[0], TOP, nearer=0.1))
room.add('boards', Piece(new(boards), 6.3, 6.2, TOP, nearer=0.8))
room.add('chips', Piece(new(chips), 8.7, 6.2, TOP, nearer=0.05))
room.add('fish', Piece(new(fish_platter), 6.4, 10.2, TOP, nearer=0.8))
room.add('dish_rack', Piece(new(dish_rack), 7.5, 10.1, TOP, nearer=0.3))
room.add('doughnuts', Piece(new(doughnuts), 8.6, 10.2, TOP, nearer=0.05))

# The walls.
room.add('jars', on_left(new(jar_shelf), 3))
room.add('aprons', on_left(new(apron_pegs), 5.2))
room.add('pans', on_left(new(pan_rail), 10.3))
room.add('spices', on_left(new(spice_rack), 13))
room.add('garland', on_left(new(garland), 14.2, scale=1.3), on_right(new(garland), 0.55, scale=1.3))
room.add('pictures', on_left(new(framed_dish, 'egg'), 1.1), on_left(new(framed_dish, 'fish'), 11.85),
         on_right(new(framed_dish, 'chips'), 14.2, z=0.3))
room.add('clock', on_right(new(wall_clock), 5.8))
room.add('order_rail', on_right(new(order_rail), 12.2))
room.add('herbs', [on_right(new(herbs), u, 'standing') for u in WINDOWS])

# The floor.
room.styles('fridge', ('retro', 'steel', 'icebox'), lambda s: [Piece(new(fridge, s), 13.6, 0.9)])
room.add('oil', Piece(new(oil_jars), 13.4, 4))
room.add('produce', Piece(new(produce), 13.6, 9.4, flip=True))
room.add('chalkboard', Piece(new(chalkboard), 12.6, 13.2))
room.add('cat', Piece(new(cat_basket), 2.4, 3.4))
room.add('opening', [piece.but(layer='hanging', nearer=20, tint='') for piece in walls(new(lantern_string), SIZE, SIZE)],
         [Piece(new(burner_flames), RANGE[0] + du, RANGE[1], motion='flicker', nearer=0.6) for du in (-0.75, 0)])

room.together('old_look', 'shell', 'floor_old', 'walls_old', 'windows_old', 'door_old', 'ranges_old', 'sinks_old',
              'counters_old', 'junk', 'dust', 'cobwebs')
