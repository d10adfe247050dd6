#!/usr/bin/env python3
"""Checks that plenavo reports a word or phrase on the pages where pdftotext shows it.

pdftotext is the yardstick: its text of each page is folded as plenavo folds words (case,
diacritics, ligatures), a word that a typesetter hyphenated at a line's end is joined, and the
query is looked for in it. Every page that only one of the two reports is printed.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

from manuals import parse_arguments

LEAST_AGREEMENT = 0.98

# Whole words and phrases, and parts of words. Letters only, so that no rule for punctuation is
# needed to say where they are.
WORDS = [
    "regression", "bootstrap", "eigenvalue", "unicode", "likelihood", "quantile", "environment",
    "namespace", "fortran", "postscript", "vector", "matrix", "locale", "encoding", "warning",
    "deprecated", "formula", "graphics", "compiler", "package",
]
PHRASES = [
    "linear model", "the default method", "random number generator", "see also", "data frame",
    "character string", "missing values", "for example", "the same as", "numeric vector",
    "is not", "of the",
]
PARTS = ["regress", "eigen", "ptr", "ization", "ulat"]


def fold(text):
    """Lower case without diacritics, with ligatures and other compatibility forms spelled out."""
    text = unicodedata.normalize("NFKD", unicodedata.normalize("NFKC", text).casefold())
    return "".join(c for c in text if not unicodedata.combining(c))


# "regres-" at a line's end and "sion" on the next, as a typesetter breaks a word. A single letter
# before the hyphen ("x-") and a capital after it ("Newton-Raphson") belong to the word.
TYPESET_BREAK = re.compile(r"(?<![^\W\d_])([^\W\d_]{2,})-[ \t]*\n\s*(?=[^\W\d_A-Z])")


def words_of(text):
    """The runs of letters and digits. Punctuation between blanks ("a / b") is a word of its own,
    which no query here matches."""
    return [word for chunk in text.split() for word in re.findall(r"[^\W_]+", chunk) or [chunk]]


def pages_of(pdf):
    """pdftotext's text of each page, folded, as its words and as one line."""
    text = subprocess.run(["pdftotext", "-q", "-enc", "UTF-8", pdf, "-"], capture_output=True,
                          text=True, check=True).stdout
    pages = text.split("\f")[:-1] or [text]
    folded = []
    for page in pages:
        joined = fold(TYPESET_BREAK.sub(r"\1", page))
        folded.append((words_of(joined), " ".join(joined.split())))
    return folded


def matches(words, wanted, whole):
    """Whether the words hold the phrase. Unless whole, its first word may end a word of the page
    and its last begin one, and a single word may lie anywhere in one."""
    if whole:
        return words == wanted
    if len(wanted) == 1:
        return wanted[0] in words[0]
    return (words[0].endswith(wanted[0]) and words[1:-1] == wanted[1:-1] and
            words[-1].startswith(wanted[-1]))


def reference(pages, query, whole):
    """The pages on which pdftotext shows the query."""
    wanted = fold(query).split()
    n = len(wanted)
    return {number for number, (words, _) in enumerate(pages, 1)
            if any(matches(words[i:i + n], wanted, whole) for i in range(len(words) - n + 1))}


def reported(plenavo, environment, pdf, query, whole):
    """The pages that a search page by page reports."""
    options = ["-w"] if whole else []
    done = subprocess.run([plenavo, "search", "--json", "--no-cache", *options, query, pdf],
                          env=environment, capture_output=True, text=True)
    if done.returncode not in (0, 1):
        sys.exit(f"plenavo search {query} {pdf} failed:\n{done.stderr}")
    return {json.loads(line)["page"] for line in done.stdout.splitlines()}


def compare(plenavo, environment, pdf, pages, query, whole):
    """Prints each page that only one side reports, and returns how many agree and how many are
    found."""
    ours = reported(plenavo, environment, pdf, query, whole)
    theirs = reference(pages, query, whole)
    found, agreed = ours | theirs, ours & theirs
    shown = ("-w " if whole else "") + query
    print(f"{pdf.name:16} {len(found):6} pages {len(found - agreed):4} differ   {shown}",
          flush=True)
    for page in sorted(found - agreed):
        side = "plenavo" if page in ours else "pdftotext"
        print(f"           page {page} only in {side}: {pages[page - 1][1][:100]}")
    return len(agreed), len(found)


def main():
    arguments = parse_arguments(__doc__)
    pdfs = arguments.pdfs
    queries = ([(word, True) for word in WORDS + PHRASES] +
               [(phrase, False) for phrase in PHRASES + PARTS])

    agreed = found = 0
    with tempfile.TemporaryDirectory() as scratch:
        environment = dict(os.environ, XDG_CACHE_HOME=f"{scratch}/cache",
                           XDG_CONFIG_HOME=f"{scratch}/config")
        for pdf in pdfs:
            pages = pages_of(pdf)
            for query, whole in queries:
                common, either = compare(arguments.plenavo, environment, pdf, pages, query, whole)
                agreed, found = agreed + common, found + either
    share = agreed / found if found else 0
    print(f"plenavo and pdftotext agree on {agreed} of {found} pages ({100 * share:.2f}%).")
    return 0 if share >= LEAST_AGREEMENT else 1


if __name__ == "__main__":
    sys.exit(main())
