"""Solids in 2:1 isometric projection.

u runs to the lower right of the screen, v to the lower left and z up, all in world units.
Furniture is drawn around its foot point, facing +v; flipped, it faces +u. Later calls paint over
earlier ones, so draw from the back to the front and from the floor up.
"""
import random

from shapes import *

PIXELS = 100
ROUND = 2 ** 0.5  # A circle on the floor is this much wider on the screen than its radius.
OUTLINE = 3


def project(u, v, z=0):
    """The world position (y up) of a point."""
    return u - v, z - (u + v) / 2


class Plane:
    """A flat surface of a picture, to draw shapes on."""

    def __init__(self, picture, convert):
        self.picture = picture
        self.convert = convert

    def fill(self, shape, color, alpha=1):
        self.picture.paint(mapped(shape, self.convert), fill=self.picture.tone(color), alpha=alpha)

    def shade(self, shape, color, bottom=None, edge=0):
        """Fills with a gradient that is lit from above."""
        stops = [(0, color), (1, bottom)] if bottom else [(0, light(color, 0.2)), (1, dark(color, 0.1))]
        self.picture.paint(mapped(shape, self.convert), self.picture.gradient('down', stops), edge)

    def solid(self, shape, color, bottom=None, edge=2):
        """A shaded shape with an outline."""
        self.shade(shape, color, bottom, edge)

    def stroke(self, shape, color, width=2, alpha=1):
        self.picture.paint(mapped(shape, self.convert), 'none', width, self.picture.tone(color), alpha)

    def rod(self, shape, color, width=5):
        """An outlined stroke."""
        self.stroke(shape, self.picture.ink, width + 4)
        self.stroke(shape, color, width)

    def glow(self, shape, color, alpha):
        self.picture.paint(mapped(shape, self.convert), self.picture.gradient('glow', [(0, color)]),
                           alpha=alpha)

    def inset(self, shape, color):
        """A sunken panel in a surface of this colour."""
        self.fill(shape, dark(color, 0.14))
        self.stroke(moved(shape, 0, -0.02), light(color, 0.35))
        self.stroke(shape, dark(color, 0.4))


class Picture:
    """One sprite. `worn` fades every colour; `ink` is the outline's colour."""

    def __init__(self, name, worn=False, ink=INK):
        self.name = name
        self.worn = worn
        self.ink = ink
        self.resolution = 1
        self.elements = []
        self.gradients = {}
        self.points = []
        self.random = random.Random(name)

    def floor(self, z=0):
        return Plane(self, lambda u, v: project(u, v, z))

    def front(self, v=0):
        """An upright plane that faces +v; shapes on it are in (u, z)."""
        return Plane(self, lambda u, z: project(u, v, z))

    def side(self, u=0):
        """An upright plane that faces +u; shapes on it are in (v, z)."""
        return Plane(self, lambda v, z: project(u, v, z))

    def flat(self, u=0, v=0, z=0):
        """A plane that faces the viewer, with its origin at a point."""
        left, bottom = project(u, v, z)
        return Plane(self, lambda x, y: (left + x, bottom + y))

    def shadow(self, w, d=None, u=0, v=0):
        for grow in (0.3, 0.1):
            depth = (d or w) + grow
            self.floor().fill(rect(u - (w + grow) / 2 + 0.05, v - depth / 2, w + grow, depth,
                                   0.25 if d else w), '#3d1f38', 0.13)

    def box(self, u, v, z, w, d, h, color, r=0, top=None, edge=OUTLINE):
        """A block standing on (u, v, z); `r` rounds its upright edges."""
        footprint = rect(u - w / 2, v - d / 2, w, d, r)
        lid = mapped(footprint, self.floor(z + h).convert)
        outline = hull(mapped(footprint, self.floor(z).convert), lid)
        if r:
            self.paint(outline, self._around_corner(color, w / (w + d)))
        else:
            self.front(v + d / 2).shade(panel(u, z, w, h), color, dark(color, 0.08))
            self.side(u + w / 2).shade(panel(v, z, d, h), dark(color, 0.2), dark(color, 0.28))
        top = top or light(color, 0.2)
        self.paint(lid, self.gradient('down', [(0, light(top, 0.14)), (1, top)]), 1.5,
                   self.tone(light(top, 0.4)))
        self.paint(outline, 'none', edge)

    def cushion(self, u, v, z, w, d, h, color, r=0.2):
        """A block that is soft all round."""
        def ring(inset, height):
            footprint = rect(u - w / 2 + inset, v - d / 2 + inset, w - 2 * inset, d - 2 * inset, r)
            return mapped(footprint, self.floor(z + height).convert)

        soft = min(0.07, h / 3, w / 5, d / 5)
        outline = hull(ring(soft, 0), ring(0, soft), ring(0, h - soft), ring(soft, h))
        self.paint(outline, self._around_corner(color, w / (w + d)))
        self.paint(ring(soft / 2, h - soft / 2),
                   self.gradient('down', [(0, light(color, 0.34)), (1, light(color, 0.14))]))
        self.paint(outline, 'none', OUTLINE)

    def slab(self, shape, v, depth, color):
        """A convex shape in (u, z) given a thickness, its face at `v`."""
        face = mapped(shape, self.front(v).convert)
        outline = hull(mapped(shape, self.front(v - depth).convert), face)
        self.paint(outline, self.gradient('across', [(0, light(color, 0.3)), (0.7, light(color, 0.2)),
                                                     (1, dark(color, 0.3))]))
        self.front(v).shade(shape, color)
        self.paint(outline, 'none', OUTLINE)

    def lathe(self, u, v, profile, color, top=None, edge=OUTLINE):
        """A turned body from (z, radius) pairs, lowest first."""
        rings = [mapped(oval(u, v, r), self.floor(z).convert) for z, r in profile]
        bands = [hull(a, b) for a, b in zip(rings, rings[1:])]
        fill = self.gradient('across', [(0, color), (0.25, light(color, 0.3)), (0.55, color),
                                        (1, dark(color, 0.3))])
        for band in bands:
            self.paint(band, 'none', edge * 2)
        for band in bands:
            self.paint(band, fill)
        self.paint(rings[-1], self.tone(top or light(color, 0.25)), 1.5, self.tone(light(color, 0.45)))

    def drum(self, u, v, z, r, h, color, top=None, edge=2.5):
        self.lathe(u, v, [(z, r), (z + h, r)], color, top, edge)

    def ball(self, u, v, z, r, color, edge=2):
        plane = self.flat(u, v, z)
        plane.solid(oval(0, 0, r), light(color, 0.15), dark(color, 0.2), edge)
        plane.fill(oval(-r * 0.35, r * 0.4, r * 0.26, r * 0.2), WHITE, 0.65)

    def rod(self, start, end, color, width=5):
        self.flat().rod(line(project(*start), project(*end)), color, width)

    def legs(self, w, d, h, color, width=8, u=0, v=0, z=0):
        for a, b in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            foot = (u + a * w / 2, v + b * d / 2)
            self.rod((*foot, z + 0.03), (*foot, z + h), color, width)

    def foliage(self, u, v, z, rx, ry, color, edge=2.5, lobes=9):
        plane = self.flat(u, v, z)
        plane.solid(cloud(0, 0, rx, ry, lobes), color, dark(color, 0.28), edge)
        plane.fill(cloud(-rx * 0.16, ry * 0.24, rx * 0.66, ry * 0.58, 7), light(color, 0.16))
        for x, y in around(5, 0.55, self.random.random()):
            plane.fill(leaf(x * rx, y * ry, rx * 0.17, ry * 0.15, 0.5), light(color, 0.4), 0.7)

    def tone(self, color):
        return faded(color) if self.worn else color

    def gradient(self, kind, stops):
        stops = [(offset, self.tone(color)) for offset, color in stops]
        name = kind + ''.join(f'-{round(offset * 100)}{color[1:]}' for offset, color in stops)
        tags = ''.join(f'<stop offset="{offset:g}" stop-color="{color}"/>' for offset, color in stops)
        if kind == 'glow':
            tags += f'<stop offset="1" stop-color="{stops[0][1]}" stop-opacity="0"/>'
            self.gradients[name] = f'<radialGradient id="{name}">{tags}</radialGradient>'
        else:
            direction = ' x2="0" y2="1"' if kind == 'down' else ''
            self.gradients[name] = f'<linearGradient id="{name}"{direction}>{tags}</linearGradient>'
        return f'url(#{name})'

    def paint(self, shape, fill, edge=0, stroke=None, alpha=1):
        """Adds a shape that is already in world units."""
        if fill == 'none' and not edge:
            return
        shape = mapped(shape, lambda x, y: (round(x * PIXELS, 1) + 0, round(-y * PIXELS, 1) + 0))
        for x, y in flattened(shape):
            self.points += [(x + a * edge / 2, y + b * edge / 2) for a in (-1, 1) for b in (-1, 1)]
        data = ''.join(command + ' '.join(f'{x:g} {y:g}' for x, y in points) for command, points in shape)
        style = f' stroke="{stroke or self.ink}" stroke-width="{edge:g}"' if edge else ''
        style += f' opacity="{alpha:g}"' if alpha < 1 else ''
        self.elements.append(f'<path d="{data}" fill="{fill}"{style}/>')

    def bounds(self):
        """Left, top, width and height in pixels, with the foot point at (0, 0)."""
        xs, ys = zip(*self.points)
        left, top = math.floor(min(xs)) - 2, math.floor(min(ys)) - 2
        return left, top, math.ceil(max(xs)) + 2 - left, math.ceil(max(ys)) + 2 - top

    def reach(self, flip):
        """How far the picture goes towards each corner, so that the game neither draws nor touches beyond."""
        side, blur = -1 if flip else 1, 0.08
        return [max(a * side * x - b * y for x, y in self.points) / PIXELS + blur
                for a, b in ((0.5, 1), (-0.5, 1), (-0.5, -1), (0.5, -1))]

    def _around_corner(self, color, corner):
        corner = min(max(round(corner, 1), 0.2), 0.8)
        return self.gradient('across', [(0, light(color, 0.08)), (corner - 0.08, color),
                                        (corner + 0.08, dark(color, 0.2)), (1, dark(color, 0.28))])
