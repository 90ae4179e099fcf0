#!/usr/bin/env python3
"""Runs a benchmark program and checks that what it prints is one JSON
report whose runs carry the named counters.

usage: check_json_report.py COUNTER[,COUNTER...] PROGRAM [ARGUMENTS...]
"""
import json
import subprocess
import sys


def main():
    counters = [name for name in sys.argv[1].split(",") if name]
    command = sys.argv[2:]
    finished = subprocess.run(command, stdout=subprocess.PIPE, check=False)
    if finished.returncode != 0:
        print(f"{command[0]} ended with {finished.returncode}")
        return 1
    try:
        report = json.loads(finished.stdout)
    except json.JSONDecodeError as error:
        print(f"not JSON: {error}")
        return 1
    runs = report.get("benchmarks", [])
    if not runs:
        print("no benchmark runs in the report")
        return 1
    missing = [name for name in counters if not any(name in run for run in runs)]
    if missing:
        print("no run carries " + ", ".join(missing))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
