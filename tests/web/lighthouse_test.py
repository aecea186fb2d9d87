#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Lighthouse (pinned in tests/web/lighthouse, installed there by `npm ci`) on
the served folder, as a phone and as a desktop, three runs of each: performance,
accessibility, best practices and SEO at 100 in the median run. Only the audits that judge the server may fall
short: a plain static server sets no cache lifetimes and compresses nothing.

Usage: lighthouse_test.py SITE_FOLDER
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile

import browser

LIGHTHOUSE = pathlib.Path(__file__).resolve().parent / "lighthouse" / "node_modules" / ".bin" / "lighthouse"
CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
SERVER_AUDITS = {"uses-long-cache-ttl", "uses-text-compression"}


def audit(address, preset):
    """The report of one run, as Lighthouse's JSON."""
    flags = "--headless=new"
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags += " --no-sandbox"  # Chromium will not start as root with its sandbox
    with tempfile.TemporaryDirectory(prefix="orvantel-lighthouse-") as folder:
        report = pathlib.Path(folder) / "report.json"
        command = [str(LIGHTHOUSE), address + "index.html", "--quiet", "--output=json",
                   f"--output-path={report}", f"--only-categories={','.join(CATEGORIES)}",
                   f"--chrome-flags={flags}"]
        if preset == "desktop":
            command.append("--preset=desktop")
        environment = {**os.environ, "CHROME_PATH": browser.find_program("CHROMIUM", "chromium")}
        subprocess.run(command, check=True, env=environment)
        return json.loads(report.read_text())


def shortfalls(report):
    """Each scored audit of the four categories under full marks, but the server's."""
    found = []
    for category in CATEGORIES:
        for reference in report["categories"][category]["auditRefs"]:
            result = report["audits"][reference["id"]]
            if reference["weight"] > 0 and result["score"] is not None and result["score"] < 1:
                if reference["id"] not in SERVER_AUDITS:
                    found.append(f"{category}: {reference['id']} ({result['score']}) {result['title']}")
    return found


RUNS = 3  # a loaded machine scores a run lower: the median of three, as Lighthouse CI takes


def median_report(reports):
    """The run whose performance score is the median, as Lighthouse CI picks it."""
    ranked = sorted(reports, key=lambda r: r["categories"]["performance"]["score"])
    return ranked[len(ranked) // 2]


def main(site):
    failed = False
    with browser.serve(site) as address:
        for preset in ["mobile", "desktop"]:
            reports = [audit(address, preset) for _ in range(RUNS)]
            runs = [round(100 * r["categories"]["performance"]["score"]) for r in reports]
            report = median_report(reports)
            # As Lighthouse shows them: 99.5 and over is 100.
            scores = {c: round(100 * report["categories"][c]["score"]) for c in CATEGORIES}
            print(f"lighthouse {report['lighthouseVersion']} {preset}: {scores} "
                  f"(median of {RUNS}; performance {runs})")
            below = shortfalls(report)
            for line in below:
                print(f"  under full marks: {line}")
            if any(score < 100 for score in scores.values()) and below:
                failed = True
    print("lighthouse: " + ("FAILED" if failed else "passed"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
