#!/usr/bin/env python3
"""Writes the racing mode's data: the car prefabs (cars.py), the eight tracks (tracks.py) as
level prefabs (level.py) with their road models (road_model.py), and the racing scene with its
HUD and panels (racing_scene.py).

    python3 tools/racing/make_racing.py          # everything
    python3 tools/racing/make_racing.py 3 5      # the cars, the scene and tracks 3 and 5 only

It prints each track's length, tightest corner and the opponent's lap at its speed cap.
Nothing here is random at run time; the same inputs write the same files.
"""

import sys

import cars
import jsonout
import racing_scene
from level import Level
from road_model import RoadModel
from tracks import TRACKS


def main(argv):
    chosen = {int(a) for a in argv} if argv else {t.index for t in TRACKS}
    jsonout.write_json("prefabs/racing/RaceCar.json", cars.race_car(),
                       "The player's race car, the red coupe of levels 0 to 3.")
    jsonout.write_json("prefabs/racing/RaceCar2.json", cars.race_car(cars.RACE_CAR_2, "RaceCar2"),
                       "The player's second race car, the blue rally hatchback of levels 4 to 7.")
    jsonout.write_json("prefabs/racing/OpponentCar.json", cars.opponent_car(),
                       "The computer opponent's car.")
    jsonout.write_json("prefabs/racing/TrafficCar.json", cars.traffic_car(),
                       "A traffic car.")
    for t in TRACKS:
        if t.index not in chosen:
            continue
        level = Level(t)
        jsonout.write("models/racing/Track%d.glb" % t.index,
                      RoadModel(t, level.checkpoints).glb())
        jsonout.write_json("prefabs/racing/levels/Level%d.json" % t.index, level.prefab(),
                           "Race level index %d: %s." % (t.index, t.name))
        print("  %s: %.0f m, tightest corner %.0f m, opponent lap at its cap %.0f s"
              % (t.name, t.line.length, t.line.min_radius(),
                 t.line.length / (t.opponent_kph / 3.6)))
    text = ("// Scene 3 of the build list: the racing mode. " + jsonout.GENERATED + "\n" +
            jsonout.dump(jsonout.clean(racing_scene.scene(TRACKS))) + "\n")
    jsonout.write("scenes/racing.json", text.encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
