#!/usr/bin/python3
"""Renders the building icons, the markers and the warning sign into resources/images/.

Usage: make_icons.py ICONS_JSON [OUTPUT_DIR [APP_ICON_DIR]]

ICONS_JSON is icons.json of the npm package @iconify-json/game-icons (game-icons.net, CC BY 3.0): every glyph's
SVG body on a 512 by 512 view box. Each glyph is rasterised by rsvg-convert as a black mask, and everything else
(medallion, emboss, shadow) is painted here with numpy, so the output depends only on the inputs and the Debian
packages named in regenerate.sh.

Every picture is built at SUPERSAMPLE times its size and reduced with a box filter, which keeps thin rims clean.
"""

import json
import math
import os
import subprocess
import sys

import numpy as np
from PIL import Image, ImageFilter

SUPERSAMPLE = 4
HERE = os.path.dirname(os.path.abspath(__file__))

# Palette: parchment and iron-gall ink.
INK = (58, 36, 18)
RIM_DARK = (92, 58, 28)
RIM_LIGHT = (176, 128, 66)
FACE_CENTRE = (250, 238, 208)
FACE_EDGE = (212, 180, 128)
HIGHLIGHT = (255, 248, 226)
SHADOW = (40, 24, 10)


def read_icon_table():
    rows = []
    with open(os.path.join(HERE, "icons.tsv"), encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            name, glyph, sizes, bold, _author = line.rstrip("\n").split("\t")
            rows.append((name, glyph, [int(size) for size in sizes.split(",")], int(bold)))
    return rows


def glyph_mask(icons, glyph, pixels):
    """The glyph's coverage (0..1) on a square of `pixels`, rendered from its 512 by 512 view box."""
    body = icons["icons"][glyph]["body"]
    view = icons["icons"][glyph].get("width", icons.get("width", 512))
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {view} {view}" width="{pixels}" height="{pixels}"'
        f' color="#000000">{body}</svg>'
    )
    png = subprocess.run(
        ["rsvg-convert", "--format=png", f"--width={pixels}", f"--height={pixels}"],
        input=svg.encode("utf-8"),
        stdout=subprocess.PIPE,
        check=True,
    ).stdout
    from io import BytesIO

    image = Image.open(BytesIO(png)).convert("RGBA")
    return np.asarray(image, dtype=np.float64)[:, :, 3] / 255.0


def embolden(mask, pixels):
    """Thickens a glyph's strokes by about `pixels` on each side, so thin lines survive at 32 pixels."""
    if pixels <= 0:
        return mask
    image = Image.fromarray(np.uint8(np.clip(mask * 255.0, 0, 255)))
    grown = image.filter(ImageFilter.MaxFilter(2 * pixels + 1)).filter(ImageFilter.GaussianBlur(pixels * 0.5))
    return np.maximum(mask, np.asarray(grown, dtype=np.float64) / 255.0)


def fit_glyph(mask, canvas, box_limit, radius_limit):
    """Places the glyph's inked part centred on a canvas, as large as fits both a square box and a circle."""
    rows = np.any(mask > 0.02, axis=1).nonzero()[0]
    cols = np.any(mask > 0.02, axis=0).nonzero()[0]
    crop = mask[rows[0] : rows[-1] + 1, cols[0] : cols[-1] + 1]
    height, width = crop.shape
    ys, xs = np.nonzero(crop > 0.02)
    centre_y, centre_x = (height - 1) / 2.0, (width - 1) / 2.0
    farthest = math.sqrt(float(np.max((ys - centre_y) ** 2 + (xs - centre_x) ** 2)))
    scale = min(box_limit / max(width, height), radius_limit / farthest)
    new_w, new_h = max(1, round(width * scale)), max(1, round(height * scale))
    resized = Image.fromarray(np.uint8(np.clip(crop * 255.0, 0, 255))).resize((new_w, new_h), Image.LANCZOS)
    placed = np.zeros((canvas, canvas))
    top, left = (canvas - new_h) // 2, (canvas - new_w) // 2
    placed[top : top + new_h, left : left + new_w] = np.asarray(resized, dtype=np.float64) / 255.0
    return placed


def shifted(layer, dy, dx):
    out = np.zeros_like(layer)
    h, w = layer.shape
    out[max(dy, 0) : h + min(dy, 0), max(dx, 0) : w + min(dx, 0)] = layer[
        max(-dy, 0) : h + min(-dy, 0), max(-dx, 0) : w + min(-dx, 0)
    ]
    return out


def blurred(layer, radius):
    image = Image.fromarray(np.uint8(np.clip(layer * 255.0, 0, 255)))
    return np.asarray(image.filter(ImageFilter.GaussianBlur(radius)), dtype=np.float64) / 255.0


def over(dest_rgb, dest_alpha, colour, alpha):
    """Porter-Duff 'over' of a flat colour with coverage `alpha` (arrays or scalars per pixel)."""
    colour = np.broadcast_to(np.asarray(colour, dtype=np.float64), dest_rgb.shape)
    out_alpha = alpha + dest_alpha * (1.0 - alpha)
    safe = np.where(out_alpha > 0, out_alpha, 1.0)
    out_rgb = (colour * alpha[..., None] + dest_rgb * (dest_alpha * (1.0 - alpha))[..., None]) / safe[..., None]
    return out_rgb, out_alpha


def disc(canvas, centre_y, centre_x, radius):
    """Anti-aliased disc coverage."""
    y, x = np.mgrid[0:canvas, 0:canvas].astype(np.float64) + 0.5
    distance = np.hypot(y - centre_y, x - centre_x)
    return np.clip(radius - distance + 0.5, 0.0, 1.0), distance


def lerp(a, b, t):
    a = np.asarray(a, dtype=np.float64)
    b = np.asarray(b, dtype=np.float64)
    return a + (b - a) * t[..., None]


def finish(rgb, alpha, size):
    rgba = np.dstack([rgb, alpha * 255.0])
    image = Image.fromarray(np.uint8(np.clip(np.round(rgba), 0, 255)), "RGBA")
    return image.resize((size, size), Image.BOX)


def medallion(mask_source, size, glyph_scale=1.0):
    """A parchment disc with a bevelled two-tone rim, a soft shadow and the embossed glyph."""
    n = size * SUPERSAMPLE
    rgb = np.zeros((n, n, 3))
    alpha = np.zeros((n, n))
    radius = n * 0.455
    centre_y = centre_x = n * 0.485
    px = SUPERSAMPLE * max(1.0, size / 64.0)  # one pixel at the size the windows show

    coverage, distance = disc(n, centre_y, centre_x, radius)
    shadow = blurred(shifted(coverage, int(n * 0.02), int(n * 0.015)), n * 0.02)
    rgb, alpha = over(rgb, alpha, SHADOW, shadow * 0.5)

    # Rim: lit from the upper left, so its upper-left half is light and the lower right dark.
    y, x = np.mgrid[0:n, 0:n].astype(np.float64) + 0.5
    light = ((centre_y - y) + (centre_x - x)) / (math.sqrt(2.0) * np.maximum(distance, 1.0))
    rim_tone = lerp(RIM_DARK, RIM_LIGHT, np.clip(0.5 + 0.5 * light, 0.0, 1.0))
    rgb, alpha = over(rgb, alpha, rim_tone, coverage)
    outer_line = np.clip(1.0 - np.abs(distance - (radius - 0.6 * px)) / (0.6 * px), 0.0, 1.0) * coverage
    rgb, alpha = over(rgb, alpha, RIM_DARK, outer_line * 0.9)

    # Face: sunk into the rim, so its bevel is lit the other way round.
    face_radius = radius * 0.9
    face, _ = disc(n, centre_y, centre_x, face_radius)
    off_y = centre_y - face_radius * 0.3
    off_x = centre_x - face_radius * 0.3
    t = np.clip(np.hypot(y - off_y, x - off_x) / (face_radius * 1.45), 0.0, 1.0) ** 1.4
    rgb, alpha = over(rgb, alpha, lerp(FACE_CENTRE, FACE_EDGE, t), face)
    bevel = np.clip(1.0 - np.abs(distance - face_radius) / (1.1 * px), 0.0, 1.0)
    rgb, alpha = over(rgb, alpha, lerp(HIGHLIGHT, INK, np.clip(0.5 + 0.5 * light, 0.0, 1.0)), bevel * 0.85)

    glyph = fit_glyph(mask_source, n, face_radius * 1.66 * glyph_scale, face_radius * 0.97 * glyph_scale)
    glyph = shifted(glyph, int(round((centre_y - n / 2.0))), int(round((centre_x - n / 2.0))))
    step = int(round(px))
    rgb, alpha = over(rgb, alpha, HIGHLIGHT, shifted(glyph, step, step) * face * 0.9)
    rgb, alpha = over(rgb, alpha, INK, glyph)
    return finish(rgb, alpha, size)


def plain_glyph(mask_source, size, colour=INK):
    """The glyph alone in ink with its light offset copy, for the small buttons beside the number boxes."""
    n = size * SUPERSAMPLE
    rgb = np.zeros((n, n, 3))
    alpha = np.zeros((n, n))
    glyph = fit_glyph(mask_source, n, n * 0.86, n * 0.5)
    rgb, alpha = over(rgb, alpha, HIGHLIGHT, shifted(glyph, SUPERSAMPLE, SUPERSAMPLE) * 0.85)
    rgb, alpha = over(rgb, alpha, colour, glyph)
    return finish(rgb, alpha, size)


def marker_frame(size, with_ball):
    """The change marker's square frame (transparent inside) and, for the marker itself, a shaded red ball."""
    n = size * SUPERSAMPLE
    rgb = np.zeros((n, n, 3))
    alpha = np.zeros((n, n))
    s = SUPERSAMPLE
    y, x = np.mgrid[0:n, 0:n].astype(np.float64) + 0.5
    if with_ball:
        centre = n / 2.0
        radius = n * 0.3
        ball, distance = disc(n, centre, centre, radius)
        shade = np.clip(np.hypot(y - (centre - radius * 0.4), x - (centre - radius * 0.4)) / (radius * 1.6), 0, 1)
        tone = lerp((255, 150, 130), (150, 14, 10), shade)
        glint, _ = disc(n, centre - radius * 0.42, centre - radius * 0.38, radius * 0.28)
        rgb, alpha = over(rgb, alpha, tone, ball)
        rgb, alpha = over(rgb, alpha, (255, 236, 226), blurred(glint, s * 0.7) * 0.8)
        rgb, alpha = over(rgb, alpha, (96, 10, 6), np.clip(1.0 - np.abs(distance - radius + 0.5 * s) / (0.6 * s), 0, 1) * 0.7)
    # Two pixels of frame: dark outer line, light inner line (a small engraved square).
    edge = np.minimum(np.minimum(x, n - x), np.minimum(y, n - y))
    outer = (edge <= s).astype(np.float64)
    inner = ((edge > s) & (edge <= 2 * s)).astype(np.float64)
    rgb, alpha = over(rgb, alpha, RIM_DARK, outer)
    rgb, alpha = over(rgb, alpha, (226, 200, 150), inner * 0.9)
    return finish(rgb, alpha, size)


def warning_sign(size, exclamation_mask):
    """An amber warning triangle with a dark rim and an ink exclamation mark."""
    from PIL import ImageDraw

    n = size * SUPERSAMPLE
    def triangle(inset, dy=0.0, dx=0.0):
        layer = Image.new("L", (n, n), 0)
        top = (n * 0.5 + dx, n * 0.08 + inset + dy)
        left = (n * 0.04 + inset * 1.7 + dx, n * 0.9 - inset * 0.6 + dy)
        right = (n * 0.96 - inset * 1.7 + dx, n * 0.9 - inset * 0.6 + dy)
        ImageDraw.Draw(layer).polygon([top, right, left], fill=255)
        rounded = layer.filter(ImageFilter.GaussianBlur(n * 0.025)).point(lambda v: 255 if v > 110 else 0)
        return np.asarray(rounded.filter(ImageFilter.GaussianBlur(1.0)), dtype=np.float64) / 255.0

    rgb = np.zeros((n, n, 3))
    alpha = np.zeros((n, n))
    body = triangle(0.0)
    rgb, alpha = over(rgb, alpha, SHADOW, blurred(triangle(0.0, n * 0.03, n * 0.02), n * 0.02) * 0.5)
    rgb, alpha = over(rgb, alpha, RIM_DARK, body)
    y, _x = np.mgrid[0:n, 0:n].astype(np.float64)
    face = triangle(n * 0.07)
    tone = lerp((255, 214, 96), (214, 132, 24), np.clip((y - n * 0.15) / (n * 0.75), 0.0, 1.0))
    rgb, alpha = over(rgb, alpha, tone, face)
    rgb, alpha = over(rgb, alpha, (255, 240, 190), np.clip(face - shifted(face, SUPERSAMPLE * 2, 0), 0, 1) * 0.8)
    mark = fit_glyph(exclamation_mask, n, n * 0.46, n)
    mark = shifted(mark, int(n * 0.1), 0)
    rgb, alpha = over(rgb, alpha, (255, 236, 170), shifted(mark, SUPERSAMPLE, SUPERSAMPLE) * 0.8)
    rgb, alpha = over(rgb, alpha, INK, mark)
    return finish(rgb, alpha, size)


def exclamation(pixels):
    """An exclamation mark drawn as a tapered bar and a dot (coverage mask)."""
    from PIL import ImageDraw

    layer = Image.new("L", (pixels, pixels), 0)
    draw = ImageDraw.Draw(layer)
    w = pixels
    draw.polygon([(w * 0.40, w * 0.05), (w * 0.60, w * 0.05), (w * 0.55, w * 0.68), (w * 0.45, w * 0.68)], fill=255)
    draw.ellipse([w * 0.41, w * 0.77, w * 0.59, w * 0.95], fill=255)
    return np.asarray(layer.filter(ImageFilter.GaussianBlur(pixels * 0.01)), dtype=np.float64) / 255.0


def save(image, path):
    # No ancillary chunks: the bytes depend only on the pixels.
    image.save(path, format="PNG", optimize=True)


def main():
    icons_json = sys.argv[1]
    out_dir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "..", "resources", "images")
    os.makedirs(out_dir, exist_ok=True)
    with open(icons_json, encoding="utf-8") as source:
        icons = json.load(source)

    mask_pixels = 1024
    for name, glyph, sizes, bold in read_icon_table():
        mask = embolden(glyph_mask(icons, glyph, mask_pixels), bold)
        for size in sizes:
            save(medallion(mask, size), os.path.join(out_dir, f"{name.lower()}_{size}.png"))

    reset = glyph_mask(icons, "anticlockwise-rotation", mask_pixels)
    # At 23 pixels one output pixel is about 45 mask pixels: half a pixel more stroke on each side.
    small_reset = embolden(reset, 20)
    for size in (22, 23):
        save(plain_glyph(small_reset, size), os.path.join(out_dir, f"reset_{size}.png"))
        save(marker_frame(size, False), os.path.join(out_dir, f"minidot_{size}.png"))
        save(marker_frame(size, True), os.path.join(out_dir, f"minidotred_{size}.png"))
    save(medallion(embolden(reset, 8), 42), os.path.join(out_dir, "full_reset_42.png"))
    save(warning_sign(64, exclamation(mask_pixels)), os.path.join(out_dir, "achtung_64.png"))
    save(medallion(exclamation(mask_pixels), 20, 0.9), os.path.join(out_dir, "message_header_20.png"))

    # The program's icon on the desktop (the Linux package's hicolor icons, every window's icon, and through
    # make_windows_icon.py the Windows executable's): the village medallion of "All" at the theme's sizes. The
    # picture cache does not hold it, so it stays out of resources/images.
    app_icon_dir = sys.argv[3] if len(sys.argv) > 3 else os.path.join(HERE, "..", "..", "resources", "linux", "icons")
    os.makedirs(app_icon_dir, exist_ok=True)
    village = embolden(glyph_mask(icons, "village", mask_pixels), 4)
    for size in (48, 128, 256):
        save(medallion(village, size), os.path.join(app_icon_dir, f"quaystead_{size}.png"))


if __name__ == "__main__":
    main()
