"""The one job runner of the generators: jobs on a process pool, each (name, function, kwargs)
of module-level functions, failures gathered by name instead of stopping the build."""
import functools
import os
import sys
import time
import traceback
from concurrent.futures import ProcessPoolExecutor


def _run_one(job, explain):
    name, fn, kwargs = job
    t0 = time.monotonic()
    try:
        fn(**kwargs)
    except Exception as e:  # reported to the parent with the job's name
        text = explain(e) if explain else None
        return name, time.monotonic() - t0, text if text is not None else traceback.format_exc()
    return name, time.monotonic() - t0, None


def run(jobs, workers=None, verbose=False, explain=None, report=True):
    """Run all jobs in the given order; returns the list of (name, error text) that failed.

    explain: a module-level function from an exception to its error text, or None for a
    traceback (a fault in the source a job reads deserves one line, a bug in the tool the
    whole story). report: print each failure to stderr as it comes."""
    workers = workers or max(1, min(len(jobs), os.cpu_count() or 2))
    one = functools.partial(_run_one, explain=explain)
    failures = []
    if workers == 1:
        results = map(one, jobs)
    else:
        pool = ProcessPoolExecutor(max_workers=workers)
        results = pool.map(one, jobs, chunksize=1)
    for name, secs, err in results:
        if err:
            failures.append((name, err))
            if report:
                print("build: %s FAILED\n%s" % (name, err), file=sys.stderr)
        elif verbose:
            print("build: %-34s %.2fs" % (name, secs))
    if workers != 1:
        pool.shutdown()
    return failures
