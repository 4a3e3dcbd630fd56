"""The racing cars as prefabs: the player's car (racecontroller), the opponent (aicontroller)
and the traffic car (traficcontroler). Each is a physics body with a box collider on its root
(the tag and layer the race's volumes read are on the root), four wheels (front pair first),
the wheel models that follow them and a body. make_racing.py writes them.

Units: metres, kilograms, seconds; +Z is the car's forward."""

# Where the wheels' suspension tops sit (x to the side, y up, z forward), front then rear.
WHEELBASE_FRONT = 1.32
WHEELBASE_REAR = -1.28
TRACK_HALF = 0.82
WHEEL_TOP = 0.56
WHEEL_RADIUS = 0.34


def _wheel(name, x, z, spring, damper):
    return {"name": name, "id": "wc" + name, "transform": {"position": [x, WHEEL_TOP, z]},
            "components": [{"type": "WheelCollider", "fields": {
                "radius": WHEEL_RADIUS, "suspensionDistance": 0.25, "spring": spring,
                "damper": damper, "mass": 20}}]}


def _wheel_model(name, x, z, rim):
    return {"name": name + "Model", "id": "wm" + name,
            "transform": {"position": [x, WHEEL_TOP - 0.2, z]},
            "children": [
                {"name": "Tyre", "transform": {"rotation": [0, 0, 90]},
                 "components": [{"type": "MeshRenderer", "fields": {
                     "primitive": "Cylinder", "size": [0.68, 0.26, 0.68],
                     "color": [0.07, 0.07, 0.08]}}]},
                {"name": "Rim", "transform": {"rotation": [0, 0, 90]},
                 "components": [{"type": "MeshRenderer", "fields": {
                     "primitive": "Cylinder", "size": [0.42, 0.28, 0.42], "color": rim}}]}]}


WHEELS = [("FL", -TRACK_HALF, WHEELBASE_FRONT), ("FR", TRACK_HALF, WHEELBASE_FRONT),
          ("RL", -TRACK_HALF, WHEELBASE_REAR), ("RR", TRACK_HALF, WHEELBASE_REAR)]


def _box(name, size, at, color, emission=False):
    fields = {"primitive": "Box", "size": size, "offset": at, "color": color}
    return {"name": name, "components": [{"type": "MeshRenderer", "fields": fields}]}


def _body(paint, cabin):
    """A low coupé: the lower body, the cabin with its glass, lamps front and back."""
    return {"name": "Body", "children": [
        _box("Lower", [1.86, 0.5, 4.3], [0, 0.62, 0], paint),
        _box("Bonnet", [1.8, 0.14, 1.5], [0, 0.93, 1.25], paint),
        _box("Cabin", [1.58, 0.5, 2.0], [0, 1.11, -0.25], cabin),
        _box("Spoiler", [1.7, 0.08, 0.35], [0, 1.12, -2.0], cabin),
        _box("HeadLamps", [1.5, 0.12, 0.05], [0, 0.72, 2.16], [0.95, 0.95, 0.85]),
        _box("TailLamps", [1.5, 0.12, 0.05], [0, 0.76, -2.16], [0.45, 0.04, 0.03]),
    ]}


def _car(name, tag, layer, paint, cabin, rim, mass, spring, damper, controller, extra=()):
    return {"name": name, "id": "car", "tag": tag, "layer": layer,
            "components": [
                {"type": "Rigidbody", "fields": {"mass": mass, "angularDrag": 0.5,
                                                 "centerOfMass": [0, 0.35, 0],
                                                 "automaticCenterOfMass": False}},
                {"type": "BoxCollider", "fields": {"size": [1.86, 0.62, 4.3],
                                                   "center": [0, 0.72, 0]}},
                controller] + list(extra),
            "children": [
                {"name": "Wheels", "children": [_wheel(n, x, z, spring, damper)
                                                for n, x, z in WHEELS]},
                {"name": "WheelModels", "children": [_wheel_model(n, x, z, rim)
                                                     for n, x, z in WHEELS]},
                _body(paint, cabin),
            ]}


def _lists():
    return (["@wc" + n for n, _, _ in WHEELS], ["@wm" + n for n, _, _ in WHEELS])


def race_car(paint=(0.78, 0.08, 0.06), cabin=(0.08, 0.09, 0.11)):
    """The player's car: 1200 kg, about 5 m/s² of pull up to its 36 m/s cap."""
    wheels, meshes = _lists()
    controller = {"type": "racecontroller", "fields": {
        "wheelsCoillider": wheels, "wheelMeshes": meshes, "speed": 120, "maxSteer": 16,
        "brakeForce": 2500, "maxSpeed": 36, "downForce": 40, "rb": "@car",
        "COM": [0, 0.35, 0], "brakeLight": "@brakeLight"}}
    car = _car("RaceCar", "Player", 6, list(paint), list(cabin), [0.75, 0.76, 0.78], 1200,
               52000, 4200, controller)
    light = _box("BrakeLight", [1.56, 0.16, 0.06], [0, 0.76, -2.19], [1.0, 0.12, 0.06])
    light["id"] = "brakeLight"
    light["active"] = False
    car["children"].append(light)
    return car


def opponent_car(paint=(0.08, 0.24, 0.7), cabin=(0.9, 0.9, 0.88)):
    """The computer's car: switched off and frozen until the start signal; its route (`path`)
    is set where the level places it."""
    wheels, meshes = _lists()
    controller = {"type": "aicontroller", "enabled": False, "fields": {
        "torque": 110, "maxSteeringAngle": 40, "turnSpeed": 6, "maxSpeed": 62, "rb": "@car",
        "_centerOfMass": [0, 0.35, 0], "wheelColliders": wheels, "wheelMeshes": meshes}}
    car = _car("OpponentCar", "AICar", 7, list(paint), list(cabin), [0.2, 0.2, 0.22], 1200,
               52000, 4200, controller)
    car["components"][0]["fields"]["isKinematic"] = True
    return car


def traffic_car(paint=(0.86, 0.74, 0.2), cabin=(0.2, 0.22, 0.25)):
    """A traffic car: 1500 kg pushed by a constant torque; its drag holds it near 10 m/s. On
    the player's layer, so the opponent's passes through it."""
    wheels, meshes = _lists()
    controller = {"type": "traficcontroler", "fields": {
        "wheelsCoillider": wheels, "wheelMeshes": meshes, "rb": "@car", "COM": [0, 0.35, 0]}}
    car = _car("TrafficCar", "Untagged", 6, list(paint), list(cabin), [0.5, 0.5, 0.52], 1500,
               62000, 5000, controller)
    car["components"][0]["fields"]["drag"] = 2.0
    return car
