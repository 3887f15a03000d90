#!/usr/bin/env python3
"""Lets the bot play every level on several seeds and writes its lowest scores to par.csv.

Usage: measure_par.py PATH_OF_vantorel-drive [SEEDS] [--only-difficult]
Goals do not change how a level plays, so run make_tables.py once afterwards.

Each seed plays a restaurant's levels in order on one save, so a level of coins is measured at the difficulty that a
player who has won every level before it has reached. With --only-difficult only those levels of coins get new pars,
the levels on which the stored difficulty acts; the others keep theirs.
"""

import csv
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from make_tables import PAR_FILE, read_pars
from restaurants import RESTAURANTS

GENERAL_TABLE = PAR_FILE.parents[2] / "assets/tables/InternalCSV/general.csv"
# A hard level is won narrowly on every seed, so its par may stand at most this far below the best score: a seed that
# plays much better than the worst would otherwise win it with ease.
HARD_SPREAD = 1.08


def difficulty_start_levels():
    """The level of each restaurant from which its wins lower what a customer pays, where the step is not 0."""
    rows = {}
    with GENERAL_TABLE.open() as file:
        region = None
        for row in csv.reader(file):
            if row and row[0] == ";REGION_START":
                region = row[1]
            elif region == "ResturantDifficulty&TimeupCostData" and row:
                rows[row[0]] = row[1:]
    starts = dict(zip(rows["Value"], map(int, rows["DifficultyStartLevel"])))
    steps = dict(zip(rows["Value"], map(int, rows["DifficultyStep"])))
    return {scene: max(2, start) for scene, start in starts.items() if steps[scene] > 0}


def play(driver, restaurant, seed):
    """The bot's (outcome, score) in each of the restaurant's levels."""
    script = "".join(f"level {restaurant.scene} {level.number}\nautoplay\n" for level in restaurant.levels)
    run = subprocess.run([driver, "--seed", str(seed), "-"], input=script, text=True, capture_output=True)
    if run.returncode != 0:
        sys.exit(f"{restaurant.scene}, seed {seed}: {run.stderr.splitlines()[-1]}")
    results = [line.split() for line in run.stdout.splitlines()]
    return [(outcome, int(score.split("/")[0])) for outcome, score in results]


def main(driver, *options):
    only_difficult = "--only-difficult" in options
    seeds = next((int(option) for option in options if option.isdigit()), 6)
    old_pars = read_pars()
    starts = difficulty_start_levels()
    lines = ["scene,level,par"]
    for restaurant in RESTAURANTS:
        with ThreadPoolExecutor(3) as pool:
            runs = list(pool.map(lambda seed: play(driver, restaurant, seed), range(1, seeds + 1)))
        for level, results in zip(restaurant.levels, zip(*runs)):
            key = (restaurant.scene, level.number)
            difficult = level.goal == "Coins" and level.number >= starts.get(restaurant.scene, sys.maxsize)
            scores = [score for _, score in results]
            if only_difficult and not difficult and key in old_pars:
                lines.append(f"{restaurant.scene},{level.number},{old_pars[key]}")
                continue
            par = min(scores)
            if level.effort in ("hard", "extreme"):
                par = max(par, round(max(scores) / HARD_SPREAD))
            losses = sum(outcome == "lost" for outcome, _ in results)
            was = f" (was {old_pars[key]})" if key in old_pars else ""
            print(f"{restaurant.scene} {level.number} {level.goal} {level.effort}: {min(scores)} to {max(scores)}, par"
                  f" {par}{was}" + (f", lost {losses}" if losses else ""))
            lines.append(f"{restaurant.scene},{level.number},{par}")
    PAR_FILE.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
