#!/usr/bin/env python3
"""Build Calorama's food file from the ANSES Ciqual 2016 table.

Usage: python3 tools/make_food_table.py SOURCE.csv OUTPUT.txt

The source is the CSV published by ANSES (Windows-1252, ";" separated, LF,
numbers padded with spaces, CSV quotes around fields that contain '"').
The food file the program loads is Windows-1252 too, but with CR LF line
ends, no quoting, no padding, constituents in the order of CONSTITUENTS below and
a single NUL byte after the last line.
"""
import csv
import io
import re
import sys

ENCODING = "cp1252"

# The food file's columns, in the order the program expects them.
ID_COLUMNS = ["ORIGGPCD", "ORIGGPFR", "ORIGFDCD", "ORIGFDNM"]
CONSTITUENTS = [
    "Acides organiques (g/100g)",
    "AG 10:0, caprique (g/100g)",
    "AG 12:0, laurique (g/100g)",
    "AG 14:0, myristique (g/100g)",
    "AG 16:0, palmitique (g/100g)",
    "AG 18:0, stéarique (g/100g)",
    "AG 18:1 9c (n-9), oléique (g/100g)",
    "AG 18:2 9c,12c (n-6), linoléique (g/100g)",
    "AG 18:3 c9,c12,c15 (n-3), alpha-linolénique (g/100g)",
    "AG 20:4 5c,8c,11c,14c (n-6), arachidonique (g/100g)",
    "AG 20:5 5c,8c,11c,14c,17c (n-3) EPA (g/100g)",
    "AG 22:6 4c,7c,10c,13c,16c,19c (n-3) DHA (g/100g)",
    "AG 4:0, butyrique (g/100g)",
    "AG 6:0, caproïque (g/100g)",
    "AG 8:0, caprylique (g/100g)",
    "AG monoinsaturés (g/100g)",
    "AG polyinsaturés (g/100g)",
    "AG saturés (g/100g)",
    "Alcool (g/100g)",
    "Amidon (g/100g)",
    "Beta-Carotène (µg/100g)",
    "Calcium (mg/100g)",
    "Cendres (g/100g)",
    "Chlorure (mg/100g)",
    "Cholestérol (mg/100g)",
    "Cuivre (mg/100g)",
    "Eau (g/100g)",
    "Energie, N x facteur Jones, avec fibres (kcal/100g)",
    "Energie, N x facteur Jones, avec fibres (kJ/100g)",
    "Energie, Règlement UE N° 1169/2011 (kcal/100g)",
    "Energie, Règlement UE N° 1169/2011 (kJ/100g)",
    "Fer (mg/100g)",
    "Fibres alimentaires (g/100g)",
    "Glucides (g/100g)",
    "Iode (µg/100g)",
    "Lipides (g/100g)",
    "Magnésium (mg/100g)",
    "Manganèse (mg/100g)",
    "Phosphore (mg/100g)",
    "Polyols totaux (g/100g)",
    "Potassium (mg/100g)",
    "Protéines (g/100g)",
    "Protéines brutes, N x 6.25 (g/100g)",
    "Rétinol (µg/100g)",
    "Sel chlorure de sodium (g/100g)",
    "Sélénium (µg/100g)",
    "Sodium (mg/100g)",
    "Sucres (g/100g)",
    "Vitamine B1 ou Thiamine (mg/100g)",
    "Vitamine B12 (µg/100g)",
    "Vitamine B2 ou Riboflavine (mg/100g)",
    "Vitamine B3 ou PP ou Niacine (mg/100g)",
    "Vitamine B5 ou Acide pantothénique (mg/100g)",
    "Vitamine B6 (mg/100g)",
    "Vitamine B9 ou Folates totaux (µg/100g)",
    "Vitamine C (mg/100g)",
    "Vitamine D (µg/100g)",
    "Vitamine E (mg/100g)",
    "Vitamine K1 (µg/100g)",
    "Vitamine K2 (µg/100g)",
    "Zinc (mg/100g)",
]
HEADER = ID_COLUMNS + CONSTITUENTS

GROUP_CODE = re.compile(r"(\d+)(?:\.(\d+))?")
NUMBER = re.compile(r"\d+(?:\.\d+)?")
E_NUMBER = re.compile(r"\d+(?:\.\d+)?E[+-]?\d+", re.IGNORECASE)
MARKER = re.compile(r"-|traces|< \S+")


def normalise_name(name):
    # ANSES wrote some names with doubled blanks; compare them blank-insensitively.
    return re.sub(r"\s+", " ", name.strip())


def column_order(source_header):
    """Index in the source row of each of our columns, matched by name."""
    index = {normalise_name(name): i for i, name in enumerate(source_header)}
    missing = [name for name in HEADER if name not in index]
    if missing or len(source_header) != len(HEADER):
        sys.exit("source columns do not match ours; missing: %s" % missing)
    return [index[name] for name in HEADER]


def group_code(code):
    """'01.1' -> '1.1', '05' and '05.0' -> '5': the code read as a number."""
    match = GROUP_CODE.fullmatch(code)
    if not match:
        sys.exit("unexpected group code %r" % code)
    whole, fraction = match.group(1), (match.group(2) or "").rstrip("0")
    return str(int(whole)) + ("." + fraction if fraction else "")


def constituent(cell):
    """Unpadded value; bare E-notation rewritten as 1.50E-06."""
    value = cell.strip(" ")
    if E_NUMBER.fullmatch(value):
        return "%.2E" % float(value)
    if NUMBER.fullmatch(value) or MARKER.fullmatch(value):
        return value
    sys.exit("unexpected constituent value %r" % cell)


def convert(source_bytes):
    text = source_bytes.decode(ENCODING)
    rows = list(csv.reader(io.StringIO(text, newline=""), delimiter=";"))
    order = column_order(rows[0])
    lines = [";".join(HEADER)]
    for number, row in enumerate(rows[1:], start=2):
        if len(row) != len(HEADER):
            sys.exit("line %d has %d fields, not %d" % (number, len(row), len(HEADER)))
        fields = [row[i] for i in order]
        if any(";" in field for field in fields):
            sys.exit("line %d: a field contains ';'" % number)
        fields[0] = group_code(fields[0])
        fields[4:] = [constituent(cell) for cell in fields[4:]]
        lines.append(";".join(fields))
    # The program's reader expects the file to end with a NUL after the last line.
    return ("\r\n".join(lines) + "\r\n").encode(ENCODING) + b"\0"


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: make_food_table.py SOURCE.csv OUTPUT.txt")
    with open(argv[1], "rb") as source:
        data = convert(source.read())
    with open(argv[2], "wb") as output:
        output.write(data)


if __name__ == "__main__":
    main(sys.argv)
