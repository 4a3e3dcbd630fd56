"""Writing the generated files: JSON laid out one object a line where it reads well."""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
GENERATED = "Written by tools/racing/make_racing.py; edit that, not this."


def _number(v):
    if isinstance(v, float):
        r = round(v, 4)
        return int(r) if r == int(r) and abs(r) < 1e9 else r
    return v


def clean(value):
    """Floats rounded to 0.1 mm (and whole ones written as integers), recursively."""
    if isinstance(value, dict):
        return {k: clean(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [clean(v) for v in value]
    return _number(value)


def dump(value, indent=0):
    pad = "  " * indent
    if isinstance(value, dict):
        inner = [pad + "  " + json.dumps(k) + ": " + dump(v, indent + 1).lstrip()
                 for k, v in value.items()]
        flat = "{" + ", ".join(json.dumps(k) + ": " + dump(v, indent + 1).lstrip()
                               for k, v in value.items()) + "}"
        if len(flat) + len(pad) <= 100 and "\n" not in flat:
            return pad + flat
        return pad + "{\n" + ",\n".join(inner) + "\n" + pad + "}"
    if isinstance(value, list):
        flat = json.dumps(value, separators=(", ", ": "))
        simple = all(not isinstance(v, (dict, list)) for v in value) or all(
            isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v)
            for v in value)
        if simple and len(flat) + len(pad) <= 100:
            return pad + flat
        if simple:
            # Long runs of numbers or small vectors, several to a line.
            lines, line = [], []
            for v in value:
                piece = json.dumps(v, separators=(", ", ": "))
                if line and len(pad) + 2 + len(", ".join(line + [piece])) > 100:
                    lines.append(", ".join(line))
                    line = []
                line.append(piece)
            lines.append(", ".join(line))
            return pad + "[\n" + ",\n".join(pad + "  " + l for l in lines) + "\n" + pad + "]"
        return pad + "[\n" + ",\n".join(dump(v, indent + 1) for v in value) + "\n" + pad + "]"
    return pad + json.dumps(value)


def write_json(relative, value, comment):
    text = "// " + comment + " " + GENERATED + "\n" + dump(clean(value)) + "\n"
    write(relative, text.encode("utf-8"))


def write(relative, data):
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    print("wrote assets/" + relative)
