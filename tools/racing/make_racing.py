#!/usr/bin/env python3
"""Writes the racing mode's data: the car prefabs (cars.py), the eight tracks (tracks.py: each
a level prefab with its road model, barriers, scenery, gate, finish volumes, checkpoints,
opponent route, traffic and intro camera) and the racing scene with its HUD and panels
(racing_scene.py).

    python3 tools/racing/make_racing.py        # from anywhere

Nothing here is random at run time; the same inputs write the same files.
"""

import sys

import cars
import jsonout


def main():
    jsonout.write_json("prefabs/racing/RaceCar.json", cars.race_car(),
                       "The player's race car.")
    jsonout.write_json("prefabs/racing/OpponentCar.json", cars.opponent_car(),
                       "The computer opponent's car.")
    jsonout.write_json("prefabs/racing/TrafficCar.json", cars.traffic_car(),
                       "A traffic car.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
