"""Flat shapes and colours. A shape is a list of (SVG command, points), with y up."""
import math
import re

KAPPA = 0.5523  # Handle length that makes a cubic curve a quarter circle.


def path(text):
    """Reads absolute M, L, Q, C and Z commands."""
    shape = []
    for command, arguments in re.findall(r'([MLQCZ])([^MLQCZ]*)', text):
        numbers = [float(n) for n in arguments.split()]
        shape.append((command, list(zip(numbers[::2], numbers[1::2]))))
    return shape


def line(*points):
    return [('M', [points[0]]), ('L', list(points[1:]))]


def poly(*points):
    return line(*points) + [('Z', [])]


def rect(x, y, w, h, r=0):
    right, top = x + w, y + h
    if not r:
        return poly((x, y), (right, y), (right, top), (x, top))
    r = min(r, w / 2, h / 2)
    k = r * (1 - KAPPA)
    return [('M', [(x + r, y)]),
            ('L', [(right - r, y)]), ('C', [(right - k, y), (right, y + k), (right, y + r)]),
            ('L', [(right, top - r)]), ('C', [(right, top - k), (right - k, top), (right - r, top)]),
            ('L', [(x + r, top)]), ('C', [(x + k, top), (x, top - k), (x, top - r)]),
            ('L', [(x, y + r)]), ('C', [(x, y + k), (x + k, y), (x + r, y)]), ('Z', [])]


def panel(x, y, w, h, r=0):
    """A rectangle given by the middle of its lower edge."""
    return rect(x - w / 2, y, w, h, r)


def oval(x, y, rx, ry=None):
    ry = ry or rx
    unit = [(1, KAPPA), (KAPPA, 1), (0, 1), (-KAPPA, 1), (-1, KAPPA), (-1, 0)]
    unit += [(-a, -b) for a, b in unit]
    return [('M', [(x + rx, y)]), ('C', [(x + a * rx, y + b * ry) for a, b in unit]), ('Z', [])]


def arch(x, y, w, h, rise=None):
    """A panel with a round top."""
    half, top = w / 2, y + h
    rise = rise or half
    spring, k = top - rise, rise * KAPPA
    return [('M', [(x - half, y)]), ('L', [(x + half, y), (x + half, spring)]),
            ('C', [(x + half, spring + k), (x + half * KAPPA, top), (x, top),
                   (x - half * KAPPA, top), (x - half, spring + k), (x - half, spring)]), ('Z', [])]


def around(count, radius=1, start=0):
    """Points spread evenly over a circle."""
    angles = [start + math.tau * i / count for i in range(count)]
    return [(radius * math.cos(a), radius * math.sin(a)) for a in angles]


def spread(first, last, count):
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def star(x, y, radius, tips=5, waist=0.45):
    points = around(tips * 2, radius, math.pi / 2)
    scales = [1, waist] * tips
    return poly(*[(x + a * s, y + b * s) for (a, b), s in zip(points, scales)])


def cloud(x, y, rx, ry, lobes=8):
    """An oval with a scalloped edge: foliage, dust, blossom."""
    points = around(lobes * 2, 1, 0.3)
    scales = [0.88, 1.22] * lobes
    ring = [(x + a * rx * s, y + b * ry * s) for (a, b), s in zip(points, scales)]
    return [('M', ring[:1]), ('Q', ring[1:] + ring[:1]), ('Z', [])]


def leaf(x, y, dx, dy, width=0.25):
    """A pointed leaf from (x, y) to (x + dx, y + dy)."""
    mx, my = x + dx * 0.55, y + dy * 0.55
    nx, ny = -dy * width, dx * width
    return [('M', [(x, y)]),
            ('Q', [(mx + nx, my + ny), (x + dx, y + dy), (mx - nx, my - ny), (x, y)]), ('Z', [])]


def mapped(shape, convert):
    return [(command, [convert(*point) for point in points]) for command, points in shape]


def moved(shape, dx=0, dy=0, sx=1, sy=1):
    return mapped(shape, lambda x, y: (x * sx + dx, y * sy + dy))


def flattened(shape, samples=5):
    """The outline as plain points."""
    result = []
    for command, points in shape:
        order = {'Q': 2, 'C': 3}.get(command)
        if not order:
            result += points
            continue
        for i in range(0, len(points), order):
            curve = [result[-1]] + points[i:i + order]
            result += [_on_curve(curve, (n + 1) / samples) for n in range(samples)]
    return result


def _on_curve(points, t):
    while len(points) > 1:
        points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                  for a, b in zip(points, points[1:])]
    return points[0]


def hull(*shapes):
    """The convex outline around some shapes."""
    points = sorted({point for shape in shapes for point in flattened(shape)})

    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1:
                (ax, ay), (bx, by) = chain[-2:]
                if (bx - ax) * (y - ay) - (by - ay) * (x - ax) > 1e-6:
                    break
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return poly(*half(points), *half(points[::-1]))


def _channels(color):
    return [int(color[i:i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, share):
    pairs = zip(_channels(a), _channels(b))
    return '#' + ''.join(f'{round(x + (y - x) * share):02x}' for x, y in pairs)


def light(color, share=0.25):
    return mix(color, '#fffbe8', share)


def dark(color, share=0.25):
    return mix(color, '#3d1f38', share)


def faded(color):
    """The colour after years under dust."""
    grey = round(sum(_channels(color)) / 3)
    return mix(mix(color, '#' + f'{grey:02x}' * 3, 0.5), '#7d7268', 0.33)


INK = '#4a2a22'
WHITE, CREAM, SAND = '#ffffff', '#fff3da', '#ecd3a2'
OAK, WALNUT, PINE = '#cf8a48', '#8c4f2f', '#e9bd7c'
GOLD, STEEL, IRON, STONE = '#f7bd36', '#c3d1da', '#484559', '#d9cfc0'
RED, WINE, PINK, ORANGE = '#e0473f', '#a82d48', '#f79bb0', '#f58b35'
TEAL, MINT, BLUE, NAVY, SKY = '#25a7a0', '#a5e2c6', '#4a9be0', '#33497f', '#aee6fa'
LEAF, FOREST, PLUM, LEMON = '#6cc044', '#2f8a55', '#8b56b3', '#ffe673'
BRIGHTS = [RED, GOLD, TEAL, PINK, BLUE, ORANGE, PLUM]
