#!/usr/bin/env python3
"""Writes the racing scenarios under tests/racing_scenarios/ (CTest runs them headless): for
each track one that wins the race from the menu's racing button with the driving bot on the
on-screen controls, and one that loses it by standing still; a respawn after a checkpoint on
level 1 and a pause on level 2. The double-coins scenario of that folder is written by hand.

    python3 tools/racing/make_scenarios.py

A win pays the level's reward and the time bonus of the bot's lap (its tier is in BONUS below,
from the bot's lap times; a change to a track or to the cars that moves a lap across 100 s or
150 s fails the scenario, which then says what it saw)."""

import os
import sys

from level import Level
from tracks import TRACKS

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "tests", "racing_scenarios")
# The time bonus each level's bot lap earns (below 100 s: 200; below 150 s: 100).
BONUS = {0: 200, 1: 200, 2: 200, 3: 200, 4: 200, 5: 200, 6: 200, 7: 100}

MENU = """pref set npa string "0"
pref set npa int 0
boot
until scene == 1 within 10
until active /Canvas/menuPanel/playBtn within 3
tap /Canvas/menuPanel/playBtn
until active /Canvas/modesPanel within 2
tap /Canvas/modesPanel/racingBtn
until active /Canvas/RacelvlSelectionPanel within 2
tap /Canvas/RacelvlSelectionPanel/levels/{button}
expect pref raceLevel int == {k}
until scene == 3 within 10
expect active /Levels/Level{k}
# Only the chosen level is built.
expect missing /Levels/Level{other}
# The count-down under the level's intro camera: the opponent held, the clock stopped.
expect active /Levels/Level{k}/IntroCam
expect active /Canvas/countPanel
expect /Levels/Level{k}/OpponentCar Rigidbody.isKinematic == true
expect /RaceManager racinggamemanager.isTime == false
until inactive /Canvas/countPanel within 5
# A beep on each of three, two and one, and "go".
expect /ThreeSound AudioSource.playCount == 1
expect /TwoSound AudioSource.playCount == 1
expect /OneSound AudioSource.playCount == 1
expect /GoSound AudioSource.playCount == 1
expect inactive /Levels/Level{k}/IntroCam
expect active "/Main Camera"
expect active /mapcanvas
expect /RaceManager racinggamemanager.isTime == true
expect /Levels/Level{k}/OpponentCar Rigidbody.isKinematic == false
"""

WIN = """# Race level index {k} ({name}, {length:.0f} m) won from the menu's racing button: the driving
# bot takes the player's car round the lap through the on-screen pedals, brake and steering,
# past the gate, and over the line before the opponent. The win pays {reward} + {bonus} once,
# marks raceplayed{k} and reports the finish; after 2 s the finish panel. {generated}
""" + MENU + """drive /Levels/Level{k}/PlayerCar along /Levels/Level{k}/RacingLine until active /Canvas/winPanel within 200
# The bot's lap time, printed for the tuning figures of docs/racing.md.
get /RaceManager racinggamemanager.time
expect /RaceManager racinggamemanager.isTime == false
expect /Levels/Level{k}/PlayerFinish finishfailtrigger.once == false
expect /Levels/Level{k}/AIFinish aifinishtrigger.once == true
# The opponent is switched off and lets go of its motor.
expect /Levels/Level{k}/OpponentCar/Wheels/FL WheelCollider.motorTorque == 0
expect pref raceplayed{k} int == 1
expect pref coins int == {paid}
expect inactive /mapcanvas
until event raceMode_levelFinishPanel_{k} within 6
until active /Canvas/levelFinishPanel within 3
expect inactive /Canvas/winPanel
expect text /Canvas/levelFinishPanel/levelrewardsText == "{paid}"
expect text /Canvas/levelFinishPanel/totalcoinstext == "{paid}"
expect events raceMode_levelFailedPanel_{k} == 0
"""

LOSE = """# Race level index {k} ({name}) lost by standing still: the player touches no control, the
# opponent drives its lap on the road and upright, arms its finish at the gate and crosses the
# line; the loss panel, after 2 s the failure panel, and nothing is paid or marked. {generated}
""" + MENU + """until active /Canvas/failPanel within 200
# The opponent's lap time, printed for the tuning figures of docs/racing.md.
get /RaceManager racinggamemanager.time
expect /RaceManager racinggamemanager.time < 200
expect /Levels/Level{k}/AIFinish aifinishtrigger.once == false
expect /Levels/Level{k}/PlayerFinish finishfailtrigger.once == true
expect /Levels/Level{k}/OpponentCar aicontroller.speedKPH > 30
expect /Levels/Level{k}/OpponentCar Transform.position.y < 0.5
expect /Levels/Level{k}/OpponentCar Transform.position.y > -0.5
expect pref raceplayed{k} missing
expect pref coins missing
until active /Canvas/levelfailedPanel within 3
expect inactive /Canvas/failPanel
until event raceMode_levelFailedPanel_{k} within 6
expect events raceMode_levelFinishPanel_{k} == 0
"""


RESPAWN = """# Race level index 1 ({name}): the car passes the first checkpoint, which goes, and the
# respawn button, pressed at speed just after it, puts the car back on the checkpoint, facing
# along the road and at rest, and rests for 2 s; the car then drives on from there and wins.
# {generated}
""" + MENU + """drive /Levels/Level1/PlayerCar along /Levels/Level1/RacingLine until missing /Levels/Level1/points/marker0/CheckPoint within 60
expect exists /Levels/Level1/points/marker1/CheckPoint
frames 6
expect /Levels/Level1/PlayerCar Transform.position.x != {x}
expect /RespawnPoint Transform.position.x == {x}
tap /Canvas/upperPanel/respawnBtn
expect /Levels/Level1/PlayerCar Transform.position.x > {xlo}
expect /Levels/Level1/PlayerCar Transform.position.x < {xhi}
expect /Levels/Level1/PlayerCar Transform.position.z > {zlo}
expect /Levels/Level1/PlayerCar Transform.position.z < {zhi}
expect /Levels/Level1/PlayerCar Transform.eulerAngles.y > {ylo}
expect /Levels/Level1/PlayerCar Transform.eulerAngles.y < {yhi}
expect /Canvas/upperPanel/respawnBtn Button.interactable == false
wait 1.8
expect /Canvas/upperPanel/respawnBtn Button.interactable == false
# It stands where it was put: it came back at rest.
expect /Levels/Level1/PlayerCar Transform.position.x > {xlo}
expect /Levels/Level1/PlayerCar Transform.position.x < {xhi}
expect /Levels/Level1/PlayerCar Transform.position.z > {zlo}
expect /Levels/Level1/PlayerCar Transform.position.z < {zhi}
wait 0.4
expect /Canvas/upperPanel/respawnBtn Button.interactable == true
drive /Levels/Level1/PlayerCar along /Levels/Level1/RacingLine from nearest until active /Canvas/winPanel within 200
expect pref raceplayed1 int == 1
until event raceMode_levelFinishPanel_1 within 6
"""

PAUSE = """# Race level index 2 ({name}) paused 20 s in with the pause key: the game stands still behind the
# pause panel (no clock, no physics, no map, no engine), resumes with the key, and the car
# drives on from where it stopped and wins. {generated}
""" + MENU + """drive /Levels/Level2/PlayerCar along /Levels/Level2/RacingLine until /RaceManager racinggamemanager.time > 20 within 60
key Escape down
frames 1
key Escape up
frames 1
expect timescale == 0
expect active /Canvas/pausePanel
expect inactive /mapcanvas
expect /EngineSound AudioSource.isPlaying == false
expect not tappable /Canvas/upperPanel/pauseBtn
wait 3
expect /RaceManager racinggamemanager.time < 20.1
expect /Levels/Level2/OpponentCar aicontroller.speedKPH > 30
get /Levels/Level2/PlayerCar Transform.position
key P down
frames 1
key P up
frames 1
expect timescale == 1
expect inactive /Canvas/pausePanel
expect active /mapcanvas
expect /EngineSound AudioSource.isPlaying == true
drive /Levels/Level2/PlayerCar along /Levels/Level2/RacingLine from nearest until active /Canvas/winPanel within 200
expect pref raceplayed2 int == 1
until event raceMode_ResumeButton_ within 6
expect events raceMode_pauseButton_ == 1
"""


def write(name, text):
    path = os.path.join(OUT, name + ".scenario")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", os.path.relpath(path, ROOT))


def main():
    os.makedirs(OUT, exist_ok=True)
    generated = "Written by tools/racing/make_scenarios.py."
    for t in TRACKS:
        k = t.index
        values = dict(k=k, button=k + 1, other=(k + 1) % 8, name=t.name, length=t.line.length,
                      reward=t.reward, bonus=BONUS[k], paid=t.reward + BONUS[k],
                      generated=generated)
        for kind, template in (("win", WIN), ("lose", LOSE)):
            write("%s_level%d" % (kind, k), template.format(**values))
        if k == 1:
            marker = Level(t).line.sample(Level(t).checkpoints[0])
            heading = marker.heading() % 360
            values.update(x=round(marker.x, 4), xlo=marker.x - 0.1, xhi=marker.x + 0.1,
                          zlo=marker.z - 0.1, zhi=marker.z + 0.1, ylo=heading - 1, yhi=heading + 1)
            write("respawn_level1", RESPAWN.format(**values))
        if k == 2:
            write("pause_level2", PAUSE.format(**values))
    return 0


if __name__ == "__main__":
    sys.exit(main())
