"""Vectors, rotations and transforms as plain tuples.

A quaternion is (x, y, z, w). A transform is three rows of four numbers. Euler angles are (pitch, yaw, roll) in degrees,
applied roll first and yaw last, as in the engine: yaw 90 turns +z to +x, pitch 90 turns +z down, roll 90 turns +x up.
"""

import math

IDENTITY = ((1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scaled(a, factor):
    return (a[0] * factor, a[1] * factor, a[2] * factor)


def lerp(a, b, share):
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def unit(a):
    size = length(a)
    return scaled(a, 1 / size) if size > 1e-12 else (0, 0, 0)


def triple(value):
    """Lets one number stand for the same size on all three axes."""
    return (value, value, value) if isinstance(value, (int, float)) else tuple(value)


def normal_of(points):
    """Returns the side from which a polygon's corners run clockwise, or zero if it has no area."""
    total = (0, 0, 0)
    for index in range(1, len(points) - 1):
        total = add(total, cross(sub(points[index], points[0]), sub(points[index + 1], points[0])))
    return unit(total)


def multiply(a, b):
    """Returns the rotation b followed by a."""
    return (a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1],
            a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0],
            a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3],
            a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2])


def conjugate(rotation):
    """Returns the opposite rotation."""
    return (-rotation[0], -rotation[1], -rotation[2], rotation[3])


def quaternion(rotation):
    """Returns the quaternion of Euler angles. A quaternion passes through."""
    if len(rotation) == 4:
        return tuple(rotation)
    pitch, yaw, roll = (math.radians(angle) / 2 for angle in rotation)
    about_x = (math.sin(pitch), 0, 0, math.cos(pitch))
    about_y = (0, math.sin(yaw), 0, math.cos(yaw))
    about_z = (0, 0, math.sin(roll), math.cos(roll))
    return multiply(about_y, multiply(about_x, about_z))


def turning(start, end):
    """Returns the shortest rotation that turns one direction into another."""
    start, end = unit(start), unit(end)
    if dot(start, end) < -0.999999:
        return (*unit(cross(start, (0, 0, 1) if abs(start[2]) < 0.9 else (0, 1, 0))), 0)
    raw = (*cross(start, end), 1 + dot(start, end))
    size = math.hypot(*raw)
    return tuple(part / size for part in raw)


def rotate(rotation, vector):
    return multiply(multiply(rotation, (*vector, 0)), conjugate(rotation))[:3]


def transform(position=(0, 0, 0), rotation=(0, 0, 0), scale=1):
    x, y, z, w = quaternion(rotation)
    sx, sy, sz = triple(scale)
    return (((1 - 2 * (y * y + z * z)) * sx, 2 * (x * y - z * w) * sy, 2 * (x * z + y * w) * sz, position[0]),
            (2 * (x * y + z * w) * sx, (1 - 2 * (x * x + z * z)) * sy, 2 * (y * z - x * w) * sz, position[1]),
            (2 * (x * z - y * w) * sx, 2 * (y * z + x * w) * sy, (1 - 2 * (x * x + y * y)) * sz, position[2]))


def combine(outer, inner):
    """Returns the transform that applies inner and then outer."""
    return tuple(tuple(row[0] * inner[0][column] + row[1] * inner[1][column] + row[2] * inner[2][column]
                       + (row[3] if column == 3 else 0) for column in range(4)) for row in outer)


def apply(matrix, point):
    x, y, z = point
    a, b, c = matrix
    return (a[0] * x + a[1] * y + a[2] * z + a[3], b[0] * x + b[1] * y + b[2] * z + b[3],
            c[0] * x + c[1] * y + c[2] * z + c[3])


def determinant(matrix):
    return dot(matrix[0], cross(matrix[1], matrix[2]))


def inverse(matrix):
    a, b, c = matrix
    columns = (cross(b, c), cross(c, a), cross(a, b))
    rows = [scaled(row, 1 / determinant(matrix)) for row in zip(*columns)]
    return tuple((*row, -dot(row, (a[3], b[3], c[3]))) for row in rows)
