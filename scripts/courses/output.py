"""Writing the generated files: JSON with short lists and small objects kept on one line, and a
first comment line that says where the file comes from."""
import json
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parent.parent.parent / "assets"
WIDTH = 110


def r(x):
    """A number as it is written: four decimals are plenty for metres and degrees."""
    return round(x, 4)


def write(path, data, comment=None):
    path = ASSETS / path
    path.parent.mkdir(parents=True, exist_ok=True)
    head = "".join(f"// {line}\n" for line in comment.splitlines()) if comment else ""
    path.write_text(head + dumps(data) + "\n")


def dumps(value, indent=0):
    flat = json.dumps(value)
    if len(flat) + indent <= WIDTH or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list) and not any(isinstance(v, (dict, list)) for v in value):
        lines, line = [], ""
        for v in value:
            item = json.dumps(v)
            if line and len(pad) + len(line) + len(item) + 2 > WIDTH:
                lines.append(line.rstrip())
                line = ""
            line += item + ", "
        lines.append(line.rstrip(", "))
        return "[\n" + ",\n".join(pad + l.rstrip(",") for l in lines) + "\n" + " " * indent + "]"
    if isinstance(value, list):
        items = ",\n".join(pad + dumps(v, indent + 2) for v in value)
        return "[\n" + items + "\n" + " " * indent + "]"
    items = ",\n".join(pad + json.dumps(k) + ": " + dumps(v, indent + 2) for k, v in value.items())
    return "{\n" + items + "\n" + " " * indent + "}"
