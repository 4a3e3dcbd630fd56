"""The eight race tracks: each a closed loop of control points in its own frame (the finish
line at the first point, the start straight heading +Z from it), turned to the heading its map
expects and centred on the world's origin, with its setting and its tuning.

A level's map is turned by the race manager so that the start straight points up on it; the
track is laid at that heading here (degrees from +Z toward +X): 0 for levels 0, 1 and 3, 180
for 2 and 5, 210 for 4, 252 for 6 and 75 for 7."""

import math

from centreline import CentreLine

# Road width between its edges; barriers stand RUNOFF beyond each edge.
WIDTH = 12.0
RUNOFF = 4.5


class Track:
    def __init__(self, index, name, theme, heading, points, reward, opponent_kph,
                 traffic=0, scale=1.5):
        self.index, self.name, self.theme = index, name, theme
        self.heading = heading
        self.reward = reward
        self.opponent_kph = opponent_kph  # the opponent's speed cap
        self.traffic = traffic            # traffic cars, on the longest straights
        self.points = self._placed([(x * scale, z * scale) for x, z in points])
        self.line = CentreLine(self.points)

    def _placed(self, points):
        a = math.radians(self.heading)
        c, s = math.cos(a), math.sin(a)
        turned = [(x * c + z * s, -x * s + z * c) for x, z in points]
        xs = [p[0] for p in turned]
        zs = [p[1] for p in turned]
        cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
        return [(x - cx, z - cz) for x, z in turned]


TRACKS = [
    Track(0, "Meadow Ring", "meadow", 0,
          [(0, 0), (0, 150), (20, 260), (90, 320), (180, 300), (230, 220), (220, 120),
           (260, 40), (250, -60), (180, -120), (90, -120), (20, -80)],
          reward=300, opponent_kph=62),
    Track(1, "Pine Forest", "forest", 0,
          [(0, 0), (0, 160), (-30, 260), (-110, 300), (-190, 260), (-210, 170), (-280, 110),
           (-330, 20), (-300, -80), (-220, -110), (-150, -60), (-80, -110), (-20, -90)],
          reward=350, opponent_kph=62),
    Track(2, "Red Canyon", "canyon", 180,
          [(0, 0), (0, 250), (10, 420), (70, 470), (130, 430), (140, 300), (160, 180),
           (240, 120), (300, 20), (280, -90), (200, -150), (80, -150), (10, -90)],
          reward=400, opponent_kph=72),
    Track(3, "Site Circuit", "site", 0,
          [(0, 0), (0, 200), (20, 280), (100, 300), (200, 290), (240, 240), (220, 170),
           (260, 120), (330, 100), (350, 20), (325, -55), (260, -75), (200, -75), (140, -75),
           (80, -75), (20, -60)],
          reward=450, opponent_kph=61, traffic=2),
    Track(4, "Snowfield", "snow", 210,
          [(0, 0), (0, 180), (40, 300), (140, 360), (260, 330), (320, 230), (300, 120),
           (360, 40), (350, -70), (260, -130), (140, -110), (60, -140), (10, -80)],
          reward=500, opponent_kph=72),
    Track(5, "Harbour Loop", "harbour", 180,
          [(0, 0), (0, 220), (30, 270), (150, 280), (200, 250), (210, 150), (250, 110),
           (350, 100), (390, 60), (390, -20), (350, -60), (270, -60), (190, -60), (110, -60),
           (40, -55)],
          reward=550, opponent_kph=67, traffic=3),
    Track(6, "Quarry Twist", "quarry", 252,
          [(0, 0), (0, 120), (-40, 190), (-120, 200), (-150, 140), (-120, 80), (-170, 20),
           (-250, 30), (-290, -40), (-250, -110), (-170, -130), (-100, -90), (-30, -100),
           (0, -60)],
          reward=600, opponent_kph=58),
    Track(7, "Dusk Works", "dusk", 75,
          [(0, 0), (0, 300), (30, 380), (120, 400), (220, 370), (250, 290), (330, 250),
           (430, 270), (500, 220), (490, 100), (420, 40), (400, -60), (340, -125), (270, -125),
           (200, -125), (130, -125), (60, -120), (0, -80)],
          reward=700, opponent_kph=70, traffic=3),
]


if __name__ == "__main__":
    for t in TRACKS:
        line = t.line
        b = line.bounds()
        print("%d %-13s length %6.0f m  min radius %5.1f m  clearance %5.1f m  size %3.0f x %3.0f"
              "  opponent lap %4.0f s" % (t.index, t.name, line.length, line.min_radius(),
                                           line.clearance(), b[2] - b[0], b[3] - b[1],
                                           line.length / (t.opponent_kph / 3.6)))
