"""Flat work drawn with Cairo: the canvas, its shapes and the interface's pictures."""
