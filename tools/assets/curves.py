"""The two soft shapes that light and movement are made of. Both take numbers or arrays."""

import numpy as np


def ramp(values, start, end):
    """A smooth step from 0 at `start` to 1 at `end`."""
    share = np.clip((values - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def band(distance, width):
    """A bell: 1 at no distance, and about a third at `width`."""
    return np.exp(-(distance / width) ** 2)
