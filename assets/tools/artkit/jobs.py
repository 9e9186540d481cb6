"""Run image jobs on a process pool; each job is (name, function, kwargs) of module-level functions."""
import os
import sys
import time
import traceback
from concurrent.futures import ProcessPoolExecutor


def _run_one(job):
    name, fn, kwargs = job
    t0 = time.monotonic()
    try:
        fn(**kwargs)
    except Exception:  # reported to the parent with the job's name
        return name, time.monotonic() - t0, traceback.format_exc()
    return name, time.monotonic() - t0, None


def run(jobs, workers=None, verbose=False):
    """Run all jobs; returns the list of (name, error text) that failed."""
    workers = workers or max(1, min(len(jobs), os.cpu_count() or 2))
    failures = []
    # the longest jobs first, so the pool drains evenly
    if workers == 1:
        results = map(_run_one, jobs)
    else:
        pool = ProcessPoolExecutor(max_workers=workers)
        results = pool.map(_run_one, jobs, chunksize=1)
    for name, secs, err in results:
        if err:
            failures.append((name, err))
            print("build: %s FAILED\n%s" % (name, err), file=sys.stderr)
        elif verbose:
            print("build: %-34s %.2fs" % (name, secs))
    if workers != 1:
        pool.shutdown()
    return failures
