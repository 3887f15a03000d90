"""The vocabulary in which restaurants.py describes a restaurant."""

from dataclasses import dataclass, field

# Save-store prefix of every station's upgrade level, whatever its restaurant.
UPGRADE_LEVEL = "Burger_Upgrade_GreenTimer"
# "recommended from level" of a purchase that is for sale but never advised.
NEVER = 99


@dataclass
class Dish:
    name: str
    needs: list  # names of the equipment that makes it
    side: bool = False  # a drink or sweet that takes a tap or two, as opposed to a cooked dish


@dataclass
class Purchase:
    """A row of the shop's table. `after` is the number of levels won from which it is recommended."""

    row: str
    cost: int
    after: int
    applied: str  # "key;value" that the save holds once it is bought
    needs: str = ""  # "key;value" that must hold before it can be bought
    equipment: str = ""


@dataclass
class TeamLevel:
    cost: int
    tips: int
    wait_time: int
    from_level: int


@dataclass
class Level:
    number: int
    goal: str
    rule: str
    effort: str
    secondary: str = "None"
    boost: str = "none"
    video: bool = False
    queue: bool = False


@dataclass
class Restaurant:
    scene: str
    csv_name: str
    equipment: dict  # name -> unlock level
    dishes: list
    timers: dict  # table word -> cook seconds at upgrade levels 0, 1 and 2
    purchases: list
    team: list
    coins_per_dish: int
    seconds_per_dish: tuple  # the pace of orders in the first and the last level
    patience: tuple  # seconds, likewise
    length: tuple  # seconds of play, likewise
    plan: str
    purse: int = 0  # coins that a player is sure to bring along
    levels: list = field(init=False)

    def __post_init__(self):
        self.levels = [parse_level(line) for line in self.plan.strip().splitlines()]


def parse_level(line):
    """Reads "number goal rule effort" and any of: a secondary goal, +Booster, video, queue."""
    number, goal, rule, effort, *extras = line.split()
    level = Level(int(number), goal, rule, effort)
    for extra in extras:
        if extra.startswith("Dont"):
            level.secondary = extra
        elif extra.startswith("+"):
            level.boost = extra[1:]
        elif extra in ("video", "queue"):
            setattr(level, extra, True)
        else:
            raise ValueError(f"unknown word '{extra}' in the plan of level {number}")
    return level


def buy(prefix, item, cost, after, needs="", equipment=""):
    return [Purchase(f"{item}_Buy", cost, after, f"{prefix}{item};1", needs, equipment)]


def upgrades(item, first, second, needs="", equipment=""):
    """The two upgrades of a station, each given as (cost, after)."""
    key = UPGRADE_LEVEL + item
    return [
        Purchase(f"{item}_Upgrade", *first, f"{key};1", needs, equipment),
        Purchase(f"{item}_Upgrade_1", *second, f"{key};2", f"{key};1", equipment),
    ]


def buy_in_turn(prefix, items):
    """Items, each given as (name, cost, after), of which each needs the one before."""
    rows = []
    for item, cost, after in items:
        rows += buy(prefix, item, cost, after, rows[-1].applied if rows else "")
    return rows
