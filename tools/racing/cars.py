"""The racing cars as prefabs around the model library's cars (models/cars/): the player's
two race cars (racecontroller), the opponent (aicontroller) and the traffic car
(traficcontroler). Each is a physics body with a box collider on its root (the tag and layer
the race's volumes read are the root's), four wheels at its model's wheels (front pair first),
the model's wheel nodes following them, and its brake-light glow, shown only while braking.
make_racing.py writes them.

Units: metres, kilograms, seconds; +Z is the car's forward."""

SUSPENSION = 0.25  # travel below a wheel's top; the top stands this much above its centre less
SAG = 0.055        # what the car's weight presses the springs down by


class Car:
    """A model's measures: its file, its wheels' half track, half wheelbase and radius, and
    the body's length, width and height (for its collider)."""

    def __init__(self, model, half_track, half_base, radius, length, width, height):
        self.model, self.half_track, self.half_base, self.radius = model, half_track, half_base, radius
        self.length, self.width, self.height = length, width, height

    def wheels(self):
        t, b = self.half_track, self.half_base
        return [("FL", -t, b), ("FR", t, b), ("RL", -t, -b), ("RR", t, -b)]


RACE_CAR = Car("RaceCar", 0.8, 1.35, 0.33, 4.4, 1.85, 1.18)
RACE_CAR_2 = Car("RaceCar2", 0.78, 1.3, 0.34, 4.1, 1.8, 1.45)
OPPONENT = Car("OpponentCar", 0.82, 1.425, 0.35, 4.6, 1.9, 1.24)
TRAFFIC = Car("TrafficCar", 0.75, 1.25, 0.31, 3.9, 1.7, 1.5)

# glTF nodes of each model's brake-light glow (the validator checks declared nodes' places).
BRAKE_LIGHT = {"RaceCar": [0, 0.62, -2.205], "RaceCar2": [0, 0.8, -2.055],
               "OpponentCar": [0, 0.68, -2.305], "TrafficCar": [0, 0.84, -1.955]}


def _wheel(car, name, x, z, spring, damper):
    top = car.radius + SUSPENSION - SAG
    return {"name": name, "id": "wc" + name, "transform": {"position": [x, top, z]},
            "components": [{"type": "WheelCollider", "fields": {
                "radius": car.radius, "suspensionDistance": SUSPENSION, "spring": spring,
                "damper": damper, "mass": 20}}]}


def _model(car, lit):
    """The model, its wheel nodes named so the drive can move them, and its brake-light glow."""
    wheels = [{"name": name + "Model", "id": "wm" + name,
               "transform": {"position": [x, car.radius, z]}} for name, x, z in car.wheels()]
    light = {"name": "BrakeLight", "id": "brakeLight", "active": lit,
             "transform": {"position": BRAKE_LIGHT[car.model]}}
    return {"name": "Model", "components": [{"type": "ModelRenderer", "fields": {
        "model": "models/cars/%s.glb" % car.model}}],
        "children": [{"name": "WheelModels", "children": wheels}, light]}


def _car(car, name, tag, layer, mass, spring, damper, controller):
    clearance = 0.28
    return {"name": name, "id": "car", "tag": tag, "layer": layer,
            "components": [
                {"type": "Rigidbody", "fields": {"mass": mass, "angularDrag": 0.5,
                                                 "centerOfMass": [0, 0.35, 0],
                                                 "automaticCenterOfMass": False}},
                {"type": "BoxCollider", "fields": {
                    "size": [car.width, car.height - clearance - 0.1, car.length],
                    "center": [0, (car.height - 0.1 + clearance) / 2, 0]}},
                controller],
            "children": [
                {"name": "Wheels", "children": [_wheel(car, n, x, z, spring, damper)
                                                for n, x, z in car.wheels()]},
                _model(car, False),
            ]}


def _lists():
    names = ("FL", "FR", "RL", "RR")
    return (["@wc" + n for n in names], ["@wm" + n for n in names])


def race_car(model=RACE_CAR, name="RaceCar"):
    """A player's car: 1200 kg, about 5 m/s² of pull up to its 36 m/s cap."""
    wheels, meshes = _lists()
    controller = {"type": "racecontroller", "fields": {
        "wheelsCoillider": wheels, "wheelMeshes": meshes, "speed": 120, "maxSteer": 16,
        "brakeForce": 2500, "maxSpeed": 36, "downForce": 40, "rb": "@car",
        "COM": [0, 0.35, 0], "brakeLight": "@brakeLight"}}
    return _car(model, name, "Player", 6, 1200, 52000, 4200, controller)


def opponent_car():
    """The computer's car: switched off and frozen until the start signal; its route (`path`)
    and speed cap are set where the level places it."""
    wheels, meshes = _lists()
    controller = {"type": "aicontroller", "enabled": False, "fields": {
        "torque": 110, "maxSteeringAngle": 40, "turnSpeed": 6, "maxSpeed": 62, "rb": "@car",
        "_centerOfMass": [0, 0.35, 0], "wheelColliders": wheels, "wheelMeshes": meshes}}
    car = _car(OPPONENT, "OpponentCar", "AICar", 7, 1200, 52000, 4200, controller)
    car["components"][0]["fields"]["isKinematic"] = True
    return car


def traffic_car():
    """A traffic car: 1500 kg pushed by a constant torque; its drag holds it near 10 m/s. On
    the player's layer, so the opponent passes through it."""
    wheels, meshes = _lists()
    controller = {"type": "traficcontroler", "fields": {
        "wheelsCoillider": wheels, "wheelMeshes": meshes, "rb": "@car", "COM": [0, 0.35, 0]}}
    car = _car(TRAFFIC, "TrafficCar", "Untagged", 6, 1500, 62000, 5000, controller)
    car["components"][0]["fields"]["drag"] = 2.0
    return car
