"""The sound generator's parts (build_sounds.py is the driver): common helpers, WAV files,
loudness, file output, spoken praise, the effect synthesiser and music from scores."""
