"""What each track's setting looks like: the ground, the hills that close it, the sun and sky,
and the props of the site library scattered around the track (outside its barriers).

Props are named by their prefab under prefabs/props/. A scatter entry is (prefab, how many,
the nearest and farthest they stand from the barriers, metres); a row entry (prefab, metres
between them, metres beyond the barrier, sides: 1 right, -1 left, 0 both) lines the road's
straighter stretches; the paddock is what stands by the start straight, outside it."""

GROUND = "prefabs/props/ground/Ground.json"
HILL = "prefabs/props/terrain/HillEdge.json"


def p(folder, name):
    return "prefabs/props/%s/%s.json" % (folder, name)


PADDOCK = [p("buildings", "SiteCabin"), p("buildings", "ContainerBlue"), p("buildings", "SiteCabin"),
           p("buildings", "ContainerRed"), p("buildings", "ToiletCabin"), p("signs", "SignSiteBoard")]

THEMES = {
    "meadow": {
        "ground": ("textures/ground/grass.png", "#ffffff"),
        "hill": ("textures/ground/grass.png", "#ffffff"),
        "sun": {"rotation": [50, -30, 0], "color": "#fff4e6", "intensity": 1.1,
                "ambient": "#63676f"},
        "sky": {"skyColor": "#5b95d6", "horizonColor": "#d3e2ee", "fogColor": "#d3e2ee",
                "fogStart": 200, "fogEnd": 700},
        "scatter": [(p("nature", "TreeBroadleaf"), 150, 4, 60), (p("nature", "Bush"), 120, 1, 30),
                    (p("nature", "RockSmall"), 30, 2, 30), (p("nature", "TreeConifer"), 40, 15, 90)],
        "rows": [(p("traffic", "RoadPost"), 24, 0.6, 0)],
    },
    "forest": {
        "ground": ("textures/ground/grass.png", "#c9d6b4"),
        "hill": ("textures/ground/grass.png", "#b8c8a4"),
        "sun": {"rotation": [42, 60, 0], "color": "#fff0dc", "intensity": 1.0,
                "ambient": "#5a6460"},
        "sky": {"skyColor": "#6c9ccf", "horizonColor": "#cfdde6", "fogColor": "#c9d6da",
                "fogStart": 120, "fogEnd": 520},
        "scatter": [(p("nature", "TreeConifer"), 320, 2, 70), (p("nature", "Bush"), 60, 1, 25),
                    (p("nature", "RockCluster"), 25, 3, 50), (p("nature", "TreeBroadleaf"), 40, 4, 50)],
        "rows": [],
    },
    "canyon": {
        "ground": ("textures/ground/sand.png", "#e8c9a0"),
        "hill": ("textures/ground/rock.png", "#c98f68"),
        "sun": {"rotation": [38, 140, 0], "color": "#ffe2bc", "intensity": 1.2,
                "ambient": "#6e5e55"},
        "sky": {"skyColor": "#4f8fd8", "horizonColor": "#f0d8b8", "fogColor": "#ecd3b3",
                "fogStart": 250, "fogEnd": 800},
        "scatter": [(p("nature", "RockLarge"), 120, 2, 50), (p("nature", "RockCluster"), 120, 1, 40),
                    (p("nature", "RockSmall"), 120, 1, 25), (p("nature", "Bush"), 60, 1, 30),
                    (p("nature", "RockLarge"), 40, 40, 100)],
        "rows": [(p("traffic", "RoadPost"), 30, 0.6, 0)],
    },
    "site": {
        "ground": ("textures/ground/dirt.png", "#cbbfae"),
        "hill": ("textures/ground/dirt.png", "#c0b098"),
        "sun": {"rotation": [55, -50, 0], "color": "#fff4e6", "intensity": 1.1,
                "ambient": "#676a70"},
        "sky": {"skyColor": "#5b95d6", "horizonColor": "#d3e2ee", "fogColor": "#d3e2ee",
                "fogStart": 200, "fogEnd": 700},
        "scatter": [(p("materials", "PileGravel"), 25, 3, 35), (p("materials", "PileDirt"), 20, 4, 40),
                    (p("materials", "PipeStack"), 16, 3, 25), (p("materials", "PalletBricks"), 30, 2, 20),
                    (p("materials", "PalletSacks"), 20, 2, 20), (p("materials", "TimberStack"), 14, 3, 25),
                    (p("materials", "Barrel"), 40, 1, 15), (p("buildings", "Skip"), 10, 3, 25),
                    (p("buildings", "ContainerRed"), 14, 5, 35), (p("buildings", "ContainerBlue"), 14, 5, 35),
                    (p("buildings", "SiteCabin"), 10, 6, 35), (p("buildings", "BuildingFrame"), 8, 18, 60),
                    (p("buildings", "TowerCrane"), 4, 30, 80), (p("nature", "TreeBroadleaf"), 30, 15, 80)],
        "rows": [(p("traffic", "Cone"), 30, 0.5, 1), (p("fences", "FenceHoardingRun"), 12, 3, -1)],
    },
    "snow": {
        "ground": ("textures/ground/snow.png", "#c4ccd6"),
        "hill": ("textures/ground/snow.png", "#c4ccd6"),
        "sun": {"rotation": [28, 200, 0], "color": "#e8eefc", "intensity": 1.0,
                "ambient": "#6f7888"},
        "sky": {"skyColor": "#8aa9cf", "horizonColor": "#e2e8f0", "fogColor": "#dfe6ee",
                "fogStart": 100, "fogEnd": 480},
        "scatter": [(p("nature", "TreeConifer"), 280, 2, 70), (p("materials", "PileSnow"), 60, 1, 25),
                    (p("nature", "RockSmall"), 30, 2, 30), (p("nature", "RockCluster"), 20, 3, 40)],
        "rows": [(p("traffic", "RoadPost"), 24, 0.6, 0)],
    },
    "harbour": {
        "ground": ("textures/ground/concrete.png", "#a9adb3"),
        "hill": ("textures/ground/concrete.png", "#9ca0a6"),
        "sun": {"rotation": [48, 20, 0], "color": "#fff6ea", "intensity": 1.1,
                "ambient": "#5d626a"},
        "sky": {"skyColor": "#4d8ed6", "horizonColor": "#d8e6f0", "fogColor": "#d0dce6",
                "fogStart": 220, "fogEnd": 750},
        "scatter": [(p("buildings", "ContainerRed"), 60, 3, 50), (p("buildings", "ContainerBlue"), 60, 3, 50),
                    (p("buildings", "ContainerGreen"), 60, 3, 50), (p("materials", "PalletStack"), 30, 2, 25),
                    (p("materials", "Barrel"), 40, 1, 20), (p("materials", "PipeBundle"), 12, 3, 25),
                    (p("buildings", "TowerCrane"), 5, 25, 80)],
        "rows": [(p("signs", "StreetLamp"), 36, 0.8, 1)],
    },
    "quarry": {
        "ground": ("textures/ground/gravel.png", "#ffffff"),
        "hill": ("textures/ground/rock.png", "#b0a898"),
        "sun": {"rotation": [45, 100, 0], "color": "#fff0dc", "intensity": 1.1,
                "ambient": "#686460"},
        "sky": {"skyColor": "#6b98cc", "horizonColor": "#dcdcd4", "fogColor": "#d6d4cc",
                "fogStart": 160, "fogEnd": 600},
        "scatter": [(p("nature", "RockCluster"), 90, 2, 60), (p("nature", "RockLarge"), 70, 3, 70),
                    (p("materials", "PileGravel"), 40, 2, 40), (p("materials", "PileSand"), 25, 3, 40),
                    (p("materials", "PileDirt"), 25, 3, 40), (p("buildings", "SiteCabin"), 6, 6, 25),
                    (p("buildings", "Skip"), 12, 3, 25), (p("nature", "RockSmall"), 60, 1, 20)],
        "rows": [(p("traffic", "RoadPost"), 30, 0.6, 0)],
    },
    "dusk": {
        "ground": ("textures/ground/asphalt.png", "#a8a6aa"),
        "hill": ("textures/ground/concrete.png", "#9a9498"),
        "sun": {"rotation": [14, 255, 0], "color": "#ffb070", "intensity": 1.1,
                "ambient": "#7a6a78"},
        "sky": {"skyColor": "#3d4f80", "horizonColor": "#f0a070", "fogColor": "#c89080",
                "fogStart": 150, "fogEnd": 620},
        "scatter": [(p("buildings", "BuildingFrame"), 20, 15, 70), (p("buildings", "ContainerBlue"), 30, 4, 45),
                    (p("buildings", "ContainerGreen"), 30, 4, 45), (p("buildings", "TowerCrane"), 5, 30, 80),
                    (p("materials", "PipeBundle"), 20, 3, 25), (p("materials", "PalletStack"), 25, 2, 25),
                    (p("buildings", "Skip"), 12, 3, 30), (p("nature", "TreeBroadleaf"), 30, 10, 60)],
        "rows": [(p("signs", "StreetLamp"), 30, 0.8, 0)],
    },
}
