"""Finishes renders outside Blender. A layer is an array of linear, premultiplied RGBA."""

import numpy as np
from PIL import Image
from scipy import ndimage

import palette

SHOULDER = 0.7  # brighter light is compressed instead of clipped
BURN = 0.06  # how fast a lamp's core turns white


def blur(layer, radius):
    """A Gaussian blur of `radius` texels."""
    return ndimage.gaussian_filter(layer, (radius, radius, 0)[:layer.ndim], mode="nearest")


def over(top, bottom):
    """One layer on another."""
    return top + bottom * (1 - top[..., 3:])


def bloom(layer, radius, strength=0.35):
    """Adds a halo of `radius` texels around whatever is brighter than 1."""
    rgb = layer[..., :3]
    peak = rgb.max(axis=2, keepdims=True)
    excess = rgb * np.clip(peak - 1, 0, 4) / np.maximum(peak, 1)
    halo = strength * (blur(excess, radius) + blur(excess, radius / 3)) / 2
    cover = np.clip(halo.max(axis=2, keepdims=True), 0, 1)
    alpha = layer[..., 3:]
    return np.concatenate([rgb + halo, alpha + cover * (1 - alpha)], axis=2)


def develop(rgb):
    """Linear light as sRGB from 0 to 1, with a soft shoulder that keeps a lamp's hue."""
    peak = np.maximum(rgb.max(axis=-1, keepdims=True), 1e-6)
    room = 1 - SHOULDER
    level = np.where(peak < SHOULDER, peak, SHOULDER + room * np.tanh((peak - SHOULDER) / room))
    white = 1 - np.exp(-BURN * np.maximum(peak - 1, 0))
    rgb = np.clip(level * (rgb / peak * (1 - white) + white), 0, 1)
    return np.where(rgb < 0.0031308, rgb * 12.92, 1.055 * rgb ** (1 / 2.4) - 0.055)


def picture(layer):
    """A layer as the straight-alpha image that a sheet takes."""
    alpha = np.clip(layer[..., 3:], 0, 1)
    rgba = np.concatenate([develop(layer[..., :3] / np.maximum(alpha, 1e-4)), alpha], axis=2)
    return Image.fromarray(np.round(rgba * 255).astype(np.uint8), "RGBA")


def faded_at_edges(layer, width):
    """Fades the outer `width` texels, so that a canvas never cuts a glow off in a line."""
    rows, columns = (np.clip(np.minimum(np.arange(n), np.arange(n)[::-1]) / width, 0, 1)
                     for n in layer.shape[:2])
    return layer * np.outer(rows, columns)[..., None]


def shine(strength, colour):
    """A layer of coloured light from an array: translucent up to 1, then burning towards white."""
    alpha = np.clip(strength, 0, 1)[..., None]
    white = np.clip(strength - 1, 0, 1)[..., None]
    rgb = 1.3 * np.array(palette.linear(colour)) * (1 - white) + 1.5 * white
    return np.concatenate([rgb * alpha, alpha], axis=2)
