"""Flat outlines: lists of (u, v) corners."""

import math


def turn(a, b, c):
    """Is positive where the way from a over b to c bends from +u towards +v."""
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def area(corners):
    """Returns the signed area."""
    return sum(turn(corners[0], b, c) for b, c in zip(corners[1:], corners[2:])) / 2


def circle(sides, radius=1.0):
    """Returns a regular polygon with a flat side towards +v."""
    angles = [math.pi / 2 + math.tau * (index + 0.5) / sides for index in range(sides)]
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


def rectangle(width, depth, chamfer=0.0):
    """Returns a centred rectangle, with its corners cut off if asked."""
    u, v, c = width / 2, depth / 2, chamfer
    if not chamfer:
        return [(-u, -v), (u, -v), (u, v), (-u, v)]
    return [(-u, c - v), (c - u, -v), (u - c, -v), (u, c - v), (u, v - c), (u - c, v), (c - u, v), (-u, v - c)]


def convex_hull(points):
    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) > 1 and turn(chain[-2], chain[-1], point) <= 1e-4:
                chain.pop()
            chain.append(point)
        return chain[:-1]

    ordered = sorted(set(points))
    return half(ordered) + half(reversed(ordered))


def triangulate(corners):
    """Returns index triples that cover the outline, which may be concave, and keep its direction."""
    sign = 1 if area(corners) > 0 else -1
    left = list(range(len(corners)))

    def is_ear(triangle):
        a, b, c = (corners[index] for index in triangle)
        others = (corners[index] for index in left if index not in triangle)
        return sign * turn(a, b, c) > 0 and not any(
            min(sign * turn(a, b, p), sign * turn(b, c, p), sign * turn(c, a, p)) >= 0 for p in others)

    triangles = []
    while len(left) > 2:
        candidates = [(left[index - 2], left[index - 1], left[index]) for index in range(len(left))]
        ear = next(filter(is_ear, candidates), candidates[0])
        triangles.append(ear)
        left.remove(ear[1])
    return triangles
