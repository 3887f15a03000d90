"""The areas that cannot be renovated yet. Each has only its "old_look"."""
from clutter import *
from garden import *
from grounds import common

old = Atlas('neglected', worn=True)


def litter(area, width, depth, count, outdoors=False):
    pick = random.Random(area.name).uniform
    pieces = []
    for index in range(count):
        u, v = pick(1.8, width - 1.8), pick(1.8, depth - 1.8)
        pieces.append(Piece(common(dirt, index % 3), u, v, layer='rug', flip=index % 2 == 1))
        if outdoors:
            pieces += [Piece(common(weeds), pick(0, width), pick(0, depth), flip=flip) for flip in (False, True)]
    return pieces


def hall(area, width, depth, floor, paper):
    """An empty, shut-up room."""
    pieces = tiles(floor, width, depth) + walls(old(wall_shabby, paper), width, depth) + shell(common, width, depth)
    pieces += [on_right(old(window_boarded), u + 1.5) for u in range(3, width, 6)]
    pieces += [on_right(old(wall_damage, u // 6 % 2), u + 1.5, 'mural') for u in range(0, width, 6)]
    pieces += [on_right(common(cobweb), u + 0.1, nearer=20) for u in range(0, width, 9)]
    pieces += [on_left(old(door_boarded), 7.5), on_left(old(wall_damage, 1), 12, 'mural'), on_left(common(cobweb), 0.1)]
    return pieces + litter(area, width, depth, width // 2)


def things(*placed):
    return [Piece(old(*draw) if isinstance(draw, tuple) else old(draw), u, v) for draw, u, v in placed]


def laid_table(u, v):
    return [Piece(old(dining_table), u, v), Piece(old(chair, RED), u, v - 1.4),
            Piece(old(chair, RED), u - 1.4, v, flip=True)]


dining = Area('R3', 11, -8)
dining.add('old_look', hall(dining, 24, 15, old(floor_parquet, OAK), '#d9a0a0'),
           *[laid_table(u, v) for u, v in ((5, 4), (11, 4), (17, 4.5), (7, 10.5), (19, 11))],
           things((dust_sheet, 13, 9), (broken_chair, 10, 12.5), (crates, 22, 2), (rubble, 15, 13), (cartons, 2, 13),
                  (puddle, 21, 7), ((plant, 'dead'), 1, 1), (floor_hole, 3.5, 7.5)))

terrace = Area('R5_A1', 22, 19)
terrace.add('old_look', tiles(old(floor_planks, PINE), 12, 12), kerbs(common, 12, 12),
            litter(terrace, 12, 12, 5, outdoors=True),
            [Piece(old(banister, WALNUT), u, 0.1) for u in spread(1.2, 10.8, 5)],
            [Piece(old(banister, WALNUT), 0.1, v, flip=True) for v in (1.2, 3.5, 10.8)],
            things((parasol, 3.5, 3.5), (parasol, 9, 4.5), (parasol, 5, 9), (broken_chair, 9, 9), ((chair, TEAL), 9, 3),
                   ((chair, TEAL), 5, 7.5), (barrel, 11, 1.2), (floor_hole, 6.5, 6)))

poolside = Area('R5_A2', -31, 11)
poolside.add('old_look', tiles(old(floor_flags, SAND), 18, 15), kerbs(common, 18, 15),
             Piece(old(empty_pool), 9, 7.5, layer='rug', nearer=20),
             litter(poolside, 18, 15, 9, outdoors=True),
             things((bench, 5, 1.5), (bench, 12, 1.5), (parasol, 2, 4), (parasol, 16, 12.5), (street_lamp, 17, 1),
                    (rubble, 6, 13), ((plant, 'dead'), 1, 1), (cartons, 2, 12)))

forecourt = Area('R5_A3', -7, 13.5)
forecourt.add('old_look', tiles(common(floor_flags, '#dccdb2'), 18, 15), kerbs(common, 18, 15),
              Piece(old(fountain), 5.5, 8.5, scale=1.6),
              litter(forecourt, 18, 15, 7, outdoors=True),
              things((bench, 3, 0.9), (bench, 15.5, 0.9), (street_lamp, 0.6, 0.6), (street_lamp, 17.4, 14.4),
                     (street_lamp, 0.6, 14.4), ((plant, 'dead'), 17.3, 3), (rubble, 14.5, 10)))
