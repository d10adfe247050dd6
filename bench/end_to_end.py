#!/usr/bin/env python3
"""Times whole plenavo processes against pdfgrep, and prints Markdown tables of medians."""

import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

# Each lies on at most a twentieth of the pages of the R reference manual.
WORDS = ["regression", "bootstrap", "eigenvalue", "unicode", "likelihood"]


@dataclass
class Cost:
    seconds: float
    megabytes: float


class Bench:
    """Runs commands with their caches and settings in a folder of its own."""

    def __init__(self, plenavo, scratch, runs, cpu_time):
        self.plenavo, self.scratch, self.runs, self.cpu_time = plenavo, scratch, runs, cpu_time
        self.environment = dict(os.environ, LC_ALL="C.UTF-8", XDG_CACHE_HOME=scratch / "cache",
                                XDG_CONFIG_HOME=scratch / "config")

    def run(self, *command):
        # A child of this interpreter would inherit its peak memory; one of time(1) does not.
        peak = self.scratch / "peak"
        start, used = time.perf_counter(), processor_time_of_children()
        self.check(subprocess.run(["time", "-qf", "%M", "-o", peak, *command], env=self.environment,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True))
        if self.cpu_time:
            seconds = processor_time_of_children() - used
        else:
            seconds = time.perf_counter() - start
        return Cost(seconds, int(peak.read_text()) / 1024)

    def output(self, *command):
        return self.check(subprocess.run(command, env=self.environment, capture_output=True,
                                         text=True)).stdout

    @staticmethod
    def check(done):
        if done.returncode not in (0, 1):
            sys.exit(f"{' '.join(map(str, done.args))} failed:\n{done.stderr}")
        return done

    def measure(self, command, words, before=lambda: None):
        """The median time and the highest peak of command(word), over the words."""
        costs = []
        for word in words:
            before()
            costs.append(self.run(*command(word)))
        return Cost(statistics.median(cost.seconds for cost in costs),
                    max(cost.megabytes for cost in costs))

    def slow(self, command, before=lambda: None):
        return self.measure(command, WORDS[:self.runs], before)

    def fast(self, command):
        self.run(*command(WORDS[0]))
        return self.measure(command, WORDS * self.runs)

    def search(self, target, *options):
        return lambda word: [self.plenavo, "search", *options, word, target]

    def forget_cache(self):
        shutil.rmtree(self.scratch / "cache" / "plenavo", ignore_errors=True)


def processor_time_of_children():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def duration(seconds):
    return f"{seconds:.2f} s" if seconds >= 1 else f"{seconds * 1000:.0f} ms"


def print_row(*cells):
    print("| " + " | ".join(cells) + " |", flush=True)


def print_head(title, *cells):
    print(f"\n### {title}\n")
    print_row(*cells)
    print_row(*["---"] * len(cells))


def pdfs_in(target):
    return sorted(target.glob("*.pdf")) if target.is_dir() else [target]


def count_pages(pdf):
    return int(subprocess.check_output(["qpdf", "--warning-exit-0", "--show-npages", pdf]))


def compare(bench, title, target):
    pdfs = pdfs_in(target)
    print_head(f"{title}, {sum(map(count_pages, pdfs)):,} pages", "work", "plenavo", "peak memory",
               "yardstick", "its time", "plenavo is")

    def row(work, ours, yardstick, theirs):
        print_row(work, duration(ours.seconds), f"{ours.megabytes:.0f} MB", yardstick,
                  duration(theirs.seconds), f"{theirs.seconds / ours.seconds:.1f}× as fast")

    def pdfgrep(*options):
        return lambda word: ["pdfgrep", *options, word, *pdfs]

    plain = bench.slow(pdfgrep("-ic"))
    uncached = bench.slow(bench.search(target, "--no-cache", "-c"))
    row("`search --no-cache -c`", uncached, "`pdfgrep -ic`", plain)
    row("the same", uncached, "`mutool draw -F txt`",
        bench.slow(lambda _: ["mutool", "draw", "-q", "-F", "txt", "-o", os.devnull, *pdfs]))
    row("first search, filling the cache",
        bench.slow(bench.search(target, "-c"), bench.forget_cache), "`pdfgrep -ic`", plain)
    row("`search -c` from the cache", bench.fast(bench.search(target, "-c")),
        "`pdfgrep --cache -ic`", bench.fast(pdfgrep("--cache", "-ic")))
    row("the same with contexts", bench.fast(bench.search(target)),
        "`pdfgrep --cache -in`", bench.fast(pdfgrep("--cache", "-in")))

    copies = [bench.scratch / f"copy-{n}.pdf" for n in range(len(pdfs))]
    row("`embed`", bench.slow(lambda _: [bench.plenavo, "embed", *copies],
                              lambda: list(map(shutil.copyfile, pdfs, copies))),
        "`pdfgrep -ic`", plain)
    compare_pages_found(bench, target, pdfs)


def compare_pages_found(bench, target, pdfs):
    """Says how many pages each finds: the two extract text differently, so a few may differ."""
    def plenavo(word):
        counts = bench.output(bench.plenavo, "search", "-c", word, target).splitlines()
        return sum(int(line.rpartition(":")[2]) for line in counts)

    def pdfgrep(word):
        return len(bench.output("pdfgrep", "--cache", "-ip", word, *pdfs).splitlines())

    found = [f"{word} {plenavo(word)} / {pdfgrep(word)}" for word in WORDS[:bench.runs]]
    print(f"\nPages with hits, plenavo / `pdfgrep -ip`: {', '.join(found)}.")


def scale(bench, title, unit, targets):
    """Shows how the cost grows: `targets` pairs a size with a file or folder of that size."""
    print_head(title, unit, "`--no-cache`", "first search", "from the cache")
    for size, target in targets:
        options = ["-c", "-m", "1000000"]
        costs = [bench.slow(bench.search(target, "--no-cache", *options)),
                 bench.slow(bench.search(target, *options), bench.forget_cache),
                 bench.slow(bench.search(target, *options))]
        print_row(f"{size:,}", *[f"{duration(c.seconds)}, {c.megabytes:.0f} MB" for c in costs])


def qpdf(source, last_page, *output):
    subprocess.check_call(["qpdf", "--warning-exit-0", "--empty", "--pages", source,
                           f"1-{last_page}", "--", *output])


def beginnings(bench, manual):
    pages = count_pages(manual)
    for count in (max(pages // 4, 1), max(pages // 2, 1), pages):
        qpdf(manual, count, path := bench.scratch / f"first-{count}.pdf")
        yield count, path


def folders_of_small_files(bench, manual):
    most = min(count_pages(manual), 1000)
    for count in (max(most // 10, 1), most):
        (folder := bench.scratch / f"files-{count}").mkdir()
        qpdf(manual, count, "--split-pages", folder / "%d.pdf")
        yield count, folder


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("plenavo", type=Path)
    parser.add_argument("manual", type=Path, help="one long PDF")
    parser.add_argument("folder", type=Path, help="a folder of PDFs")
    parser.add_argument("--runs", type=int, default=3, choices=range(1, len(WORDS) + 1))
    parser.add_argument("--cpu-time", action="store_true",
                        help="measure the processor time of each process, on a busy machine")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        bench = Bench(options.plenavo, Path(scratch), options.runs, options.cpu_time)
        print("Processor time, user and system." if options.cpu_time else "Wall-clock time.")
        compare(bench, options.manual.name, options.manual)
        compare(bench, f"A folder of {len(pdfs_in(options.folder))} PDFs", options.folder)
        scale(bench, "More pages", "pages", beginnings(bench, options.manual))
        scale(bench, "More files, of one page each", "files",
              folders_of_small_files(bench, options.manual))


if __name__ == "__main__":
    main()
