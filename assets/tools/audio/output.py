"""Finished sounds into the output folder: MP3 by lame, or the WAV itself."""
import os
import shutil

from .common import run


def encode_mp3(wav_path, mp3_path, bitrate, stereo):
    # No ReplayGain scan and no ID3 tag: the LAME header keeps the encoder delay and
    # padding (so decoders cut them and loops stay gapless) and holds no date.
    tmp = mp3_path + ".part"
    run(["lame", "--quiet", "--noreplaygain", "-q", "2", "--cbr", "-b", str(bitrate),
         "-m", "j" if stereo else "m", "--resample", "44.1", wav_path, tmp])
    os.replace(tmp, mp3_path)


def publish(wav_path, out_dir, name, source, stereo):
    """The sound at wav_path as out_dir/name: a copy of the WAV for a .wav name, else an MP3
    at the bitrate its source (recipe or score) gives."""
    if name.endswith(".wav"):
        shutil.copyfile(wav_path, os.path.join(out_dir, name + ".part"))
        os.replace(os.path.join(out_dir, name + ".part"), os.path.join(out_dir, name))
    else:
        encode_mp3(wav_path, os.path.join(out_dir, name), source["bitrate"], stereo=stereo)
