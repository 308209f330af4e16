"""Runs a scene script in Blender from a part, and reads back what it rendered."""

import os
import subprocess
from pathlib import Path

import numpy as np

from sheets import WORK

_SCRIPTS = Path(__file__).resolve().parents[1]


def run(scene, function="render", *arguments):
    """Calls `solids.<scene>.<function>(*arguments)` inside Blender; arguments are literals."""
    WORK.mkdir(parents=True, exist_ok=True)
    program = (f"import sys; sys.path.insert(0, {str(_SCRIPTS)!r}); "
               f"from solids import {scene}; {scene}.{function}(*{arguments!r})")
    command = ["nice", "-n", "19", "blender", "--background", "--factory-startup",
               "--python-exit-code", "1", "--python-expr", program]
    result = subprocess.run(command, env=os.environ | {"PATH": "/usr/bin:/bin"}, text=True,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
    if result.returncode:
        raise SystemExit(f"Blender failed in {scene}.{function}:\n{result.stdout[-3000:]}")


def load(name):
    """What `stage.render(name)` made: rows from the top of linear, premultiplied RGBA."""
    return np.load(WORK / f"{name}.npy").astype(np.float32)
