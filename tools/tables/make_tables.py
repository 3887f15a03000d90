#!/usr/bin/env python3
"""Lays out the restaurants' tables under assets/tables from the designs in restaurants.py.

A level's goal is a share of its par, the score that the test bot reaches (par.csv, written by
measure_par.py). A level without a par gets an estimate. See docs/levels.md.
"""

import csv
import itertools
import random
import sys
from dataclasses import dataclass
from pathlib import Path

from design import NEVER
from restaurants import RESTAURANTS

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets/tables/InternalCSV/Restaurants"
PAR_FILE = HERE / "par.csv"


@dataclass
class Effort:
    label: str  # the difficulty that the player is shown
    slack: float  # stretches the time between dishes, patience and the time before food burns
    share: float  # of the par that the goal asks for


EFFORTS = {
    "easy": Effort("normal", 1.15, 0.58),
    "normal": Effort("normal", 1.0, 0.68),
    "hard": Effort("hard", 0.86, 0.86),
    "extreme": Effort("very hard", 0.8, 0.9),
}
ORDERS_PER_LEVEL = 14
BURN_SECONDS = (11, 8)
# One slip loses a level with a secondary goal, so it is a little slower and food keeps longer.
SECONDARY_SLACK = 1.08
# A like is lost at half the patience, so levels that count likes give more of it.
LIKES_PATIENCE = 1.2
# Cooked dishes come more slowly than sides; a menu without sides needs this much more time for each.
NO_SIDES_SLACK = 1.4
# Combos need several dishes ready at once, which asks more of a person than of the bot.
COMBO_SHARE = {"easy": 0.45, "normal": 0.5, "hard": 0.8, "extreme": 0.85}


def between(ends, progress):
    return ends[0] + (ends[1] - ends[0]) * progress


def first_level(restaurant, dish):
    return max((restaurant.equipment[name] for name in dish.needs), default=1)


def order_sizes(level, progress):
    """The sizes of a level's orders, in the proportion in which they occur."""
    if level.number == 1:
        return [1]
    if level.goal == "Combos":
        return [3, 2, 3]
    steps = [[1, 2, 1], [1, 2, 2], [2, 1, 2, 3], [2, 3, 1, 2, 3], [2, 3, 2, 3]]
    return steps[min(int(progress * len(steps)), len(steps) - 1)]


def deck(dishes, fresh, rng):
    """Deals the dishes for ever, each about as often as any other; new ones come first and twice."""
    while dishes:
        shuffled = rng.sample(dishes, len(dishes))
        yield from [dish for dish in dishes if dish in fresh] + shuffled


def make_orders(restaurant, level, progress):
    rng = random.Random(f"{restaurant.scene} {level.number}")
    menu = [dish for dish in restaurant.dishes if first_level(restaurant, dish) <= level.number]
    fresh = [dish for dish in menu if first_level(restaurant, dish) == level.number]
    mains = deck([dish for dish in menu if not dish.side], fresh, rng)
    sides = deck([dish for dish in menu if dish.side], fresh, rng)
    # Cooked dishes and sides alternate, so that no station is asked for much at once.
    dealt = (next(cards, None) or next(mains) for cards in itertools.cycle([mains, sides]))
    sizes = itertools.islice(itertools.cycle(order_sizes(level, progress)), ORDERS_PER_LEVEL)
    return [sorted(itertools.islice(dealt, size), key=lambda dish: dish.side) for size in sizes]


class Balance:
    """The numbers of one level."""

    def __init__(self, restaurant, level, par):
        progress = (level.number - 1) / (len(restaurant.levels) - 1)
        self.level = level
        self.effort = EFFORTS[level.effort]
        slack = self.effort.slack * (1 if level.secondary == "None" else SECONDARY_SLACK)
        self.orders = make_orders(restaurant, level, progress)
        self.order_size = sum(map(len, self.orders)) / len(self.orders)
        has_sides = any(dish.side for order in self.orders for dish in order)
        # The pace rises fastest early on, when each purchase makes the most difference.
        pace = between(restaurant.seconds_per_dish, progress**0.6) * (1 if has_sides else NO_SIDES_SLACK)
        self.interval = round(pace * slack * self.order_size, 1)
        self.seconds = 5 * round(between(restaurant.length, progress**0.7) / 5)
        self.customers = max(4, round((self.seconds - 10) / self.interval))
        patience = between(restaurant.patience, progress) * slack
        self.patience = round(patience * (LIKES_PATIENCE if level.goal == "Likes" else 1))
        self.burn_seconds = round(between(BURN_SECONDS, progress) * slack, 1)
        self.per_dish = restaurant.coins_per_dish
        self.per_customer = round(restaurant.coins_per_dish * self.order_size)
        self.goal = self.make_goal(par or self.estimated_par())

    def estimated_par(self):
        dishes = self.customers * self.order_size
        return {"Coins": dishes * self.per_dish, "Dishes": dishes, "Likes": self.customers, "Combos": 2 * dishes}[
            self.level.goal
        ]

    def make_goal(self, par):
        share = COMBO_SHARE[self.level.effort] if self.level.goal == "Combos" else self.effort.share
        step = 5 if self.level.goal in ("Coins", "Combos") else 1
        return max(step, step * int(par * share / step))

    def least_income(self):
        """The coins of a player who only just wins."""
        return self.goal * {"Dishes": self.per_dish, "Likes": self.per_customer}.get(self.level.goal, 1)

    def cells(self):
        level = self.level
        return {
            "level": level.number,
            "duration objective": level.rule,
            "duration objective value": self.seconds if level.rule == "timer" else self.customers,
            "main objective": level.goal,
            "main objective value": self.goal,
            "secondary goal": level.secondary,
            "hardlevel": self.effort.label,
            "earned per waiter served": self.per_customer,
            "earned per dish served": self.per_dish,
            "earned per like": self.per_customer,
            "basic waiters waiting time": self.patience,
            "waiter_interval": 0 if level.queue else self.interval,
            "max dishes in order": max(map(len, self.orders)),
            "red_timer_value": self.burn_seconds,
            "combo_values": "default",
            "recommended boost": level.boost,
            "show ads panel": "moreCoins" if level.video else "none",
        }


def check_prices(restaurant, balances):
    """Whether a player who only just wins every level can buy all that is recommended, on time."""
    coins = restaurant.purse
    for won, balance in enumerate(balances):
        coins -= sum(purchase.cost for purchase in restaurant.purchases if purchase.after == won)
        coins -= sum(team.cost for team in restaurant.team if team.from_level == won + 1)
        if coins < 0:
            print(f"{restaurant.scene}: {-coins} coins short before level {won + 1}", file=sys.stderr)
            return False
        coins += balance.least_income()
    extras = sum(purchase.cost for purchase in restaurant.purchases if purchase.after == NEVER)
    print(f"{restaurant.scene}: at least {coins} coins left over; what is never advised costs {extras}")
    return True


def regions(restaurant, balances):
    levels = [balance.cells() for balance in balances]
    yield "levels", [levels[0].keys()] + [cells.values() for cells in levels]
    yield "equipment", [("equipment", "unlock level"), *restaurant.equipment.items()]
    yield "Orders", [("level", "order", "dish 1", "dish 2", "dish 3")] + [
        (balance.level.number, number, *(dish.name for dish in order))
        for balance in balances
        for number, order in enumerate(balance.orders, 1)
    ]
    yield "waiter", [("waiter", "speed")]
    yield "TeamUpgrade", [("level", "cost", "tips", "wait_time", "recommended from level")] + [
        (number, team.cost, team.tips, team.wait_time, team.from_level) for number, team in enumerate(restaurant.team)
    ]
    yield "TimerValueOfElement", [("timer", "seconds")] + [
        (f"{word}_Green_Timer{suffix}", value)
        for word, seconds in restaurant.timers.items()
        for suffix, value in zip(("", "_1", "_2"), seconds)
    ]
    yield "UpgradeOfElement", [
        ("item", "cost", "recommended from level", "unlockWithEquipment", "appliedPrefsKey", "neededPreviousUpgrade")
    ] + [(row.row, row.cost, row.after, row.equipment, row.applied, row.needs) for row in restaurant.purchases]


def write_table(restaurant, balances):
    lines = []
    for name, rows in regions(restaurant, balances):
        lines += [f";REGION_START,{name},", *(",".join(map(str, row)) for row in rows), ";REGION_END", ""]
    OUTPUT.mkdir(parents=True, exist_ok=True)
    (OUTPUT / f"{restaurant.csv_name}.csv").write_text("\n".join(lines))


def read_pars():
    if not PAR_FILE.exists():
        return {}
    with PAR_FILE.open() as file:
        return {(row["scene"], int(row["level"])): int(row["par"]) for row in csv.DictReader(file)}


def main():
    pars = read_pars()
    affordable = True
    for restaurant in RESTAURANTS:
        balances = [Balance(restaurant, level, pars.get((restaurant.scene, level.number))) for level in restaurant.levels]
        write_table(restaurant, balances)
        affordable &= check_prices(restaurant, balances)
    return 0 if affordable else 1


if __name__ == "__main__":
    sys.exit(main())
