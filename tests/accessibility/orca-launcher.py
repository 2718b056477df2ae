"""Starts Orca as /usr/bin/orca does, with its debug file flushed after every
line: Orca writes the file block-buffered, and a test waiting for speech would
otherwise see the last words of a burst only with the next burst.

    orca-launcher.py <the options of orca>
"""

import runpy
import sys

from orca import debug

_println = debug.println


def println(*args, **kwargs):
    _println(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
