#!/usr/bin/python3
"""Paints the parchment backgrounds, the title lettering, the maker's label and the help button.

Usage: make_pictures.py [RESOURCES_DIR]

Everything comes from seeded noise and the Heuristica faces in resources/fonts, so a run on the same Debian
packages (python3-numpy, python3-pil) gives the same bytes.
"""

import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
SUPERSAMPLE = 4

INK = (58, 36, 18)
RIM_DARK = (92, 58, 28)
RIM_LIGHT = (176, 128, 66)
HIGHLIGHT = (255, 248, 226)
PAPER = np.array([238, 222, 186], dtype=np.float64)
LAND = np.array([222, 200, 156], dtype=np.float64)
SEA_INK = np.array([120, 88, 52], dtype=np.float64)

# The part of the main picture the window shows: its client area within the outer size 1510 by 940.
VISIBLE_WIDTH = 1500
VISIBLE_HEIGHT = 910
# Height of the invented coast in the map's noise field; higher means less land.
COAST_LEVEL = 0.10


def value_noise(rng, width, height, cell):
    """Smooth noise in -1..1 with features about `cell` pixels across."""
    grid_w = width // cell + 3
    grid_h = height // cell + 3
    grid = rng.random_sample((grid_h, grid_w))
    image = Image.fromarray(np.float32(grid), "F").resize((grid_w * cell, grid_h * cell), Image.BICUBIC)
    field = np.asarray(image, dtype=np.float64)[cell : cell + height, cell : cell + width]
    return field * 2.0 - 1.0


def fractal_noise(rng, width, height, cells, gains):
    total = np.zeros((height, width))
    for cell, gain in zip(cells, gains):
        total += value_noise(rng, width, height, cell) * gain
    return total / sum(gains)


def fibres(rng, width, height):
    """Paper fibres: noise stretched along a slight diagonal."""
    big = value_noise(rng, width * 2, height // 2 + 4, 3)
    image = Image.fromarray(np.float32(big), "F").resize((width * 2, height * 2), Image.BICUBIC)
    image = image.rotate(8.0, resample=Image.BICUBIC)
    field = np.asarray(image, dtype=np.float64)
    top = (field.shape[0] - height) // 2
    left = (field.shape[1] - width) // 2
    return field[top : top + height, left : left + width]


def parchment(rng, width, height, visible_width, visible_height):
    tone = fractal_noise(rng, width, height, (300, 120, 40, 12), (1.0, 0.6, 0.35, 0.2))
    stains = np.clip(fractal_noise(rng, width, height, (220, 70), (1.0, 0.5)) - 0.25, 0.0, None)
    grain = fibres(rng, width, height)
    rgb = PAPER[None, None, :] * (1.0 + 0.035 * tone[..., None])
    rgb -= np.array([18.0, 26.0, 40.0]) * stains[..., None] * 1.2
    rgb += np.array([5.0, 5.0, 6.0]) * grain[..., None]
    # Darkened edges: measured on the part of the picture that the window shows.
    y, x = np.mgrid[0:height, 0:width].astype(np.float64)
    dx = np.abs(x - visible_width / 2.0) / (visible_width / 2.0)
    dy = np.abs(y - visible_height / 2.0) / (visible_height / 2.0)
    edge = np.clip(np.maximum(dx, dy) ** 9 * 0.8 + (dx * dx + dy * dy) ** 2 * 0.10, 0.0, 1.2)
    edge_noise = 1.0 + 0.35 * fractal_noise(rng, width, height, (90, 25), (1.0, 0.5))
    rgb *= (1.0 - 0.30 * edge * edge_noise)[..., None]
    rgb -= np.array([0.0, 8.0, 22.0]) * edge[..., None]
    return rgb


def gaussian(field, sigma):
    """Separable Gaussian blur of a float field (edges clamped)."""
    radius = int(3 * sigma)
    taps = np.exp(-0.5 * (np.arange(-radius, radius + 1) / sigma) ** 2)
    taps /= taps.sum()
    padded = np.pad(field, radius, mode="edge")
    rows = sum(taps[i] * padded[:, i : i + field.shape[1]] for i in range(2 * radius + 1))
    return sum(taps[i] * rows[i : i + field.shape[0], :] for i in range(2 * radius + 1))


def emboss(height_field, strength):
    """Shading of a height field lit from the upper left: positive on lit slopes, negative on shaded ones."""
    gy, gx = np.gradient(height_field)
    return -(gx + gy) * strength


def draw_map(rng, rgb, width, height):
    """Invented coastlines, embossed and ringed with the engraver's offset lines."""
    field = fractal_noise(rng, width, height, (420, 180, 70, 24), (1.0, 0.55, 0.3, 0.12))
    # More sea in the middle of the window, where the panels are, and land towards the corners.
    y, x = np.mgrid[0:height, 0:width].astype(np.float64)
    cx, cy = VISIBLE_WIDTH / 2.0, VISIBLE_HEIGHT / 2.0
    centre = np.exp(-(((x - cx) / 520.0) ** 2) - ((y - cy) / 330.0) ** 2)
    field = field - np.median(field) - 0.45 * centre + 0.12 * (1.0 - centre) - COAST_LEVEL
    land = np.clip(field * 18.0, 0.0, 1.0)
    land_soft = gaussian(land, 3.0)
    relief = land_soft * 6.0 + np.clip(field, 0.0, None) * 30.0
    shade = np.clip(emboss(relief, 1.0), -1.5, 1.5)

    rgb = rgb * (1.0 - land[..., None] * 0.5) + (rgb * LAND[None, None, :] / PAPER[None, None, :]) * (
        land[..., None] * 0.5
    )
    rgb += shade[..., None] * np.array([16.0, 14.0, 11.0])

    # Coastline and three fading offset lines out to sea.
    signed = field
    for offset, weight in ((0.0, 0.55), (-0.035, 0.20), (-0.07, 0.13), (-0.11, 0.08)):
        line = np.clip(1.0 - np.abs(signed - offset) / 0.0055, 0.0, 1.0)
        rgb = rgb * (1.0 - line[..., None] * weight) + SEA_INK[None, None, :] * line[..., None] * weight
    # Faint hatching on land.
    hatch = (np.sin((x + y) * 0.9) > 0.82).astype(np.float64) * land * 0.07
    rgb = rgb * (1.0 - hatch[..., None]) + SEA_INK[None, None, :] * hatch[..., None]
    return rgb


def draw_grid(rgb, width, height, spacing):
    y, x = np.mgrid[0:height, 0:width].astype(np.float64)
    near_x = np.abs(((x - 40.0) % spacing) - spacing / 2.0)
    near_y = np.abs(((y - 30.0) % spacing) - spacing / 2.0)
    line = np.clip(1.0 - np.abs(near_x - spacing / 2.0), 0.0, 1.0)
    line = np.maximum(line, np.clip(1.0 - np.abs(near_y - spacing / 2.0), 0.0, 1.0))
    return rgb * (1.0 - line[..., None] * 0.10) + SEA_INK[None, None, :] * line[..., None] * 0.10


def compass_rose(size):
    """A sixteen-point compass rose in ink with light and shaded halves, as an RGBA layer."""
    n = size * SUPERSAMPLE
    layer = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    c = n / 2.0
    ink = INK + (230,)
    pale = (238, 222, 186, 235)
    for radius, width in ((0.47, 0.006), (0.43, 0.003), (0.30, 0.003)):
        r = n * radius
        draw.ellipse([c - r, c - r, c + r, c + r], outline=ink, width=max(1, int(n * width)))
    for index in range(32):
        angle = index * math.pi / 16.0
        inner, outer = (0.43, 0.47) if index % 2 else (0.41, 0.47)
        draw.line(
            [(c + math.sin(angle) * n * inner, c - math.cos(angle) * n * inner),
             (c + math.sin(angle) * n * outer, c - math.cos(angle) * n * outer)],
            fill=ink, width=max(1, int(n * 0.004)))
    for points, length, half_width in ((16, 0.24, 0.025), (8, 0.32, 0.04), (4, 0.45, 0.06)):
        for index in range(points):
            if points == 16 and index % 2 == 0:
                continue
            if points == 8 and index % 2 == 0:
                continue
            angle = index * 2.0 * math.pi / points
            tip = (c + math.sin(angle) * n * length, c - math.cos(angle) * n * length)
            left = (c + math.sin(angle - math.pi / 2) * n * half_width, c - math.cos(angle - math.pi / 2) * n * half_width)
            right = (c + math.sin(angle + math.pi / 2) * n * half_width, c - math.cos(angle + math.pi / 2) * n * half_width)
            draw.polygon([(c, c), left, tip], fill=pale, outline=ink)
            draw.polygon([(c, c), tip, right], fill=ink, outline=ink)
    r = n * 0.02
    draw.ellipse([c - r, c - r, c + r, c + r], fill=ink)
    font = ImageFont.truetype(font_path("Heuristica-Bold.otf"), int(n * 0.09))
    draw.text((c, c - n * 0.47 - n * 0.005), "N", font=font, fill=ink, anchor="md")
    return layer.resize((size, size), Image.BOX)


def blend_layer(rgb, layer, left, top, opacity):
    rgba = np.asarray(layer, dtype=np.float64)
    h, w = rgba.shape[:2]
    alpha = rgba[:, :, 3:4] / 255.0 * opacity
    region = rgb[top : top + h, left : left + w]
    rgb[top : top + h, left : left + w] = region * (1.0 - alpha) + rgba[:, :, :3] * alpha
    return rgb


def font_path(name):
    return os.path.join(HERE, "..", "..", "resources", "fonts", name)


def to_jpeg(rgb, path):
    image = Image.fromarray(np.uint8(np.clip(np.round(rgb), 0, 255)), "RGB")
    image.save(path, format="JPEG", quality=86, optimize=True, subsampling="4:2:0")


def main_background(path):
    width, height = 1602, 1000
    rng = np.random.RandomState(1800)
    rgb = parchment(rng, width, height, VISIBLE_WIDTH, VISIBLE_HEIGHT)
    rgb = draw_map(rng, rgb, width, height)
    rgb = draw_grid(rgb, width, height, 160.0)
    # Bottom left, between the item-building panel and the action buttons, where nothing else is drawn.
    rgb = blend_layer(rgb, compass_rose(170), 335, 700, 0.55)
    to_jpeg(rgb, path)


def help_background(path):
    width, height = 1602, 1040
    rng = np.random.RandomState(1801)
    rgb = parchment(rng, width, height, 692, 901)
    rgb = draw_grid(rgb, width, height, 160.0)
    to_jpeg(rgb, path)


def lettering(text, font_file, pixel_size, box, tracking=0.0, colour=INK):
    """Text in ink with a light copy one pixel down and right, centred in `box` (width, height), as RGBA."""
    width, height = box
    n_w, n_h = width * SUPERSAMPLE, height * SUPERSAMPLE
    font = ImageFont.truetype(font_path(font_file), pixel_size * SUPERSAMPLE)
    widths = [font.getlength(ch) for ch in text]
    total = sum(widths) + tracking * SUPERSAMPLE * (len(text) - 1)
    mask = Image.new("L", (n_w, n_h), 0)
    draw = ImageDraw.Draw(mask)
    x = (n_w - total) / 2.0
    for ch, advance in zip(text, widths):
        draw.text((x, n_h / 2.0), ch, font=font, fill=255, anchor="lm")
        x += advance + tracking * SUPERSAMPLE
    coverage = np.asarray(mask, dtype=np.float64) / 255.0
    light = np.zeros_like(coverage)
    light[SUPERSAMPLE:, SUPERSAMPLE:] = coverage[:-SUPERSAMPLE, :-SUPERSAMPLE]
    alpha = np.clip(coverage + light * 0.8 * (1.0 - coverage), 0.0, 1.0)
    safe = np.where(alpha > 0, alpha, 1.0)
    tint = coverage / safe
    rgb = np.asarray(HIGHLIGHT, dtype=np.float64) * (1.0 - tint[..., None]) + np.asarray(colour) * tint[..., None]
    rgba = np.dstack([rgb, alpha * 255.0])
    return Image.fromarray(np.uint8(np.clip(np.round(rgba), 0, 255)), "RGBA").resize((width, height), Image.BOX)


def rule_with_diamond(draw, n_w, y, inset, s, ink):
    centre = n_w / 2.0
    draw.line([(inset, y), (centre - 5 * s, y)], fill=ink, width=s)
    draw.line([(centre + 5 * s, y), (n_w - inset, y)], fill=ink, width=s)
    draw.polygon([(centre, y - 3 * s), (centre + 3 * s, y), (centre, y + 3 * s), (centre - 3 * s, y)], fill=ink)


def title_picture(path):
    """The program's title: "Quaystead" between two ornamental rules. Shown shrunk to 116 by 42."""
    width, height = 194, 65
    s = SUPERSAMPLE
    ornaments = Image.new("RGBA", (width * s, height * s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(ornaments)
    ink = INK + (255,)
    rule_with_diamond(draw, width * s, 7 * s, 14 * s, 2 * s, ink)
    rule_with_diamond(draw, width * s, 58 * s, 14 * s, 2 * s, ink)
    picture = ornaments.resize((width, height), Image.BOX)
    word = lettering("Quaystead", "Heuristica-Bold.otf", 40, (width, 50), tracking=0.5)
    picture.alpha_composite(word, (0, 7))
    picture.save(path, format="PNG", optimize=True)


def maker_label(path):
    """The maker's name in spaced capitals between two fine rules, 200 by 24."""
    width, height = 200, 24
    s = SUPERSAMPLE
    text, size, tracking = "LARCHWICK", 14, 2.2
    font = ImageFont.truetype(font_path("Heuristica-Regular.otf"), size)
    text_width = sum(font.getlength(ch) for ch in text) + tracking * (len(text) - 1)
    gap = 9
    picture = Image.new("RGBA", (width * s, height * s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    ink = INK + (200,)
    inner_left = (width - text_width) / 2.0 - gap
    inner_right = (width + text_width) / 2.0 + gap
    for left, right in ((8, inner_left), (inner_right, width - 8)):
        draw.line([(left * s, 12.5 * s), (right * s, 12.5 * s)], fill=ink, width=s)
    picture = picture.resize((width, height), Image.BOX)
    word = lettering(text, "Heuristica-Regular.otf", size, (width, height), tracking=tracking)
    picture.alpha_composite(word)
    picture.save(path, format="PNG", optimize=True)


def help_button(path):
    """A parchment plaque with a question mark, 63 by 41."""
    width, height = 63, 41
    s = SUPERSAMPLE
    n_w, n_h = width * s, height * s
    shadow = Image.new("L", (n_w, n_h), 0)
    ImageDraw.Draw(shadow).rounded_rectangle([3 * s, 3 * s, n_w - 1, n_h - 1], radius=9 * s, fill=120)
    picture = Image.new("RGBA", (n_w, n_h), (0, 0, 0, 0))
    picture.putalpha(shadow.filter(ImageFilter.GaussianBlur(1.5 * s)))
    dark = Image.new("RGBA", (n_w, n_h), (40, 24, 10, 255))
    picture = Image.composite(dark, picture, shadow.filter(ImageFilter.GaussianBlur(1.5 * s)))
    draw = ImageDraw.Draw(picture)
    draw.rounded_rectangle([1 * s, 1 * s, n_w - 3 * s, n_h - 3 * s], radius=9 * s, fill=RIM_DARK + (255,))
    draw.rounded_rectangle([2 * s, 2 * s, n_w - 4 * s, n_h - 4 * s], radius=8 * s, fill=RIM_LIGHT + (255,))
    # Face: a vertical parchment gradient.
    face = np.zeros((n_h, n_w, 4))
    t = np.linspace(0.0, 1.0, n_h)[:, None]
    face[..., :3] = (np.array([250, 238, 208]) * (1 - t[..., None]) + np.array([214, 184, 134]) * t[..., None])
    face_mask = Image.new("L", (n_w, n_h), 0)
    ImageDraw.Draw(face_mask).rounded_rectangle([5 * s, 5 * s, n_w - 7 * s, n_h - 7 * s], radius=6 * s, fill=255)
    face[..., 3] = 255.0
    face_image = Image.fromarray(np.uint8(face), "RGBA")
    picture = Image.composite(face_image, picture, face_mask)
    picture = picture.resize((width, height), Image.BOX)
    mark = lettering("?", "Heuristica-Bold.otf", 30, (width - 2, height - 2))
    picture.alpha_composite(mark, (0, 0))
    picture.save(path, format="PNG", optimize=True)


def main():
    resources = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "resources")
    os.makedirs(os.path.join(resources, "backgrounds"), exist_ok=True)
    os.makedirs(os.path.join(resources, "images"), exist_ok=True)
    main_background(os.path.join(resources, "backgrounds", "main.jpg"))
    help_background(os.path.join(resources, "backgrounds", "help.jpg"))
    title_picture(os.path.join(resources, "images", "title.png"))
    maker_label(os.path.join(resources, "images", "larchwick.png"))
    help_button(os.path.join(resources, "images", "help_63x41.png"))


if __name__ == "__main__":
    main()
