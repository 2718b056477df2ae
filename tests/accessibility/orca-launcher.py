"""Starts Orca as /usr/bin/orca does, with its debug file flushed after every
line: Orca writes the file block-buffered, and a test waiting for speech would
otherwise see the last words of a burst only with the next burst.

    orca-launcher.py <the options of orca>
"""

import runpy
import sys

from orca import debug

# The function every line of the debug file goes through: println in Orca 43
# (Debian 12), _print_text in later versions.
name = "_print_text" if hasattr(debug, "_print_text") else "println"
write = getattr(debug, name)


def write_and_flush(*args, **kwargs):
    write(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()


setattr(debug, name, write_and_flush)
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
