"""The one skeleton that every character shares. A character faces +z, and its right hand is at +x."""

from kit import Node, space

HIP_HEIGHT = 0.42
KNEE_HEIGHT = 0.24
ANKLE_HEIGHT = 0.06
WAIST_HEIGHT = 0.5
SHOULDER_HEIGHT = 0.84
ELBOW_HEIGHT = 0.64
HAND_HEIGHT = 0.43
NECK_HEIGHT = 0.92
SHOULDER_WIDTH = 0.25
HIP_WIDTH = 0.11
BROW = (0.115, 1.285, 0.29)

SIDES = {"Left": -1, "Right": 1}

# A face has more features than it shows at once. The spare ones wait this far back, inside the head.
TUCKED_AWAY = 0.08
EYES = ("EyesOpen", "EyesShut", "EyesScrewed")
MOUTHS = ("MouthSmile", "MouthOpen", "MouthFrown")


def _joints():
    joints = {"Root": (None, (0, 0, 0)),
              "Hips": ("Root", (0, HIP_HEIGHT, 0)),
              "Chest": ("Hips", (0, WAIST_HEIGHT, 0)),
              "Head": ("Chest", (0, NECK_HEIGHT, 0)),
              "SlotHead": ("Head", (0, 1.55, 0)),
              "SlotBody": ("Chest", (0, NECK_HEIGHT, 0))}
    for feature in EYES + MOUTHS:
        joints[feature] = ("Head", (0, 1.15, 0))
    for side, sign in SIDES.items():
        joints |= {"Brow" + side: ("Head", (sign * BROW[0], BROW[1], BROW[2])),
                   "Arm" + side: ("Chest", (sign * SHOULDER_WIDTH, SHOULDER_HEIGHT, 0)),
                   "Forearm" + side: ("Arm" + side, (sign * SHOULDER_WIDTH, ELBOW_HEIGHT, 0)),
                   "Thigh" + side: ("Hips", (sign * HIP_WIDTH, HIP_HEIGHT, 0)),
                   "Shin" + side: ("Thigh" + side, (sign * HIP_WIDTH, KNEE_HEIGHT, 0)),
                   # Hand slots hang from the root, so that a clip can aim a prop without twisting the wrist.
                   "Slot" + side: ("Root", (sign * SHOULDER_WIDTH, HAND_HEIGHT, 0))}
    return joints


# Maps each joint to its parent and to where it rests in the model. Parents come first.
JOINTS = _joints()


def offset(joint):
    """Returns where the joint rests, seen from its parent."""
    parent, position = JOINTS[joint]
    return space.sub(position, JOINTS[parent][1]) if parent else position


def make_skeleton():
    """Returns the joints as nodes, the root first."""
    nodes = {}
    for name, (parent, _) in JOINTS.items():
        nodes[name] = Node(name, position=offset(name))
        if parent:
            nodes[parent].add(nodes[name])
    return list(nodes.values())
