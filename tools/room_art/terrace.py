"""Room 5, first area: the wooden terrace in the garden, with its sunshades and banisters."""
from clutter import *
from grounds import common
from patio import *

SIZE = 12
STYLES = ('stripes', 'scallop', 'thatch')
TABLES = {'stripes': 'iron', 'scallop': 'mosaic', 'thatch': 'teak'}
CHAIRS = {'stripes': 'iron', 'scallop': 'iron', 'thatch': 'wicker'}
LINENS = {'stripes': 'gingham', 'scallop': 'lace', 'thatch': 'runner'}
DECKS = ('honey', 'driftwood', 'basket')
CARTS = ('lemonade', 'icecream', 'tea')
SPOTS = ((6.3, 3.4), (9.3, 6.6), (5.6, 7.9))  # The tables, each under its sunshade.
PERGOLA = (0.9, 0.8, 3.4, 2.8)  # Back post's u and v, then the width along u and the depth along v.
POSTS = [(11.55, v) for v in (6.5, 9.5)] + [(u, 11.55) for u in (9.5,)]
RAIL_U = spread(1.2, 10.8, 5)
RAIL_V = (1.2, 3.5, 10.8)

old, new = Atlas('r5a1_old', worn=True), Atlas('r5a1_new')
room = Area('R5_A1', 22, 19)

room.add('edging', kerbs(common, SIZE, SIZE))

pick = random.Random('R5_A1').uniform
WEEDS = [(pick(0.8, 11.2), pick(0.8, 11.2)) for _ in range(9)]
room.add('weeds', [Piece(common(weeds), u, v, flip=i % 2 == 1) for i, (u, v) in enumerate(WEEDS)])
LEAVES = ((2.2, 6.2), (7, 2), (5.6, 9.8), (9.6, 5), (10, 10), (3, 2.4), (7.6, 7))
room.add('leaves', [Piece(old(fallen_leaves, i % 3, worn=False), u, v, layer='rug', flip=i % 2 == 0)
                    for i, (u, v) in enumerate(LEAVES)],
         [Piece(common(puff), u, v, layer='overhead', motion='billow', name='sweep') for u, v in LEAVES])
room.add('broom', Piece(common(broom), 0, 0))
room.add('junk', Piece(old(broken_chair), 9, 9), Piece(old(chair, TEAL), 9, 3), Piece(old(chair, TEAL), 5, 7.5),
         Piece(old(barrel), 11, 1.2), Piece(old(crates), 2.2, 10.4), Piece(old(cartons), 10.4, 11, flip=True))
room.add('parasols_old', [Piece(old(parasol), u, v) for u, v in ((3.5, 3.5), (9, 4.5), (5, 9))])
MOSS = ((1.6, 8.2), (8.3, 10.4), (10.6, 2.6), (4, 5))
room.add('moss', [Piece(old(moss, i % 3, worn=False), u, v, layer='rug', flip=i % 2 == 1)
                  for i, (u, v) in enumerate(MOSS)])
room.add('hole', Piece(old(floor_hole), 7.2, 5.4, layer='rug'))
room.add('patch', Piece(new(board_patch), 7.2, 5.4, layer='rug'))

room.add('deck_old', tiles(old(floor_planks, PINE), SIZE, SIZE, nearer=UNDERNEATH))
room.styles('deck', DECKS, lambda s: [tiles(new(deck, s), SIZE, SIZE)], swatch_of=lambda s: new(swatch(deck), s))


def banisters(atlas):
    return ([Piece(atlas(banister, WALNUT), u, 0.1) for u in RAIL_U]
            + [Piece(atlas(banister, WALNUT), 0.1, v, flip=True) for v in RAIL_V])


room.add('banisters_old', banisters(old))
room.add('banisters', banisters(new))
# Down to the garden path that runs east towards the conservatory.
room.add('steps', Piece(new(wood_steps), 12.05, 3.5, layer='hanging', flip=True))
room.add('lanterns', *[lit(Piece(new(lantern_post), u, v, flip=u > 11), common, 2.2) for u, v in POSTS])
room.add('planters', [Piece(new(planter), u, 0.75) for u in (6.6, 9.6)])

room.styles('sunshades', STYLES, lambda s: [Piece(new(sunshade, s), u, v, nearer=0.1) for u, v in SPOTS])
room.styles('tables', STYLES, lambda s: [Piece(new(bistro_table, TABLES[s]), u, v) for u, v in SPOTS],
            tappable=False)
room.styles('chairs', STYLES,
            lambda s: [piece for u, v in SPOTS for piece in
                       (Piece(new(garden_chair, CHAIRS[s]), u, v - 0.95),
                        Piece(new(garden_chair, CHAIRS[s]), u - 0.95, v, flip=True))],
            tappable=False)
room.styles('linens', STYLES, lambda s: [Piece(new(linen, LINENS[s]), u, v, TABLE, nearer=0.06) for u, v in SPOTS],
            tappable=False)
room.styles('loungers', STYLES, lambda s: [Piece(new(lounger, s), u, 9.9) for u in (9, 10.7)], tappable=False)
room.add('festoons', [Piece(new(festoon), 11.55, 8, flip=True, layer='overhead'),
                      Piece(new(festoon), 11.55, 11.05, flip=True, layer='overhead'),
                      Piece(new(festoon), 10.5, 11.55, layer='overhead')])

bu, bv, width, depth = PERGOLA
room.add('pergola', Piece(new(pergola_roof, width, depth), bu, bv, layer='overhead'),
         [Piece(new(post), bu + du, bv + dv) for du in (0, width) for dv in (0, depth)])
room.add('wisteria', Piece(new(wisteria, width, depth), bu, bv, layer='overhead', nearer=0.1, motion='sway'))
room.add('chimes', Piece(new(wind_chimes), bu + width * 0.75, bv + depth, 2.9, 'overhead', nearer=0.2,
                         motion='sway'))
room.styles('cart', CARTS, lambda s: [Piece(new(cart, s), bu + width / 2, bv + depth / 2 + 0.2)])
room.add('herbs', Piece(new(herb_pots), bu + width + 0.9, 1.1))
room.add('bay_trees', [Piece(new(bay_tub), 0.9, v) for v in (4.8, 9.3)])
room.add('bird_feeder', Piece(new(bird_feeder), 11.2, 1.1))
room.add('easel', Piece(new(easel), 1.3, 6.6, flip=True))
room.add('fire_bowl', Piece(new(fire_bowl), 3, 10.2), Piece(new(fire), 3, 10.2, 0.62, motion='flicker', scale=0.7))
room.add('poufs', Piece(new(poufs), 3.3, 8.8))
room.add('telescope', Piece(new(telescope), 11.1, 11.1))
room.add('bird_bath', Piece(new(bird_bath), 7.8, 10.9))
room.add('pennants', [Piece(new(pennants), u, 0.1, 0.02, nearer=0.05) for u in RAIL_U],
         [Piece(new(pennants), 0.1, v, 0.02, flip=True, nearer=0.05) for v in RAIL_V])
room.add('opening', [Piece(common(balloons), u, v, motion='sway') for u, v in ((0.6, 5.9), (7.4, 11.8), (11.6, 5.3))],
         [Piece(new(petals, i), u, v, layer='rug') for i, (u, v) in enumerate(((6, 11), (4.5, 5.5), (8, 8.6)))])

room.together('old_look', 'edging', 'deck_old', 'hole', 'moss', 'banisters_old', 'parasols_old', 'junk', 'leaves',
              'weeds')
