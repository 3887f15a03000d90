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


