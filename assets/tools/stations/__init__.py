"""Drawings of the make-up and dress-up station images; their image rows are catalogue.py
(run by tools/build_images.py)."""
