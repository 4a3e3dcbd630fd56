"""The racing scene (scene 3): its sounds, the follow camera, the respawn marker, the eight
levels, the race HUD (pause, clock, respawn, pedals, brake and steering, bound to keys as in
construction), the race map, and the count-down, win, finish, loss, failure, pause, loading,
double-coins and rewarded-ad panels. make_racing.py writes it.

UI sizes are in the canvas's 1920 x 1080 reference units."""

YELLOW = [1, 0.78, 0.1, 1]
WHITE = [1, 1, 1, 1]
DARK = [0.1, 0.1, 0.1, 1]
ICON = [0.13, 0.1, 0.07, 1]
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
BUTTON = {"sprite": "sprites/ui/button.png", "type": "Sliced", "sliceBorder": 36}
PANEL = {"sprite": "sprites/ui/panel.png", "type": "Sliced", "sliceBorder": 44}
OUTLINE = {"type": "Outline", "fields": {"effectColor": [0, 0, 0, 0.85],
                                        "effectDistance": [3, -3]}}
GM = "@gm"


def rect(**fields):
    return {"type": "RectTransform", "fields": fields}


def image(**fields):
    return {"type": "Image", "fields": fields}


def text(name, value, size, at, box, color=WHITE, ident=None, extra=(), align="MiddleCenter",
         active=True):
    o = {"name": name, "components": [rect(anchoredPosition=at, sizeDelta=box),
                                      {"type": "Text", "fields": {"text": value, "fontSize": size,
                                                                  "alignment": align,
                                                                  "color": color}}] + list(extra)}
    if ident:
        o["id"] = ident
    if not active:
        o["active"] = False
    return o


def label(value, size):
    return {"name": "label", "components": [
        rect(**FULL), {"type": "Text", "fields": {"text": value, "fontSize": size,
                                                  "alignment": "MiddleCenter", "color": DARK}}]}


def button(name, caption, at, box, method, keys=None, action=None, ident=None, anchors=None, font=44,
           target=GM, component="racinggamemanager", argument=None):
    placing = dict(anchoredPosition=at, sizeDelta=box)
    if anchors:
        placing.update(anchorMin=anchors, anchorMax=anchors)
    call = {"target": target, "component": component, "method": method}
    if argument is not None:
        call["argument"] = argument
    components = [rect(**placing), image(**BUTTON), {"type": "Button"},
                  {"type": "PersistentCall", "fields": call}]
    if keys or action:
        components.append({"type": "KeyBinding",
                           "fields": {"action": action} if action else {"keys": keys}})
    o = {"name": name, "components": components, "children": [label(caption, font)]}
    if ident:
        o["id"] = ident
    return o


def hold(name, caption, icon, at, box, method, down, action, icon_size):
    """A control held down: the argument `down` while pressed, 0 when let go."""
    calls = [{"type": "PersistentCall", "fields": {"when": when, "target": GM,
                                                  "component": "racinggamemanager",
                                                  "method": method, "argument": arg}}
             for when, arg in (("Down", down), ("Up", "0"))]
    anchors = [0, 0] if at[0] > 0 else [1, 0]
    return {"name": name, "components": [
        rect(anchorMin=anchors, anchorMax=anchors, anchoredPosition=at, sizeDelta=box),
        image(**BUTTON), {"type": "EventTrigger"}] + calls + [
        {"type": "KeyBinding", "fields": {"action": action}}],
        "children": [
            {"name": "icon", "components": [rect(anchoredPosition=[0, 22], sizeDelta=[icon_size] * 2),
                                            image(sprite=icon, color=ICON, raycastTarget=False)]},
            {"name": "label", "components": [
                rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], anchoredPosition=[0, 22],
                     sizeDelta=[0, 44]),
                {"type": "Text", "fields": {"text": caption, "fontSize": 28,
                                            "alignment": "MiddleCenter", "color": DARK}}]}]}


def focus(first, cancel=None):
    """The panel is worked with the arrows and Enter: `first` has the focus when it opens,
    Escape presses `cancel` (paths below the panel)."""
    fields = {"first": first}
    if cancel:
        fields["cancel"] = cancel
    return {"type": "FocusScope", "fields": fields}


def panel(name, ident, backdrop, children, components=(), active=False):
    """A full-screen panel; its backdrop takes every press under it."""
    o = {"name": name, "id": ident, "components": [rect(**FULL), image(color=backdrop)] +
         list(components), "children": children}
    if not active:
        o["active"] = False
    return o


def window(size):
    return {"name": "window", "components": [rect(sizeDelta=size), image(**PANEL)]}


def sound(name, ident, clip, **fields):
    f = {"clip": clip, "playOnAwake": False}
    f.update(fields)
    return {"name": name, "id": ident, "components": [{"type": "AudioSource", "fields": f}]}


def count_panel():
    """3, 2, 1, GO! one after the other, 0.85 s apart: each fades in large, settles, fades out."""
    numbers = []
    for k, value in enumerate(["3", "2", "1", "GO!"]):
        delay = 0.85 * k
        tweens = [{"type": "TweenAnimation", "fields": {"tweenType": "fade", "endAlpha": 1,
                                                        "duration": 0.12, "delay": delay}},
                  {"type": "TweenAnimation", "fields": {"tweenType": "scale",
                                                        "endValue": [1.8, 1.8, 1],
                                                        "duration": 0.35, "delay": delay,
                                                        "ease": "outBack", "from": True}}]
        if k < 3:
            tweens.append({"type": "TweenAnimation", "fields": {
                "tweenType": "fade", "endAlpha": 0, "duration": 0.2, "delay": delay + 0.62}})
        numbers.append(text("count%d" % k, value, 220, [0, 40], [900, 300],
                            color=[1, 0.78, 0.1, 0], extra=[OUTLINE] + tweens))
    strip = {"name": "blackImg", "id": "blackImg", "components": [
        rect(anchoredPosition=[0, 40], sizeDelta=[1150, 300]),
        image(color=[0, 0, 0, 0.35], sprite="sprites/ui/rounded.png", type="Sliced",
              sliceBorder=26)]}
    hint = text("hint", "Beat the yellow car to the finish line", 44, [0, -200], [1400, 80],
                extra=[OUTLINE])
    # Until the start the panel covers the HUD; its back button leaves for the menu at once.
    back = button("backBtn", "BACK", [110, -65], [170, 100], "back", keys=["backspace"],
                  anchors=[0, 1], font=40)
    return panel("countPanel", "countPanel", [0, 0, 0, 0], [strip] + numbers + [hint, back],
                 active=True)


def upper_panel():
    return {"name": "upperPanel", "components": [
        rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 130]),
        image(color=[0.03, 0.05, 0.08, 0.6])], "children": [
        button("pauseBtn", "II", [90, 0], [130, 100], "pauseBtnFunc", action="pause",
               anchors=[0, 0.5], font=50),
        text("timerText", "00:00:0", 64, [0, 0], [420, 100], YELLOW, "timerText", [OUTLINE]),
        button("respawnBtn", "RESPAWN", [-150, 0], [250, 100], "respawnBtnFunc",
               action="respawn", ident="respawnBtn", anchors=[1, 0.5], font=36),
    ]}


def controls():
    return {"name": "controls", "components": [rect(**FULL)], "children": [
        hold("leftBtn", "LEFT", "sprites/ui/icon_left.png", [170, 170], [220, 200],
             "steerInputFunc", "-1", "left", 110),
        hold("rightBtn", "RIGHT", "sprites/ui/icon_right.png", [420, 170], [220, 200],
             "steerInputFunc", "1", "right", 110),
        hold("brakeBtn", "BRAKE", "sprites/ui/icon_brake.png", [-660, 140], [200, 180],
             "breakInputFunc", "1", "brake", 88),
        hold("reverseBtn", "REV", "sprites/ui/icon_reverse.png", [-420, 140], [200, 180],
             "moveInputFunc", "-1", "reverse", 88),
        hold("forwardBtn", "GO", "sprites/ui/icon_go.png", [-170, 180], [220, 280],
             "moveInputFunc", "1", "drive", 130),
    ]}


def finish_panels():
    win = panel("winPanel", "winPanel", [0, 0, 0, 0.35], [
        text("title", "YOU WIN!", 130, [0, 0], [1400, 200], YELLOW, extra=[OUTLINE])])
    bump = {"type": "TweenAnimation", "fields": {"tweenType": "scale", "endValue": [1.35, 1.35, 1],
                                                 "duration": 0.45, "ease": "outBack",
                                                 "from": True, "autoPlay": False}}
    extra = {"name": "twoXrewardPanel", "id": "twoXrewardPanel", "active": False, "components": [
        rect(anchoredPosition=[0, -90], sizeDelta=[860, 150]),
        image(color=[1, 0.85, 0.5, 1], **PANEL)], "children": [
        text("caption", "EXTRA COINS", 52, [-170, 0], [460, 100], DARK),
        text("moreCoinsText", "0", 64, [250, 0], [300, 100], DARK, "moreCoinsText")]}
    finish = panel("levelFinishPanel", "levelFinishPanel", [0, 0, 0, 0.6], [
        window([1300, 800]),
        text("title", "RACE WON", 80, [0, 300], [1400, 130], YELLOW),
        text("rewardCaption", "REWARD", 46, [-230, 160], [500, 80]),
        text("levelrewardsText", "0", 60, [250, 160], [400, 90], YELLOW, "levelrewardsText",
             [bump]),
        text("totalCaption", "TOTAL COINS", 46, [-230, 60], [500, 80]),
        text("totalcoinstext", "0", 60, [250, 60], [400, 90], YELLOW, "totalcoinstext", [bump]),
        button("twoXCoinBtn", "2X COINS", [0, -90], [560, 120], "twoXCoinsFunc",
               ident="twoXCoinBtn"),
        button("homeBtn", "HOME", [-330, -275], [280, 110], "homeBtnFUnc", font=38),
        button("restartBtn", "RESTART", [0, -275], [280, 110], "restartBtnFUnc", font=38),
        button("nextBtn", "NEXT", [330, -275], [280, 110], "nextBtnFunc", action="ok",
               font=38),
        extra], components=[focus("/Canvas/levelFinishPanel/nextBtn")])
    return [win, finish]


def fail_panels():
    fail = panel("failPanel", "failPanel", [0, 0, 0, 0.35], [
        text("title", "YOU LOST", 130, [0, 0], [1400, 200], [1, 0.35, 0.25, 1], extra=[OUTLINE])])
    failed = panel("levelfailedPanel", "levelfailedPanel", [0, 0, 0, 0.6], [
        window([1200, 640]),
        text("title", "RACE LOST", 80, [0, 200], [1400, 130], YELLOW),
        text("hint", "The yellow car got there first, or the four minutes ran out.", 40,
             [0, 60], [1100, 90]),
        button("homeBtn", "HOME", [-220, -170], [360, 120], "homeBtnFUnc"),
        button("restartBtn", "TRY AGAIN", [220, -170], [360, 120], "failureRestartBtnFunc",
               action="ok"),
    ], components=[focus("/Canvas/levelfailedPanel/restartBtn")])
    return [fail, failed]


# The keys as the player has set them (the controls page may change them).
KEYS = ("KEYS\nDrive: {drive}\nReverse: {reverse}\nSteer: {left}, {right}\nBrake: {brake}\n"
        "Respawn: {respawn}\nPause, resume: {pause}\nNext, try again: {ok}")


def pause_panel():
    return panel("pausePanel", "pausePanel", [0, 0, 0, 0.6], [
        window([1500, 820]),
        text("title", "PAUSED", 80, [0, 320], [1400, 130], YELLOW),
        text("keysText", "", 34, [330, -40], [600, 560], align="UpperLeft",
             extra=[{"type": "BindingsText", "fields": {"format": KEYS}}]),
        button("resumeBtn", "RESUME", [-330, 160], [500, 130], "resumeBtnFunc",
               action="pause", font=52),
        button("restartBtn", "RESTART", [-330, 20], [500, 110], "pauseRestartBtnFunc"),
        button("homeBtn", "HOME", [-330, -110], [500, 110], "pauseHomeBtnfunc"),
        button("freeCoinsBtn", "FREE 500 COINS", [-330, -240], [500, 110], "freeCoinsBtn",
               font=40),
    ], components=[focus("/Canvas/pausePanel/resumeBtn", "/Canvas/pausePanel/resumeBtn")])


def reward_dialog():
    return panel("rewardDialog", "rewardDialog", [0, 0, 0, 0.78], [
        window([1000, 560]),
        text("title", "Your ad starts in", 52, [0, 150], [760, 120]),
        text("counterText", "5", 120, [0, -10], [300, 160], YELLOW, "rewardCounterText",
             [{"type": "StepSound", "fields": {"source": "@beepSound",
                                               "text": "/Canvas/rewardDialog/counterText"}}]),
        text("loadFailedText", "The ad could not be loaded. Try again later.", 40, [0, -160],
             [820, 110], ident="rewardLoadFailed", active=False),
        dict(button("crossBtn", "X", [425, 205], [90, 90], "CancelDialog", target="@rewardDialog",
                    component="RewardAdWait", ident="rewardCrossBtn"), active=False),
    ], components=[{"type": "RewardAdWait", "fields": {
        "counterText": "@rewardCounterText", "loadFailedText": "@rewardLoadFailed",
        "crossButton": "@rewardCrossBtn"}},
        focus("/Canvas/rewardDialog/crossBtn", "/Canvas/rewardDialog/crossBtn")])


def loading_panel():
    bar = {"name": "loadingSlider", "id": "loadingSlider", "components": [
        rect(anchoredPosition=[0, -80], sizeDelta=[1200, 50]),
        image(color=[0.25, 0.25, 0.3, 1], sprite="sprites/ui/rounded.png", type="Sliced",
              sliceBorder=26),
        {"type": "Slider", "fields": {"interactable": False, "minValue": 0, "maxValue": 1,
                                      "wholeNumbers": False, "value": 0,
                                      "fillRect": "@loadingFill"}}],
        "children": [{"name": "fillArea", "components": [rect(**FULL)], "children": [
            {"name": "fill", "id": "loadingFill", "components": [
                rect(**FULL), image(color=[0.96, 0.7, 0.08, 1], raycastTarget=False,
                                    sprite="sprites/ui/rounded.png", type="Sliced",
                                    sliceBorder=26)]}]}]}
    return panel("loadingPanel", "loadingPanel", [0.06, 0.07, 0.09, 1], [
        text("title", "LOADING...", 80, [0, 80], [1400, 130], YELLOW), bar])


def map_canvas():
    """The race map in the top right corner: the level's roads and the route to the opponent
    inside the turning container, the opponent's icon with them, the player's arrow above."""
    container = {"name": "mapContainer", "id": "mapContainer",
                 "components": [rect(sizeDelta=[300, 300])], "children": [
                     {"name": "opponentIcon", "id": "opponentIcon", "components": [
                         rect(sizeDelta=[26, 26]),
                         image(sprite="sprites/ui/knob.png", color=[1, 0.82, 0.1, 1],
                               raycastTarget=False)]}]}
    arrow = {"name": "playerIcon", "id": "playerIcon", "components": [
        rect(sizeDelta=[34, 34]), image(sprite="sprites/ui/icon_go.png", color=[1, 0.2, 0.15, 1],
                                        raycastTarget=False)]}
    frame = {"name": "map", "components": [
        rect(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-30, -150],
             sizeDelta=[340, 340]),
        image(color=[0.03, 0.05, 0.08, 0.55], sprite="sprites/ui/rounded.png", type="Sliced",
              sliceBorder=26, raycastTarget=False)], "children": [container, arrow]}
    return {"name": "mapcanvas", "id": "mapcanvas", "active": False, "components": [
        rect(**FULL),
        {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080],
                                      "matchWidthOrHeight": 0.5, "sortOrder": 0}},
        {"type": "Minimap", "id": "minimap", "fields": {
            "mapContainer": "@mapContainer", "playerIcon": "@playerIcon"}},
        {"type": "RaceMapView", "fields": {
            "minimap": "@minimap", "opponentIcon": "@opponentIcon",
            "dotSprite": "sprites/ui/knob.png", "mapSize": 280,
            "routeColor": [0.35, 0.8, 1, 1]}}],
        "children": [frame]}


def scene(tracks):
    # Only the level the menu stored is built: a level change reloads the scene.
    levels = [{"prefab": "prefabs/racing/levels/Level%d.json" % t.index, "id": "level%d" % t.index,
               "active": False, "when": {"setting": "raceLevel", "is": t.index}} for t in tracks]
    n = [t.index for t in tracks]
    manager = {"type": "racinggamemanager", "fields": {
        "levels": ["@level%d" % i for i in n],
        "playerCars": ["@level%d/player" % i for i in n],
        "enemyCars": ["@level%d/opponent" % i for i in n],
        "animatedcams": ["@level%d/introCam" % i for i in n],
        "levelRewards": [t.reward for t in tracks],
        "cam": "@cam", "blackImg": "@blackImg", "canvas": "@canvas", "mapcanvas": "@mapcanvas",
        "mapContainer": "@mapContainer", "minimap": "@minimap",
        "checkPoint": "prefabs/racing/CheckPoint.json",
        "gamePlayMusic": "@music", "engineSound": "@engineSound", "threeSound": "@threeSound",
        "twoSound": "@twoSound", "oneSound": "@oneSound", "goSound": "@goSound",
        "rewardad": "@rewardDialog", "timerText": "@timerText",
        "levelrewardsText": "@levelrewardsText", "totalcoinstext": "@totalcoinstext",
        "moreCoinsText": "@moreCoinsText", "countPanel": "@countPanel", "winPanel": "@winPanel",
        "levelFinishPanel": "@levelFinishPanel", "failPanel": "@failPanel",
        "levelfailedPanel": "@levelfailedPanel", "pausePanel": "@pausePanel",
        "loadingPanel": "@loadingPanel", "twoXrewardPanel": "@twoXrewardPanel",
        "twoXCoinBtn": "@twoXCoinBtn", "loadingSlider": "@loadingSlider",
        "respawnBtn": "@respawnBtn", "respawnPosition": "@respawnPoint"}}
    camera = {"name": "Main Camera", "id": "cam", "tag": "MainCamera", "active": False,
              "components": [
                  {"type": "Camera", "fields": {"fieldOfView": 60, "farClipPlane": 900}},
                  {"type": "FollowCamera", "fields": {
                      "topHeight": 6, "topRadius": 8, "topOffset": [0, 1, 0],
                      "middleHeight": 2.8, "middleRadius": 8.5, "middleOffset": [0, 1.1, 0],
                      "bottomHeight": 1.2, "bottomRadius": 7, "bottomOffset": [0, 1, 0],
                      "positionDamping": 0.1, "headingDamping": 0.25}}]}
    canvas = {"name": "Canvas", "id": "canvas", "components": [
        rect(**FULL),
        {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080],
                                      "matchWidthOrHeight": 0.5, "sortOrder": 1}},
        {"type": "ClickSound", "fields": {"source": "@clickSound"}}],
        "children": [upper_panel(), controls(), count_panel()] + finish_panels() +
        fail_panels() + [pause_panel(), reward_dialog(), loading_panel()]}
    return {"objects": [
        sound("Click", "clickSound", "sounds/click.wav", volume=0.7),
        sound("Beep", "beepSound", "sounds/beep.wav", volume=0.7),
        sound("ThreeSound", "threeSound", "sounds/beep.wav", volume=0.8),
        sound("TwoSound", "twoSound", "sounds/beep.wav", volume=0.8),
        sound("OneSound", "oneSound", "sounds/beep.wav", volume=0.8),
        sound("GoSound", "goSound", "sounds/go.wav", volume=0.9),
        sound("EngineSound", "engineSound", "sounds/engine.wav", loop=True,
              startClip="sounds/engine_start.wav"),
        {"name": "Music", "id": "music", "components": [{"type": "AudioSource", "fields": {
            "clip": "sounds/music.wav", "loop": True, "playOnAwake": True,
            "music": True}}]},
        camera,
        {"name": "RespawnPoint", "id": "respawnPoint"},
        {"name": "Levels", "children": levels},
        {"name": "RaceManager", "id": "gm", "components": [manager]},
        map_canvas(),
        canvas,
    ]}
