"""The puzzle scene (scene 4): the camera and the board, the eight levels and their finished
pictures, the "out" strips around the screen, the HUD and the panels. make_puzzle.py writes it.

UI sizes are in the canvas's 1920 x 1080 reference units."""

YELLOW = [1, 0.78, 0.1, 1]
WHITE = [1, 1, 1, 1]
DARK = [0.1, 0.1, 0.1, 1]
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
# A modal window's backdrop: dark enough that nothing behind it competes with it.
MODAL_DIM = [0, 0, 0, 0.78]
# Letters rimmed in black, readable over the pictures.
OUTLINE = {"type": "Outline", "fields": {"effectColor": [0, 0, 0, 0.6], "effectDistance": [3, -3]}}

# Per level: seconds to solve it and the coins it pays; the later levels have more pieces,
# less time for each and pay more.
LEVEL_TIMES = [240, 250, 260, 270, 280, 290, 300, 300]
LEVEL_REWARDS = [100, 150, 200, 250, 300, 350, 400, 500]


def rect(**fields):
    return {"type": "RectTransform", "fields": fields}


def text(name, value, size, at, box, color=WHITE, ident=None, extra=(), anchors=None,
         alignment="MiddleCenter"):
    placing = dict(anchoredPosition=at, sizeDelta=box)
    if anchors:
        placing = dict(anchorMin=anchors, anchorMax=anchors, **placing)
    obj = {"name": name,
           "components": [rect(**placing),
                          {"type": "Text", "fields": {"text": value, "fontSize": size,
                                                      "alignment": alignment,
                                                      "color": color}}] + list(extra)}
    if ident:
        obj["id"] = ident
    return obj


def button(name, label, at, box, target, component, method, argument=None, action=None,
           ident=None, anchors=None, font=44):
    call = {"target": target, "component": component, "method": method}
    if argument is not None:
        call["argument"] = argument
    placing = dict(anchoredPosition=at, sizeDelta=box)
    if anchors:
        placing = dict(anchorMin=anchors, anchorMax=anchors, **placing)
    components = [rect(**placing), frame("button", 36),
                  {"type": "Button"}, {"type": "PersistentCall", "fields": call}]
    if action:
        components.append({"type": "KeyBinding", "fields": {"action": action}})
    obj = {"name": name, "components": components, "children": [
        {"name": "label", "components": [
            rect(**FULL),
            {"type": "Text", "fields": {"text": label, "fontSize": font,
                                        "alignment": "MiddleCenter", "color": DARK}}]}]}
    if ident:
        obj["id"] = ident
    return obj


def focus(first, cancel=None):
    """The panel is worked with the arrows and Enter: `first` has the focus when it opens,
    Escape presses `cancel` (paths below the panel)."""
    fields = {"first": first}
    if cancel:
        fields["cancel"] = cancel
    return {"type": "FocusScope", "fields": fields}


def panel(name, ident, backdrop, children, components=()):
    """A full-screen panel, hidden at start; its backdrop takes every press under it."""
    return {"name": name, "id": ident, "active": False,
            "components": [rect(**FULL), {"type": "Image", "fields": {"color": backdrop}}] +
            list(components),
            "children": children}


def frame(sprite, border):
    """A framed image: its sprite's border stays crisp however large the frame (nine-slice)."""
    return {"type": "Image", "fields": {"sprite": "sprites/ui/%s.png" % sprite, "type": "Sliced",
                                        "sliceBorder": border}}


def window(box, at=(0, 0), anchors=None):
    placing = dict(anchoredPosition=list(at), sizeDelta=box)
    if anchors:
        placing = dict(anchorMin=anchors, anchorMax=anchors, **placing)
    return {"name": "window", "components": [rect(**placing), frame("panel", 44)]}


def pop_in():
    return {"type": "TweenAnimation", "fields": {
        "tweenType": "scale", "endValue": [1.35, 1.35, 1], "duration": 0.45, "ease": "outBack",
        "from": True, "autoPlay": False}}


def hud():
    return {"name": "hud", "components": [rect(**FULL)], "children": [
        {"name": "timer", "components": [
            rect(anchorMin=[0, 1], anchorMax=[0, 1], anchoredPosition=[200, -70],
                 sizeDelta=[320, 100]),
            frame("panel", 30)],
         "children": [text("timerText", "00:00", 60, [0, 0], [300, 90], YELLOW,
                           ident="timerText")]},
        button("pauseBtn", "II", [-90, -70], [120, 110], "@manager", "puzzleUImanager",
               "pauseBtnFunc", action="pause", anchors=[1, 1], font=56),
    ]}


def congrats_panel():
    # A strip along the bottom edge, under the finished picture and the finish panel's window.
    bottom = [0.5, 0]
    return {"name": "congratsPanel", "id": "congratsPanel", "active": False,
            "components": [rect(**FULL)],
            "children": [
                {"name": "blackImg", "id": "blackImg", "components": [
                    rect(anchorMin=bottom, anchorMax=bottom, anchoredPosition=[0, 90],
                         sizeDelta=[1000, 140]),
                    {"type": "Image", "fields": {"color": [0, 0, 0, 0.6],
                                                 "sprite": "sprites/ui/rounded.png",
                                                 "type": "Sliced", "sliceBorder": 30}}]},
                text("title", "WELL DONE!", 100, [0, 90], [980, 130], YELLOW, anchors=bottom,
                     extra=[OUTLINE])]}


def finish_panel():
    # The window stands at the right edge, so the finished picture on the left stays in view;
    # the doubled coins take the place of the button that asked for them.
    right = [1, 0.5]
    x = -460
    double = button("twoXCoinBtn", "2X COINS", [x, -60], [560, 120], "@manager",
                    "puzzleUImanager", "twoXCoinsFunc", ident="twoXCoinBtn", anchors=right)
    extra = {"name": "twoXrewardPanel", "id": "twoXrewardPanel", "active": False,
             "components": [rect(anchorMin=right, anchorMax=right, anchoredPosition=[x, -60],
                                 sizeDelta=[720, 150]),
                            {"type": "Image", "fields": {"sprite": "sprites/ui/panel.png",
                                                         "type": "Sliced", "sliceBorder": 44,
                                                         "color": [1, 0.85, 0.5, 1]}}],
             "children": [
                 text("caption", "EXTRA COINS", 48, [-130, 0], [420, 100], YELLOW),
                 text("moreCoinsText", "0", 76, [210, 0], [260, 120], ident="moreCoinsText")]}
    return panel("finishPanel", "finishPanel", [0, 0, 0, 0.25], [
        window([840, 800], (x, 0), anchors=right),
        text("title", "PUZZLE COMPLETE", 64, [x, 320], [780, 110], YELLOW, anchors=right),
        text("rewardCaption", "REWARD", 44, [x - 190, 190], [360, 80], anchors=right),
        text("levelrewardsText", "0", 60, [x + 190, 190], [320, 90], YELLOW,
             ident="levelrewardsText", extra=[pop_in()], anchors=right),
        text("totalCaption", "TOTAL COINS", 44, [x - 190, 80], [360, 80], anchors=right),
        text("totalcoinstext", "0", 60, [x + 190, 80], [320, 90], YELLOW,
             ident="totalcoinstext", extra=[pop_in()], anchors=right),
        double,
        button("homeBtn", "HOME", [x - 250, -260], [230, 110], "@finishpanel", "finishpanel",
               "homeBtn", font=36, anchors=right),
        button("restartBtn", "RESTART", [x, -260], [230, 110], "@finishpanel", "finishpanel",
               "restartBtn", font=36, anchors=right),
        button("nextBtn", "NEXT", [x + 250, -260], [230, 110], "@finishpanel", "finishpanel",
               "nextBtn", action="ok", font=36, anchors=right),
        extra,
    ], components=[{"type": "finishpanel", "id": "finishpanel"},
                   focus("/Canvas/finishPanel/nextBtn")])


def lose_panel():
    return panel("losePanel", "losePanel", [0.45, 0, 0, 0.6], [
        text("title", "TIME IS UP", 130, [0, 0], [1400, 200], extra=[OUTLINE])])


def fail_panel():
    return panel("failPanel", "failPanel", [0, 0, 0, 0.6], [
        window([1100, 700]),
        text("title", "LEVEL FAILED", 80, [0, 220], [1400, 130], YELLOW),
        text("hint", "The time ran out before the picture was done.", 46, [0, 70], [1000, 90]),
        button("homeBtn", "HOME", [-220, -180], [320, 120], "@failpanel", "failpanel", "homeBtn"),
        button("restartBtn", "RESTART", [220, -180], [320, 120], "@failpanel", "failpanel",
               "restartBtn", action="ok"),
    ], components=[{"type": "failpanel", "id": "failpanel"},
                   focus("/Canvas/failPanel/restartBtn")])


def pause_panel():
    # The buttons on the left, the keys on the right, all inside the window.
    return panel("pausePanel", "pausePanel", MODAL_DIM, [
        window([1500, 820]),
        text("title", "PAUSED", 80, [0, 320], [1400, 130], YELLOW),
        button("resumeBtn", "RESUME", [-330, 160], [500, 130], "@pausepanel", "pausepanel",
               "resumeBtnFunc", action="pause", font=52),
        button("restartBtn", "RESTART", [-330, 20], [500, 110], "@pausepanel", "pausepanel",
               "restartBtnFunc"),
        button("homeBtn", "HOME", [-330, -110], [500, 110], "@pausepanel", "pausepanel",
               "homeBtnfunc"),
        button("freeCoinsBtn", "FREE 500 COINS", [-330, -240], [500, 110], "@manager",
               "puzzleUImanager", "freeCoinsBtn", font=40),
        # The keys as the player has set them (the controls page may change them).
        text("keysText", "", 34, [330, -40], [600, 560], alignment="UpperLeft",
             extra=[{"type": "BindingsText",
                     "fields": {"format": "KEYS\nPause, resume: {pause}\nNext, restart: {ok}"}}]),
    ], components=[{"type": "pausepanel", "id": "pausepanel"},
                   focus("/Canvas/pausePanel/resumeBtn", "/Canvas/pausePanel/resumeBtn")])


def reward_dialog():
    return {"name": "rewardDialog", "id": "rewardDialog", "active": False, "components": [
        rect(**FULL), {"type": "Image", "fields": {"color": MODAL_DIM}},
        {"type": "RewardAdWait", "fields": {"counterText": "@rewardCounterText",
                                            "loadFailedText": "@rewardLoadFailed",
                                            "crossButton": "@rewardCrossBtn"}},
        focus("/Canvas/rewardDialog/crossBtn", "/Canvas/rewardDialog/crossBtn")],
            "children": [
                window([1000, 560]),
                text("title", "Your ad starts in", 52, [0, 150], [760, 120]),
                text("counterText", "5", 120, [0, -10], [300, 160], YELLOW,
                     ident="rewardCounterText",
                     extra=[{"type": "StepSound", "fields": {"source": "@beepSound",
                                                             "text": "@rewardCounterText"}}]),
                dict(text("loadFailedText", "The ad could not be loaded. Try again later.", 40,
                          [0, -160], [820, 110], ident="rewardLoadFailed"), active=False),
                dict(button("crossBtn", "X", [425, 205], [90, 90], "@rewardDialog",
                            "RewardAdWait", "CancelDialog", ident="rewardCrossBtn"),
                     active=False),
            ]}


def loading_panel():
    return panel("loadingPanel", "loadingPanel", [0.06, 0.07, 0.09, 1], [
        text("title", "LOADING...", 80, [0, 80], [1400, 130], YELLOW),
        {"name": "loadingBar", "id": "loadingBar", "components": [
            rect(anchoredPosition=[0, -80], sizeDelta=[1200, 50]),
            {"type": "Image", "fields": {"color": [0.25, 0.25, 0.3, 1],
                                         "sprite": "sprites/ui/rounded.png", "type": "Sliced",
                                         "sliceBorder": 26}},
            {"type": "Slider", "fields": {"interactable": False, "minValue": 0, "maxValue": 1,
                                          "wholeNumbers": False, "value": 0,
                                          "fillRect": "@loadingBarFill"}}],
         "children": [{"name": "fillArea", "components": [rect(**FULL)], "children": [
             {"name": "fill", "id": "loadingBarFill", "components": [
                 rect(**FULL),
                 {"type": "Image", "fields": {"color": [0.96, 0.7, 0.08, 1],
                                              "raycastTarget": False,
                                              "sprite": "sprites/ui/rounded.png",
                                              "type": "Sliced", "sliceBorder": 26}}]}]}]}])


def canvas():
    return {"name": "Canvas", "id": "canvas", "components": [
        rect(**FULL),
        {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080],
                                      "matchWidthOrHeight": 0.5}},
        # Every button clicks.
        {"type": "ClickSound", "fields": {"source": "@clickSound"}}],
            "children": [hud(), congrats_panel(), finish_panel(), lose_panel(), fail_panel(),
                         pause_panel(), reward_dialog(), loading_panel()]}


def out_strips():
    """Beyond each edge of the screen: a piece dragged against one goes back."""
    strips = [("right", [11.2, 0], [3.2, 16]), ("left", [-11.2, 0], [3.2, 16]),
              ("top", [0, 7.0], [26, 3.2]), ("bottom", [0, -7.0], [26, 3.2])]
    return {"name": "Outside", "children": [
        {"name": name, "tag": "out", "transform": {"position": at + [0]},
         "components": [{"type": "BoxCollider2D", "fields": {"size": size}}]}
        for name, at, size in strips]}


def finished_picture(level, picture, centre, size):
    w, h = size
    return {"name": str(level), "id": "finished%d" % level, "active": False,
            "transform": {"position": [centre[0], centre[1], 0]},
            "components": [{"type": "SpriteRenderer", "fields": {
                "color": "#1b222c", "size": [w + 0.3, h + 0.3], "sortingOrder": -200}}],
            "children": [{"name": "picture", "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": picture, "size": [w, h],
                                                      "sortingOrder": -199}}]}]}


def scene(level_count, picture_path, centre, size, piece_layer):
    levels = [{"prefab": "prefabs/puzzle/Level%d.json" % k, "id": "level%d" % k, "active": False}
              for k in range(level_count)]
    manager = {"type": "puzzleUImanager", "id": "manager", "fields": {
        "blackImg": "@blackImg", "canvas": "@canvas", "levelNum": 0, "timeReward": 0,
        "time": LEVEL_TIMES[0], "rewardad": "@rewardDialog", "gamePlayMusic": "@music",
        "puzzleOkSound": "@okSound", "congratsPanel": "@congratsPanel",
        "finishPanel": "@finishPanel", "losePanel": "@losePanel", "failPanel": "@failPanel",
        "pausePanel": "@pausePanel", "loadingPanel": "@loadingPanel",
        "twoXrewardPanel": "@twoXrewardPanel", "loadingBar": "@loadingBar",
        "twoXCoinBtn": "@twoXCoinBtn", "timerText": "@timerText",
        "levelrewardsText": "@levelrewardsText", "moreCoinsText": "@moreCoinsText",
        "totalcoinstext": "@totalcoinstext",
        "levels": ["@level%d" % k for k in range(level_count)],
        "levelSprites": ["@finished%d" % k for k in range(level_count)],
        "levelRewards": LEVEL_REWARDS, "isTime": True, "levelTimes": LEVEL_TIMES}}
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "fields": {
             "clearFlags": "solidColor", "backgroundColor": "#34495e", "orthographic": True,
             "orthographicSize": 5.4, "nearClipPlane": 0.3, "farClipPlane": 50}},
             {"type": "BoardFit", "fields": {"halfWidth": 9.6, "halfHeight": 5.4}}]},
        # The pieces only touch the "out" strips, not each other.
        {"name": "Physics2D", "components": [
            {"type": "Physics2DSettings", "fields": {"layersIgnoringThemselves": [piece_layer]}}]},
        {"name": "Music", "id": "music", "components": [
            {"type": "AudioSource", "fields": {"clip": "sounds/music.wav", "loop": True,
                                               "playOnAwake": True}}]},
        {"name": "Click", "id": "clickSound", "components": [
            {"type": "AudioSource", "fields": {"clip": "sounds/click.wav", "playOnAwake": False,
                                               "volume": 0.7}}]},
        {"name": "Beep", "id": "beepSound", "components": [
            {"type": "AudioSource", "fields": {"clip": "sounds/beep.wav", "playOnAwake": False,
                                               "volume": 0.7}}]},
        {"name": "PuzzleOkSound", "id": "okSound", "components": [
            {"type": "AudioSource", "fields": {"clip": "sounds/snap.wav",
                                               "playOnAwake": False}}]},
        {"name": "Puzzle", "components": [
            manager,
            {"type": "PuzzleDrag", "fields": {"orderInLayer": 100, "HintObj": "@hint"}}]},
        # The hint marker waits out of view; its pulse runs while it shows a place.
        {"name": "HintObj", "id": "hint", "transform": {"position": [0, 15, 0]},
         "components": [
             {"type": "SpriteRenderer", "fields": {"sprite": "sprites/puzzle/hint.png",
                                                   "color": [1, 0.85, 0.2, 1],
                                                   "size": [1.5, 1.5], "sortingOrder": 10000}},
             {"type": "TweenAnimation", "fields": {
                 "tweenType": "scale", "endValue": [1.3, 1.3, 1], "duration": 0.4,
                 "ease": "inOutSine", "loops": -1, "loopType": "yoyo", "autoPlay": False}}]},
        {"name": "Levels", "children": levels},
        {"name": "FinishedPictures", "children": [
            finished_picture(k, picture_path(k), centre, size) for k in range(level_count)]},
        out_strips(),
        canvas(),
    ]}
