"""Generators of the make-up and dress-up station images (see build_stations.py)."""
