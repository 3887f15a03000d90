"""The land around the building, as far as the camera can see, and the prologue's props."""
from garden import *

# What a 21:9 or a 4:3 screen shows from the camera's limits when it is zoomed right out.
LEFT, RIGHT, BOTTOM, TOP = -90, 150, -65, 55
ROAD_V = 38
# Rectangles (u, v, u, v) that trees keep out of.
ESTATE = (-36, -16.5, 78, 46)
PONDS = ((8, -27), (62, -48), (-20, 62), (96, 12))
FIELDS = [(u, v) for u in (30, 36.5, 43) for v in (-22, -28.5)] + [(u, v) for u in (20, 26.5) for v in (-62, -68.5)]
COTTAGES = ([(u, 51) for u in (-34, -6, 8, 24, 40, 56)] + [(u, 28) for u in (-46, -60, 86)]
            + [(52, -23), (11, -64), (-32, -30), (84, -28)])

common = Atlas('building')
outdoors = Atlas('grounds')
land = Area('grounds')
chance = random.Random('grounds')


def in_view(u, v, margin=4):
    x, y = project(u, v)
    return LEFT - margin < x < RIGHT + margin and BOTTOM - margin < y < TOP + margin


def is_free(u, v):
    on_estate = ESTATE[0] < u < ESTATE[2] and ESTATE[1] < v < ESTATE[3]
    taken = [(PONDS, 8), (FIELDS, 5.5), (COTTAGES, 6)]
    near = any(math.dist((u, v), spot) < reach for spots, reach in taken for spot in spots)
    return not on_estate and not near and not -6 < v - ROAD_V < 8


def scenery(picture, u, v, **options):
    """Behind the building a thing is drawn before the walls."""
    return Piece(picture, u, v, layer='backdrop' if v < -8 or u < -22 and v < 5 else 'standing', **options)


def woods():
    pieces = []
    for grid_u in range(-105, 145, 5):
        for grid_v in range(-135, 115, 5):
            u, v = grid_u + chance.uniform(-1.6, 1.6), grid_v + chance.uniform(-1.6, 1.6)
            density = 0.5 + 0.4 * math.sin(u / 11) * math.cos(v / 13)
            if not in_view(u, v) or not is_free(u, v) or chance.random() > density:
                continue
            kinds = [(tree, 'oak')] * 4 + [(tree, 'fir')] * 4 + [(tree, 'apple'), (tree, 'maple'), (tree, 'cherry'),
                                                                  (bush, 'plain'), (bush, 'daisy'), (rock,)]
            pieces.append(scenery(outdoors(*chance.choice(kinds)), u, v, scale=chance.uniform(0.9, 1.3)))
    return pieces


def estate():
    paving = common(floor_flags, '#dccdb2')
    paths = [(0.5, 7.5, 3, 6), (0.5, 28.5, 3, 6), (-13, 18, 6, 3), (11, 22.5, 12, 3), (34, 21, 6, 3)]
    pieces = [piece for u, v, w, d in paths for piece in tiles(paving, w, d, u=u, v=v, layer='paving')]
    for u, v, length in ((-9.6, -5, 9), (6.5, -5, 12), (35, -5, 12), (54, -5, 12)):
        for offset in (0, 1.5):
            pieces += tiles(common(floor_checks, '#d9cbb4', '#b9a58c'), 3, length, u=u + offset, v=v, layer='base')
        pieces += [Piece(common(footing, 0.25), u + du, v + length, layer='base', nearer=5) for du in (1.8, 2.9)]
    pieces += [scenery(outdoors(hedge), u + 1.5, 32.8) for u in range(-36, 78, 3) if not -3 < u < 4]
    pieces += [scenery(outdoors(hedge), u, v + 1.5, flip=True) for u in (-36, 78) for v in range(-16, 32, 3)]
    pieces += [Piece(common(pier, 1.5), u, 32.8) for u in (0.2, 5.6)]
    trees = [('cherry', -11, 11.5), ('apple', 15, 17), ('oak', 17, 29), ('cherry', 30, 14), ('maple', -10, 29),
             ('oak', -28, 2),
             ('fir', -32, 6), ('cherry', -27, -6), ('apple', 58, 18), ('oak', 66, 16), ('cherry', 62, 26),
             ('maple', 72, 24),
             ('apple', 44, 30), ('fir', -33, 29), ('oak', -4, -9), ('cherry', 3, -8.5), ('fir', 7.5, -9)]
    pieces += [scenery(outdoors(tree, kind), u, v) for kind, u, v in trees]
    borders = [(u, 6.2) for u in range(-21, -9, 3)] + [(u, 8.8) for u in range(12, 74, 4) if not 33 < u < 50]
    borders += [(-7.5, 7), (8.5, 9), (9.8, 12), (-5.4, 11.5), (-9.5, -14.6), (-19.5, -14.6), (3, -12.6), (13, 20),
                (19, 20), (20, 13)]
    pieces += [scenery(outdoors(bush, ('rose', 'plain', 'daisy')[i % 3]), u, v) for i, (u, v) in enumerate(borders)]
    return pieces


def gardens():
    beds = [(-2.4, 11.6), (6.8, 11.8), (-15.5, 8.4), (-19.5, 8.4), (-16.5, -14.6), (-12.5, -14.6), (-28.5, -1.5),
            (0, -12.6),
            (17, 13.5), (25, 13.5), (16.5, 27), (56, 14), (62, 14)]
    pieces = [scenery(outdoors(tulip_bed, (RED, PLUM, GOLD)[i % 3]), u, v) for i, (u, v) in enumerate(beds)]
    pieces += [scenery(outdoors(picket_fence), u + 1.5, ESTATE[1]) for u in range(-36, 78, 3)]
    flock = ((-14, -21), (-11, -23.5), (-9.5, -19.5), (-17, -24), (20, -21), (22, -23.5), (66, -22), (69, -20.5))
    pieces += [scenery(outdoors(sheep), u, v, flip=i % 3 == 0) for i, (u, v) in enumerate(flock)]
    return pieces + [scenery(outdoors(duck), u + du, v + dv, motion='sway') for u, v in PONDS
                     for du, dv in ((0, 0), (1.5, -0.4))]


def village():
    along = [u for u in range(-102, 146, 6) if in_view(u, ROAD_V, 10)]
    pieces = [Piece(outdoors(road), u, ROAD_V, layer='paving') for u in along]
    pieces += [scenery(common(street_lamp), u, ROAD_V - 3.6) for u in along[::3]]
    pieces += [scenery(outdoors(car, color), u, ROAD_V + dv)
               for color, u, dv in ((RED, -6, -1.2), (BLUE, 26, 1.4), (RED, 62, 1.4), (BLUE, -40, -1.2))]
    pieces += [scenery(outdoors(cottage, ('#e0705a', '#5b9fd0')[i % 2]), u, v, flip=i % 3 == 2)
               for i, (u, v) in enumerate(COTTAGES)]
    pieces += [Piece(outdoors(pond), u, v, layer='paving', flip=i % 2 == 1) for i, (u, v) in enumerate(PONDS)]
    return pieces + [Piece(outdoors(crop_field, (ORANGE, RED)[i % 2]), u, v, layer='paving')
                     for i, (u, v) in enumerate(FIELDS)]


def lawns():
    spots = [(x + chance.uniform(0, 3), y + chance.uniform(0, 3)) for x in range(LEFT, RIGHT + 1, 6)
             for y in range(BOTTOM, TOP + 2, 5)]
    return [Piece(outdoors(grass_patch, chance.randrange(4)), x / 2 - y, -x / 2 - y, layer='ground',
                  flip=chance.random() < 0.5) for x, y in spots]


land.add('grounds', lawns(), estate(), gardens(), village(), woods())

props = Atlas('prologue')
entrance = Area('prologue', -5.5, -5)
entrance.add('fallen_tree', Piece(props(fallen_tree), 6.9, 13.9, -0.2, nearer=0.3))
entrance.add('logs', [Piece(props(log), u, 13.9, -0.2) for u in spread(4.6, 8.6, 5)])
entrance.add('chainsaw', Piece(props(chainsaw), 7.3, 14.7, 0.75, 'overhead'))
entrance.add('wall', [Piece(props(facade, worn=True), u, 12.35, nearer=-0.9 * (u > 9)) for u in (1.5, 4.5, 7.5, 10.5)],
             [Piece(props(window_boarded, worn=True), u, 12.35, nearer=0.02 - 0.9 * (u > 9)) for u in (1.5, 4.5, 10.5)])
entrance.add('door', Piece(props(door_boarded, worn=True), 7.5, 12.35, nearer=0.02))
