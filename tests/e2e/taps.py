"""A recorded input of taps for end-to-end runs, printed as the game's --input file.

    python3 taps.py [--after STROKE.json] FRAME:X:Y ...

Each tap presses at world point (X, Y) in playback frame FRAME and lifts two frames later.
With --after, the taps follow the events of a recorded stroke.
"""
import json
import sys

args = sys.argv[1:]
events = []
if args[:1] == ["--after"]:
    events = json.load(open(args[1]))["events"]
    args = args[2:]
for tap in args:
    frame, x, y = tap.split(":")
    for phase, at in (("began", int(frame)), ("ended", int(frame) + 2)):
        events.append({"frame": at, "phase": phase, "x": float(x), "y": float(y)})
print(json.dumps({"events": events}))
