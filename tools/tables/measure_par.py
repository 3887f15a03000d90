#!/usr/bin/env python3
"""Lets the bot play every level on several seeds and writes its lowest scores to par.csv.

Usage: measure_par.py PATH_OF_vantorel-drive [SEEDS]
Goals do not change how a level plays, so run make_tables.py once afterwards.
"""

import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from make_tables import PAR_FILE
from restaurants import RESTAURANTS


def play(driver, restaurant, seed):
    """The bot's (outcome, score) in each of the restaurant's levels."""
    script = "".join(f"level {restaurant.scene} {level.number}\nautoplay\n" for level in restaurant.levels)
    run = subprocess.run([driver, "--seed", str(seed), "-"], input=script, text=True, capture_output=True)
    if run.returncode != 0:
        sys.exit(f"{restaurant.scene}, seed {seed}: {run.stderr.splitlines()[-1]}")
    results = [line.split() for line in run.stdout.splitlines()]
    return [(outcome, int(score.split("/")[0])) for outcome, score in results]


def main(driver, seeds="6"):
    lines = ["scene,level,par"]
    for restaurant in RESTAURANTS:
        with ThreadPoolExecutor(3) as pool:
            runs = list(pool.map(lambda seed: play(driver, restaurant, seed), range(1, int(seeds) + 1)))
        for level, results in zip(restaurant.levels, zip(*runs)):
            scores = [score for _, score in results]
            losses = sum(outcome == "lost" for outcome, _ in results)
            print(f"{restaurant.scene} {level.number} {level.goal} {level.effort}: {min(scores)} to {max(scores)}"
                  + (f", lost {losses}" if losses else ""))
            lines.append(f"{restaurant.scene},{level.number},{min(scores)}")
    PAR_FILE.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
