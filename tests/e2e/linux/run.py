"""Runs the Linux end-to-end suite in parallel shards, each pytest process on an X server of its
own, and reports every test and the totals.

    /usr/bin/python3 tests/e2e/linux/run.py [--jobs N] [--zorvacalc PATH] [--build DIR]
                                            [--out DIR] [-- PYTEST ARGUMENTS...]

Tests are dealt to the shards in collection order (test i to shard i mod N), so a run is the
same every time. Writes OUT/summary, "PASSED FAILED"; each shard's output is OUT/shard-I.log.
Exits non-zero when a test failed or a shard did not report.
"""

import argparse
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--jobs", type=int, default=min(4, max(1, (os.cpu_count() or 2) // 2)))
    parser.add_argument("--zorvacalc", help="the program under test")
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--out", default=str(ROOT / "build-qt-e2e" / "tests"))
    parser.add_argument("pytest_args", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    extra = args.pytest_args[1:] if args.pytest_args[:1] == ["--"] else args.pytest_args

    out = Path(args.out)
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    common = [sys.executable, "-m", "pytest", str(HERE), "-q", "--build", args.build,
              "--out", str(out)]
    if args.zorvacalc:
        common += ["--zorvacalc", args.zorvacalc]

    shards = []
    for i in range(args.jobs):
        log = open(out / f"shard-{i}.log", "wb")
        process = subprocess.Popen(
            common + ["--shard", f"{i}/{args.jobs}", "--junitxml", str(out / f"shard-{i}.xml")]
            + extra, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, cwd=ROOT)
        shards.append((i, process, log))

    passed = failed = 0
    results = []
    try:
        for i, process, log in shards:
            process.wait()
            log.close()
            report = out / f"shard-{i}.xml"
            if not report.exists():
                failed += 1
                results.append(("FAIL", f"shard {i} reported nothing (see {out}/shard-{i}.log)", ""))
                continue
            for case in ElementTree.parse(report).iter("testcase"):
                name = f"{case.get('classname', '').rsplit('.', 1)[-1]}.py::{case.get('name')}"
                problem = case.find("failure")
                if problem is None:
                    problem = case.find("error")
                if case.find("skipped") is not None:
                    results.append(("SKIP", name, ""))
                elif problem is not None:
                    failed += 1
                    results.append(("FAIL", name, problem.get("message", "")))
                else:
                    passed += 1
                    results.append(("PASS", name, ""))
    finally:
        for _, process, _ in shards:
            if process.poll() is None:
                process.terminate()
                process.wait()

    for state, name, message in sorted(results, key=lambda r: r[1]):
        print(f"{state}: {name}")
        if message:
            print("    " + message.strip().replace("\n", "\n    ")[:1500])
    if failed:
        print(f"(the shards' output is in {out}/shard-*.log)")
    print(f"Linux end-to-end: {passed} passed, {failed} failed")
    (out / "summary").write_text(f"{passed} {failed}\n")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
