#!/usr/bin/env python3
"""Draws the building: writes its sheets to assets/art and its objects to assets/rooms."""
import pathlib
import sys

sys.dont_write_bytecode = True

import ballroom, conservatory, dining, forecourt, kitchen, later_rooms, lounge, poolside, reception, terrace  # Importing an area draws it.
from layout import Area, Atlas

if __name__ == '__main__':
    assets = pathlib.Path(__file__).resolve().parents[2] / 'assets'
    for atlas in Atlas.every:
        atlas.write(assets / 'art')
    for area in Area.every:
        area.write(assets / 'rooms')
