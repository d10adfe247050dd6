#!/usr/bin/env python3
"""Checks that a query finds the same pages page by page, from the cache and from an embedded index.

docs/three-roads.md says where they may differ.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from manuals import parse_arguments

LEAST_AGREEMENT = 0.99

QUERIES = [
    ["regression"],
    ["eigen"],
    ["x86_64"],
    ["data.frame"],
    ["read.table("],
    ["linear model"],
    ["the default method"],
    ["-w", "environment"],
    ["-w", "lm"],
    ["-w", "random number generator"],
    ["-s", "Fortran"],
    ["-s", "-w", "NULL"],
    ["--stem", "computing"],
    ["--stem", "fitted models"],
    ["--any", "bootstrap unicode postscript"],
    ["--any", "-w", "spline kernel"],
    ["--all", "matrix locale"],
    ["--all", "matrix zzyzx"],
    ["--all", "--near=5", "vector length"],
    ["--all", "--near=20", "-w", "file connection encoding"],
    ["Jose"],
    ["--no-ignore-diacritics", "José"],
    ["-s", "-w", "Härdle"],
    ["--no-ignore-width", "byte"],
    ["--start-page", "40", "warning"],
    ["--in", "bookmarks", "data"],
    ["--in", "info", "pdftex"],
    ["--where", "modified>2000-01-01", "quantile"],
    ["--where", "title!=draft", "quantile"],
    ["--boolean", "(spline or kernel) and not zzyzx"],
]


class Road:
    """A copy of the manuals with a cache of its own, which is searched in one way."""

    def __init__(self, source, plenavo, folder, manuals):
        self.source, self.plenavo, self.folder = source, plenavo, folder
        self.environment = dict(os.environ, XDG_CACHE_HOME=folder / "cache",
                                XDG_CONFIG_HOME=folder / "config")
        (folder / "manuals").mkdir(parents=True)
        copies = [shutil.copy(manual, folder / "manuals") for manual in manuals]
        if source == "cache":
            self.run("search", "-c", "anything", "manuals")
        elif source == "index":
            self.run("embed", *copies)

    def run(self, *arguments):
        done = subprocess.run([self.plenavo, *arguments], cwd=self.folder, env=self.environment,
                              capture_output=True, text=True)
        if done.returncode not in (0, 1):
            sys.exit(f"plenavo {' '.join(map(str, arguments))} failed:\n{done.stderr}")
        return done.stdout

    def pages(self, query):
        """The context of each page with hits, by file and page."""
        options = ["--no-cache"] if self.source == "pages" else []
        output = self.run("search", "--json", *options, *query, "manuals")
        found = [json.loads(line) for line in output.splitlines()]
        # Without an index a boolean query builds one for the occasion.
        expected = "cache" if self.source == "pages" and "--boolean" in query else self.source
        for hit in found:
            if hit["source"] != expected:
                sys.exit(f"{hit['file']} was answered from {hit['source']}, not from {expected}")
        return {(Path(hit["file"]).name, hit["page"] or 0): hit["context"] for hit in found}


def compare(roads, query):
    """Prints each page that some road misses, and returns how many are common and how many found."""
    answers = {road.source: road.pages(query) for road in roads}
    found = set().union(*answers.values())
    disputed = [page for page in sorted(found) if any(page not in a for a in answers.values())]
    print(f"{len(found):6} pages {len(disputed):4} differ   {' '.join(query)}", flush=True)
    for page in disputed:
        sources = [source for source, answer in answers.items() if page in answer]
        context = answers[sources[0]][page].replace("\n", " / ")
        print(f"           {page[0]}:{page[1]} only from {', '.join(sources)}: {context[:100]}")
    return len(found) - len(disputed), len(found)


def main():
    arguments = parse_arguments(__doc__)
    manuals = arguments.pdfs

    with tempfile.TemporaryDirectory() as scratch:
        roads = [Road(source, arguments.plenavo, Path(scratch) / source, manuals)
                 for source in ("pages", "cache", "index")]
        common, found = map(sum, zip(*(compare(roads, query) for query in QUERIES)))
    print(f"The three roads agree on {common} of {found} pages.")
    return 0 if found and common >= LEAST_AGREEMENT * found else 1


if __name__ == "__main__":
    sys.exit(main())
