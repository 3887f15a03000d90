"""Collects pictures into sheets and placed pieces into objects, and writes both."""
from dataclasses import dataclass, replace

from iso import *

LAYERS = ['ground', 'paving', 'backdrop', 'base', 'floor', 'rug', 'wall', 'mural', 'hanging',
          'standing', 'overhead']
HEADER = 'Written by tools/room_art/draw.py; change that, not this file.'


class Atlas:
    """A folder of assets/art. Calling it draws a sprite once and gives its picture."""
    every = []

    def __init__(self, name, worn=False):
        self.name = name
        self.worn = worn
        self.pictures = {}
        Atlas.every.append(self)

    def __call__(self, draw, *arguments, worn=None):
        worn = self.worn if worn is None else worn
        words = [draw.__name__] + [str(a).lstrip('#') for a in arguments] + ['worn'] * worn
        name = '_'.join(words).replace('.', 'p')
        if name not in self.pictures:
            picture = Picture(name, worn, '#54463f' if worn else INK)
            picture.sprite = f'{self.name}/{name}'
            picture.sheet = draw.__module__
            draw(picture, *arguments)
            self.pictures[name] = picture
        return self.pictures[name]

    def write(self, art):
        folder = art / self.name
        folder.mkdir(parents=True, exist_ok=True)
        for stale in folder.glob('*.svg'):
            stale.unlink()
        for sheet in {picture.sheet for picture in self.pictures.values()}:
            pictures = [p for p in self.pictures.values() if p.sheet == sheet]
            gradients = sorted({g for p in pictures for g in p.gradients.values()})
            lines = ['<svg xmlns="http://www.w3.org/2000/svg">', f'<!-- {HEADER} -->',
                     '<defs>', *gradients, '</defs>']
            for picture in pictures:
                lines += _symbol(picture)
            (folder / f'{sheet}.svg').write_text('\n'.join(lines + ['</svg>\n']))


def _symbol(picture):
    left, top, width, height = picture.bounds()
    scale = f' data-scale="{picture.resolution}"' if picture.resolution != 1 else ''
    return [f'<symbol id="{picture.name}" viewBox="0 0 {width} {height}" '
            f'data-pivot="{-left} {-top}"{scale}>',
            f'<g transform="translate({-left} {-top})">', *picture.elements, '</g>', '</symbol>']


@dataclass
class Piece:
    """A sprite at (u, v, z) of its area."""
    picture: Picture
    u: float
    v: float
    z: float = 0
    layer: str = 'standing'
    flip: bool = False
    scale: float = 1
    tint: str = ''
    motion: str = ''
    nearer: float = 0  # Sorts as if it stood this much nearer, e.g. to lie on top of a table.
    name: str = ''

    def but(self, **changes):
        return replace(self, **changes)


def on_right(picture, u, layer='hanging', **options):
    """Hangs a picture on the wall that runs along u."""
    return Piece(picture, u, 0, layer=layer, **options)


def on_left(picture, v, layer='hanging', **options):
    return Piece(picture, 0, v, layer=layer, flip=True, **options)


def tiles(picture, width, depth, size=3, u=0, v=0, layer='floor', **options):
    return [Piece(picture, u + a + size / 2, v + b + size / 2, layer=layer, **options)
            for a in range(0, width, size) for b in range(0, depth, size)]


class Area:
    """The objects of one file of assets/rooms, placed from the area's back corner (u, v)."""
    every = []

    def __init__(self, name, u=0, v=0):
        self.name = name
        self.corner = (u, v)
        self.objects = {}
        self.tappable = set()
        self.swatches = {}
        Area.every.append(self)

    def add(self, name, *pieces):
        """The first piece is also the object's icon."""
        self.objects[name] = [p for item in pieces for p in (item if isinstance(item, list) else [item])]

    def styles(self, name, styles, pieces_of, tappable=True, swatch_of=None):
        """The variants of an object. One that only follows another's style is not tappable.

        A swatch is a picture that stands for the variant in place of its first piece.
        """
        for index, style in enumerate(styles):
            self.add(f'{name}.{index}', *pieces_of(style))
            if tappable:
                self.tappable.add(f'{name}.{index}')
            if swatch_of:
                self.swatches[f'{name}.{index}'] = swatch_of(style)

    def position(self, piece):
        return project(self.corner[0] + piece.u, self.corner[1] + piece.v, piece.z)

    def foot(self, piece):
        return self.position(piece)[1] - piece.z - piece.nearer

    def together(self, name, *parts):
        """An object made of the pieces of others."""
        self.add(name, *[self.objects[part] for part in parts])

    def write(self, rooms):
        lines = [f'# {HEADER}']
        for name, pieces in self.objects.items():
            lines += ['', f'object {name}'] + [self._line(piece, name in self.tappable) for piece in pieces]
            if name in self.swatches:
                lines.append(f'  swatch {self.swatches[name].sprite}')
        (rooms / f'{self.name}.objects').write_text('\n'.join(lines) + '\n')

    def _line(self, piece, tappable):
        x, y = self.position(piece)
        settings = [((piece.z or piece.nearer), f'foot {self.foot(piece):.2f}'),
                    (piece.flip, 'flip'),
                    (piece.scale != 1, f'scale {piece.scale:.2f}'),
                    (piece.tint, f'tint {piece.tint}'),
                    (piece.motion, f'motion {piece.motion}'),
                    (piece.name, f'name {piece.name}'),
                    (tappable, 'tappable')]
        words = ['  piece', piece.picture.sprite, f'{x:.2f} {y:.2f}', piece.layer]
        words += [text for applies, text in settings if applies]
        if piece.layer != 'ground':
            words += ['reach'] + [f'{distance:.2f}' for distance in piece.picture.reach(piece.flip)]
        return ' '.join(words)
