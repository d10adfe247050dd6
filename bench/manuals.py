"""What the checks on the R manuals share: where the manuals are, and how a check is called."""

import argparse
from pathlib import Path

MANUALS = Path("/usr/share/R/doc/manual")


def parse_arguments(description):
    """The plenavo to check, and the PDFs to check it on: by default the manuals of r-doc-pdf."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("plenavo", type=lambda name: Path(name).resolve())
    parser.add_argument("pdfs", nargs="*", type=Path, help="the manuals of r-doc-pdf by default")
    arguments = parser.parse_args()
    if not arguments.pdfs:
        arguments.pdfs = [*sorted(MANUALS.glob("R-*.pdf")), MANUALS / "fullrefman.pdf"]
    return arguments
