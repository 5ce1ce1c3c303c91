#!/usr/bin/env python3
"""Prints where to click a UI object of a scene file in a window, from the scene's own layout.

  ui_point.py SCENE.json PATH [WIDTH HEIGHT [FX FY]]

PATH is the object's path of names from a root ("Canvas/Play", "PauseMenu/Panel/Resume");
objects placed from a template ({"template": "meta/pause_menu"}) are read from
assets/templates beside the scenes folder. The rectangles follow the UI layout's rules
(anchors, pivot, anchored position and size delta, in pixels from the bottom left; a Canvas
covers the screen). Prints "X Y" in window pixels from the top left, at the fractions FX, FY
of the rectangle (default its centre), for a WIDTH x HEIGHT window (default 1280 x 720).
"""
import json
import sys
from pathlib import Path


def expand(obj, templates):
    if "template" not in obj:
        return obj
    base = json.loads((templates / (obj["template"] + ".json")).read_text())
    if "name" in obj:
        base["name"] = obj["name"]
    return base


def rect_in(parent, components):
    if any(c["type"] == "Canvas" for c in components):
        return parent
    ui = next((c for c in components if c["type"] == "UiRect"), None)
    if ui is None:
        return parent
    px, py, pw, ph = parent
    amin, amax = ui.get("anchorMin", [0.5, 0.5]), ui.get("anchorMax", [0.5, 0.5])
    pivot, pos = ui.get("pivot", [0.5, 0.5]), ui.get("anchoredPosition", [0, 0])
    size = ui.get("sizeDelta", [100, 100])
    low = [px + amin[0] * pw, py + amin[1] * ph]
    high = [px + amax[0] * pw, py + amax[1] * ph]
    w, h = high[0] - low[0] + size[0], high[1] - low[1] + size[1]
    at = [low[0] + (high[0] - low[0]) * pivot[0] + pos[0], low[1] + (high[1] - low[1]) * pivot[1] + pos[1]]
    return (at[0] - pivot[0] * w, at[1] - pivot[1] * h, w, h)


def find(objects, names, parent, templates):
    for obj in objects:
        obj = expand(obj, templates)
        if obj.get("name") != names[0]:
            continue
        rect = rect_in(parent, obj.get("components", []))
        if len(names) == 1:
            return rect
        found = find(obj.get("children", []), names[1:], rect, templates)
        if found:
            return found
    return None


def main():
    scene, path = Path(sys.argv[1]), sys.argv[2]
    width, height = (float(sys.argv[3]), float(sys.argv[4])) if len(sys.argv) > 4 else (1280.0, 720.0)
    fx, fy = (float(sys.argv[5]), float(sys.argv[6])) if len(sys.argv) > 6 else (0.5, 0.5)
    templates = scene.parent.parent / "templates"
    rect = find(json.loads(scene.read_text())["objects"], path.split("/"), (0, 0, width, height), templates)
    if rect is None:
        sys.exit(f"{scene}: no UI object {path}")
    x, y, w, h = rect
    print(round(x + fx * w), round(height - (y + fy * h)))


if __name__ == "__main__":
    main()
