"""The table rows that follow from the floor plans."""

from prisons import balance, items, rooms

STATES = {"Disable": 0, "NotAllow": 1, "Allow": 2, "Unlocked": 4}
SUPPLIES = ("Cleanliness", "Satiety", "Safety", "Mood", "Health", "Comfort", "Wood", "Water", "Capacity")
STAFF = ("Jailer", "Factotum", "Cook", "Doctor")
MAX_GARBAGE = 3
# A prison's clock starts at 7:20, so the first carriage is there after twenty seconds.
CARRIAGE_TIMES = [(5, 30), (7, 30), (8, 45), (10, 30), (12, 15), (14, 0), (15, 45), (17, 30), (19, 15), (21, 0), (1, 30)]


def room_prototype(type):
    return 100 + rooms.TYPES[type][0]


def item_prototype(prison, kind, group):
    """Each prison and each cell group has its own prototypes, because a prototype owns the level curve."""
    return prison.id * 10000 + kind.number * 100 + (group or 0)


def all_tables(prisons):
    """Maps each table's name to its rows."""
    kinds = [(prison, kind, group) for prison in prisons for kind, group in _kinds(prison)]
    return {
        "TbPrisonLevel": [_level(prison) for prison in prisons],
        "TbPrisonLevelOfficial": [_staffing(prison) for prison in prisons],
        "TbPrisonRoom": [_room_type(type) for type in rooms.TYPES],
        "TbPrisonRoomInstance": [_room(prison, room) for prison in prisons for room in prison.rooms],
        "TbPrisonItem": [_item_kind(*kind) for kind in kinds],
        "TbPrisonItemUp": [{"id": item_prototype(*kind), "level_data": balance.item_levels(*kind)} for kind in kinds],
        "TbPrisonItemInstance": [_item(prison, item) for prison in prisons for item in prison.items],
    }


def _kinds(prison):
    used = {(item.kind.number, item.room.group): item.kind for item in prison.items}
    return [(kind, group) for (_, group), kind in used.items()]


def _full_income(prison):
    subsidies = sum(balance.item_levels(prison, item.kind, item.room.group)[-1]["subsidy"]
                    for item in prison.items if "subsidy" in item.kind.gives)
    return prison.balance.fixed_income + 2 * (subsidies + prison.balance.head_income * len(prison.of_type("Cell")))


def _level(prison):
    b = prison.balance
    return {
        "id": prison.id, "name": f"prison_{prison.key}", "description": f"prison_{prison.key}_desc",
        "icon": f"sprites/prisons/{prison.id}", "player_level": b.first_rank, "init_cash": b.cash,
        "prisoner_spawn_time": [{"Hours": hour, "Minutes": minute} for hour, minute in CARRIAGE_TIMES],
        "prisoner_spawn_countdown": 8, "prisoner_spawn_interval": 3.0,
        "spawn_prisoner_hazard_low": b.hazards[0], "spawn_prisoner_hazard_medium": b.hazards[1],
        "spawn_prisoner_hazard_high": b.hazards[2],
        "min_education_time": b.term_hours[0], "max_education_time": b.term_hours[1], "penalty_tool_exp_factor": 1.0,
        "scene_path": f"scenes/{prison.key}", "room_instance_list": [room.id for room in prison.rooms],
        "fixed_subsidy_perhour": b.fixed_income, "basic_subsidy_perpeople": b.head_income,
        "max_moneyearn_perhour": _full_income(prison), "min_guarantee_factor": 0.15,
        "max_salary_expend": sum(staff.most * staff.wage for staff in b.staff.values()),
        # An unattended prison earns and reforms at about a third of the pace.
        "min_moralize_hour": b.term_hours[1] * 3.0, "max_moralize_hour": b.term_hours[1] * 4.0,
        "reserved_earning_factor_list": [0.65], "reserved_offline_moral_factor_list": [],
        "prestige_permoral": {"low": round(b.experience * 0.85), "medium": b.experience, "high": round(b.experience * 1.5)},
        "move_speed_param": b.toughness / 2, "hp_param": b.toughness, "damage_param": b.toughness, "view_param": 0.0,
        "attack_interval_param": 0.0, "attack_distance_param": 0.0,
        "register_cash_reward": b.head_income * 3, "release_cash_reward": b.head_income * 10,
        "carriage_prisoners_num": b.carriage_seats,
    }


def _staffing(prison):
    return {"id": prison.id, "official_list": [
        {"type": STAFF.index(kind), "initial_number": staff.initial, "max_number": staff.most, "price": staff.price,
         "hourly_wage": staff.wage} for kind, staff in prison.balance.staff.items()]}


def _room_type(type):
    number, supplies = rooms.TYPES[type]
    key = items.snake_case(type)
    return {"id": room_prototype(type), "type": number, "room_supply_attribute": [SUPPLIES.index(s) for s in supplies],
            "name": f"room_{key}", "description": f"room_{key}_desc", "preview_image_name": f"sprites/rooms/{key}",
            "max_garbage_count": MAX_GARBAGE}


def _room(prison, room):
    wood, water = balance.room_occupies(room)
    seconds = balance.build_seconds(prison, room)
    # The arrows of the upgrade page step through every room that has something to buy.
    switched = room.type == "CellGroup" or (room.items and room.type != "Cell")
    numbered = room.type in ("CellGroup", "Bathhouse")
    return {
        "id": room.id, "prototype_id": room_prototype(room.type), "occupy_wood": wood, "occupy_water": water,
        "occupy_officerLevel": room.rank, "unlock_time": seconds, "unlock_cost": balance.room_price(prison, room),
        "abs_Accelerate_time": max(60, seconds // 2),
        "owner_cell_group": prison.group_id(room.group) if room.group and room.type != "CellGroup" else None,
        "owner_cell_area": prison.area_id(room.area) if room.type != "CellArea" else None,
        "default_state": STATES[room.state],
        "set_state_after_unlock": [{"id": other.id, "state": STATES[state]} for other, state in room.opens],
        "item_instance_list": [item.id for item in room.items],
        "switch_group": prison.id if switched else None, "switch_number": room.id % 10000 if switched else None,
        "cell_number": room.group if numbered else room.number,
    }


def _item_kind(prison, kind, group):
    improved = kind.improves and item_prototype(prison, items.KINDS[kind.improves], group)
    return {"id": item_prototype(prison, kind, group), "type": kind.number, "name": f"item_{kind.key}",
            "description": f"item_{kind.key}_desc", "icon_name": f"sprites/items/{kind.key}",
            "associated_item_id": improved, "is_buff": kind.buff}


def _item(prison, item):
    return {"id": item.id, "RoomInstanceID": item.room.id,
            "prototype_id": item_prototype(prison, item.kind, item.room.group), "default_level": int(item.built)}
