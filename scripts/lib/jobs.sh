# Sourced by the build scripts: how many jobs a build or a test run may use.
# JOBS=N in the environment wins (a shared or small machine); otherwise every core.
build_jobs() {
  if [ -n "${JOBS:-}" ]; then
    if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
      echo "JOBS must be a positive whole number, not '$JOBS'" >&2
      return 2
    fi
    echo "$JOBS"
  else
    nproc 2>/dev/null || echo 2
  fi
}
