"""Reads a Google Benchmark JSON file into one run per benchmark, for the report scripts.

With repetitions only the medians are kept, under the plain benchmark name; a shared machine
swings single runs by tens of per cent.
"""
import json

_UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load_runs(path, drop_arguments=False):
    """{name: run}; with drop_arguments, "BM_X/1/manual_time" is filed as "BM_X"."""
    with open(path, encoding="utf-8") as f:
        benchmarks = json.load(f)["benchmarks"]
    runs = {}
    for b in benchmarks:
        name = b.get("run_name", b["name"]) if b.get("run_type") == "aggregate" else b["name"]
        if drop_arguments:
            name = name.split("/")[0]
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                runs[name] = b
        else:
            runs.setdefault(name, b)
    return runs


def milliseconds(run):
    return run["real_time"] * _UNIT_MS[run["time_unit"]]
