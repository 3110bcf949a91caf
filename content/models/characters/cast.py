"""Everybody who walks the gaol. Each look becomes a model and the templates that the actor table names."""

from dataclasses import replace

from kit import Node, mix, palette, write_model

from . import wardrobe as wear
from .body import Look, build_figure
from .skeleton import make_skeleton

GREY_HAIR = "#c9c6c6"
CONVICT = Look(coat=palette.WHITE, trim="#7d7a80", sash=palette.ROPE, trousers=palette.LINEN, shoes=palette.WOOD)

# Each prisoner: his looks, what he wears on his head inside, and how he dresses on the day he leaves.
PRISONERS = {
    "Prisoner_1": (replace(CONVICT, extras=(wear.forelock,)),
                   wear.topknot(palette.VERMILION),
                   dict(coat="#7fb5dd", sash=palette.INDIGO, trousers="#50658f",
                        extras=(wear.topknot(palette.INDIGO),))),
    "Prisoner_2": (replace(CONVICT, skin="#f3c090", hair=None, brow=0.04, girth=1.28,
                           extras=(wear.full_beard, wear.eyepatch)),
                   wear.headband("#6f8fb5"),
                   dict(coat="#b8504a", sash=palette.GOLD, trousers=palette.INK, extras=(wear.skullcap(palette.INK),))),
    "Prisoner_3": (replace(CONVICT, hair="#a9a6ad", whiskers="#77747c", girth=0.9,
                           extras=(wear.moustache(0.07), wear.goatee(0.17))),
                   wear.topknot(palette.WOOD_DARK),
                   dict(coat="#9a7bb8", sash=palette.PAPER, trousers="#6b5488", extras=(wear.scholar_cap("#4c3d66"),))),
}

STAFF = {
    "Jailer": Look(coat=palette.INDIGO, trim=palette.VERMILION, sash=palette.VERMILION, trousers="#27304f", brow=0.034,
                   girth=1.08, extras=(wear.jailer_cap, wear.moustache(-0.02), wear.badge, wear.sabre)),
    "Cook": Look(coat=palette.OCHRE, trim="#a8641e", sash=palette.WHITE, trousers=palette.WOOD_DARK, girth=1.32,
                 extras=(wear.kerchief(palette.WHITE), wear.apron(palette.WHITE), wear.moustache(0.01))),
    "Doctor": Look(coat=palette.TEAL, trim=palette.PAPER, sash="#1d5f66", trousers="#27807f", hair=GREY_HAIR,
                   whiskers=palette.WHITE, brow=0.036, hem=0.2,
                   extras=(wear.scholar_cap("#217a7e"), wear.moustache(0.08), wear.goatee(0.26), wear.medicine_gourd)),
    "Cleaner": Look(coat=palette.GREEN, trim="#3f7436", sash=palette.STRAW, trousers="#4d6340", shoes=palette.WOOD,
                    extras=(wear.straw_hat, wear.forelock, wear.apron("#cfe0a8"))),
}

# The court's people.
COURT = {
    "Court_Judge": Look(coat=palette.VERMILION, trim=palette.GOLD, sash=palette.GOLD, trousers=palette.LACQUER,
                        whiskers=palette.HAIR, brow=0.036, girth=1.15, hem=0.16,
                        extras=(wear.official_hat, wear.moustache(0.06), wear.goatee(0.2))),
    "Court_Counsellor": Look(coat="#6d7f95", trim=palette.PAPER, sash=palette.INK, trousers="#46546a", hair=GREY_HAIR,
                             whiskers=GREY_HAIR, hem=0.2, extras=(wear.scholar_cap(palette.INK), wear.goatee(0.3))),
    "Court_Jailer": Look(coat=palette.BLACK, trim=palette.VERMILION, sash=palette.VERMILION, trousers=palette.BLACK,
                         brow=0.034, girth=1.1, extras=(wear.jailer_cap, wear.full_beard, wear.badge)),
    "Court_Keeper": Look(coat="#4f78b0", trim=palette.PAPER, sash=palette.INK, trousers="#34508f",
                         extras=(wear.skullcap(palette.INK), wear.moustache(0.02))),
    "Court_Farmer": Look(coat="#9b7048", trim=palette.STRAW, sash=palette.ROPE, trousers="#6e5236", shoes=palette.STRAW,
                         skin="#e8b98a", extras=(wear.straw_hat,)),
    "Court_Merchant": Look(coat="#7a4a9a", trim=palette.GOLD, sash=palette.GOLD, trousers="#4c3160", girth=1.35,
                           extras=(wear.skullcap("#4c3160"), wear.moustache(0.09))),
    "Court_Widow": Look(coat=palette.WHITE, trim="#b4b0a8", sash="#b4b0a8", trousers=palette.LINEN, hem=0.1,
                        extras=(wear.bun(palette.WHITE),)),
    "Court_Scholar": Look(coat="#9aa0a6", trim=palette.WHITE, sash=palette.INK, trousers="#6a7076", hem=0.16,
                          extras=(wear.scholar_cap("#4a4f55"),)),
    "Court_Boatman": Look(coat=palette.INDIGO, trim="#8ba3d0", sash=palette.ROPE, trousers="#27304f",
                          shoes=palette.SKIN, skin="#e2ad80", extras=(wear.headband(palette.WHITE),)),
    "Court_Butcher": Look(coat="#c0392b", trim=palette.WHITE, sash=palette.INK, trousers=palette.INK, hair=None,
                          girth=1.4, extras=(wear.apron(palette.WHITE), wear.full_beard)),
    "Court_Monk": Look(coat=palette.OCHRE, trim=palette.VERMILION, sash=palette.VERMILION, trousers="#b8741c",
                       hair=None, hem=0.1, extras=(wear.rosary,)),
    "Court_Girl": Look(coat="#f2a0b8", trim=palette.WHITE, sash="#d0607e", trousers="#f6c8d4", girth=0.85,
                       extras=(wear.bun(palette.JADE),)),
    "Court_Elder": Look(coat="#b09a78", trim=palette.PAPER, sash=palette.WOOD_DARK, trousers="#7d6a50",
                        hair=palette.WHITE, whiskers=palette.WHITE, girth=0.9, extras=(wear.full_beard, wear.topknot(palette.WHITE))),
    "Court_Ghost": Look(coat="#bfe6f0", trim="#7fb8d0", sash="#7fb8d0", trousers="#9fcfe0", skin="#d8eef2",
                        hair="#3c5a6a", hem=0.06, extras=(wear.forelock,)),
    "Court_Spirit": Look(coat="#e0603a", trim=palette.WHITE, sash=palette.GOLD, trousers="#f5e6d0", skin="#fde4cc",
                         hair="#c8502a", girth=0.85, hem=0.08, extras=(wear.fox_ears, wear.bun(palette.GOLD))),
}

CROWD_TEMPLATE = """<Object name="{name}">
  <Character asset="{model}" clips="characters/CharacterClips"/>
  <SkinnedMeshLod GpuSkinningCharacter="."/>
</Object>
"""

SKELETAL_TEMPLATE = """<Include template="{model}" name="{name}">
  <SkeletalPlayer clip="Idle" clips="characters/CharacterClips"/>
</Include>
"""


def all_looks():
    """Returns every look by name."""
    looks = {**STAFF, **COURT}
    for name, (man, headwear, street_clothes) in PRISONERS.items():
        inside = replace(man, extras=(*man.extras, headwear, wear.convict_mark))
        soiled = mix(man.coat, wear.GRIME, 0.42)
        towel = "#9fd3e6"
        looks[name] = inside
        looks[name + "_Dirty"] = replace(inside, coat=soiled, trousers=soiled, trim="#6b5c4c",
                                         extras=(*inside.extras, wear.grime))
        looks[name + "_Naked"] = replace(man, bare=True, coat=towel, trim=palette.WHITE, sash=towel,
                                         extras=(*man.extras, wear.head_towel, *((headwear,) if man.hair else ())))
        luggage = (*man.extras, *street_clothes["extras"], wear.bundle(palette.OCHRE))
        looks[name + "_Citizen"] = replace(man, **{**street_clothes, "extras": luggage}, trim=palette.PAPER,
                                           shoes=palette.BLACK, hem=0.24)
    return looks


def _model(name, look):
    joints = make_skeleton()
    levels = [Node(name, build_figure(look, fine=True), skin=joints),
              Node(name + "_Lod", build_figure(look, fine=False), skin=joints)]
    return Node("Figure", children=[joints[0], *levels])


def build(package):
    for name, look in all_looks().items():
        model = f"models/characters/{name}_Model"
        write_model(package, model, _model(name, look))
        # Everybody who walks the gaol is one of the crowd, whose owner steps his clips; a cutscene drives bones.
        templates = {name: CROWD_TEMPLATE}
        if name in PRISONERS or name in STAFF or name.endswith("_Naked"):
            templates[name + "_Stage"] = SKELETAL_TEMPLATE
        for address, template in templates.items():
            package.write(f"templates/characters/{address}.xml", template.format(name=address, model=model))
