"""Looks for a way off each construction level's site: the level's machine is set on its start
facing each of eight headings and driven about at random on its pedal and steering keys, and
the run reports how far it got and whether it fell below the ground (the manager's "fell
below" line). Not part of CI (a full run is some minutes of a debug build):

    python3 tools/levels/edge_probe.py BUILD/app/groundwork [LEVEL...] [--seconds S] [--seeds N]

A line ending in [] held; any other names what failed. The scenarios it writes and the data
folders go to a temporary folder. The crane of level index 7 stays frozen and is left out; the
roller of level index 17 is driven after the swap.
"""

import argparse
import json
import os
import random
import subprocess
import tempfile

MACHINES = ["Digger", "Digger", "Truck", "Cutter", "Digger", "DumpTruckGanda", "Cranes", None,
            "GripCrane", "GripCrane", "GripCrane", "Loader", "CraneCutter", "Digger",
            "DumpTruckGanda", "SandThrower", "SandThrower", "Loader", "SandThrower",
            "ConcreteMachine", "GripCrane"]
STARTS = {10: (-4.1, 0.0), 11: (0.0, 30.0)}
ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))


def prelude(level):
    s = ("pref set levelNumber int %d\nscene 2\nuntil tappable /Canvas/textPanel/okBtn within 20\n"
         "tap /Canvas/textPanel/okBtn\n" % level)
    if level == 1:  # the digger waits for its handle button
        s += ("tap /Canvas/taskButtons/driggerBtn\n"
              "until active /Canvas/controls/DiggerControls/moveControls within 5\n"
              "until inactive /Canvas/fadePanel within 3\n")
    return s


def script(level, machine, start, yaw, seconds, seed):
    s = prelude(level)
    if machine == "Roller":
        s += ("drive /Machines/Loader along /Levels/Level17/RouteToRoller until active "
              "/Machines/Roller within 40\nuntil inactive /Canvas/fadePanel within 3\n")
    s += "place /Machines/%s %g 0.3 %g %d\nkey W down\n" % (machine, start[0], start[1], yaw)
    rng, t = random.Random(seed), 0.0
    while t < seconds:
        key, hold = rng.choice(["A", "D"]), rng.choice([0.5, 1, 2])
        s += ("wait 5\nget /Machines/%s Transform.position\nkey %s down\nwait %g\nkey %s up\n"
              % (machine, key, hold, key))
        t += 5 + hold
    return s + 'expect logs "fell below" == 0\n'


def run(groundwork, work, level, machine, start, yaw, seconds, seed):
    name = os.path.join(work, "L%d_%s_%d_%d" % (level, machine, yaw, seed))
    with open(name + ".scenario", "w") as f:
        f.write(script(level, machine, start, yaw, seconds, seed))
    out = subprocess.run([groundwork, "--headless", "--assets", ASSETS, "--data-dir", name,
                          "--scenario", name + ".scenario"], capture_output=True, text=True).stdout
    points, failed = [], []
    for line in out.splitlines():
        j = json.loads(line)
        if "value" in j:
            points.append(j["value"])
        if "failed" in j:
            failed.append("%s (seen %s)" % (j["failed"], j.get("seen")))
    if not points:
        return "L%d %s yaw %d: no positions %s" % (level, machine, yaw, failed)
    xs, zs = [p[0] for p in points], [p[2] for p in points]
    return ("L%d %s yaw %d seed %d: x %.0f..%.0f z %.0f..%.0f lowest y %.1f %s"
            % (level, machine, yaw, seed, min(xs), max(xs), min(zs), max(zs),
               min(p[1] for p in points), failed))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("groundwork")
    ap.add_argument("levels", nargs="*", type=int)
    ap.add_argument("--seconds", type=float, default=150)
    ap.add_argument("--seeds", type=int, default=1)
    args = ap.parse_args()
    cases = []
    for level in args.levels or range(len(MACHINES)):
        if MACHINES[level]:
            cases.append((level, MACHINES[level], STARTS.get(level, (0.0, 0.0))))
        if level == 17:
            cases.append((level, "Roller", (0.0, 22.0)))
    with tempfile.TemporaryDirectory() as work:
        for level, machine, start in cases:
            for yaw in range(0, 360, 45):
                for seed in range(args.seeds):
                    print(run(args.groundwork, work, level, machine, start, yaw, args.seconds,
                              seed), flush=True)


if __name__ == "__main__":
    main()
