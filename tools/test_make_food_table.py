"""Tests for make_food_table.py on a tiny hand-made ANSES-style table."""
import unittest

import make_food_table as m

KCAL = "Energie, Règlement UE N° 1169/2011 (kcal/100g)"
JONES_KJ = "Energie, N x facteur Jones, avec fibres (kJ/100g)"


def source_name(name):
    # ANSES writes the Jones energy names with two blanks before the unit.
    return name.replace("fibres (", "fibres  (")


def pad(number):
    return number.rjust(20)


def make_source(foods):
    """foods: list of (group code, group name, food code, food name, {constituent: cell}).

    The constituents are written in reverse order to prove the mapping is by name."""
    columns = list(reversed(m.CONSTITUENTS))
    lines = [";".join(m.ID_COLUMNS + [source_name(c) for c in columns])]
    for code, group, food, name, values in foods:
        lines.append(";".join([code, group, food, name] + [values.get(c, "-") for c in columns]))
    return ("\n".join(lines) + "\n").encode("cp1252")


FOODS = [
    ("01.1", "Farines et amidons", "4090", "Fécule de pomme de terre",
     {KCAL: pad("348"), JONES_KJ: pad("1480"), "Glucides (g/100g)": pad("86.3"),
      "Cendres (g/100g)": pad("1E-6"), "Zinc (mg/100g)": "0"}),
    ("05.0", '"Céréales ""équilibre"""', "16540", '"Bière ""spéciale"" (5-6° alcool)"',
     {KCAL: "traces", "Glucides (g/100g)": pad("2.8E-15"),
      "AG 10:0, caprique (g/100g)": pad("1.5E-6"), "Sucres (g/100g)": "< 0.17",
      "AG 4:0, butyrique (g/100g)": "< 1E-6"}),
    ("28.0", "Epices", "11000", "Pain bis (T80\u00a0ou T110)\u00a0",
     {"Vitamine K1 (µg/100g)": pad("2E-15"), "Cuivre (mg/100g)": pad("0.043")}),
]


class MakeFoodTableTest(unittest.TestCase):
    def setUp(self):
        self.data = m.convert(make_source(FOODS))
        lines = self.data[:-1].decode("cp1252").split("\r\n")
        self.header = lines[0].split(";")
        self.rows = [dict(zip(self.header, line.split(";"))) for line in lines[1:-1]]

    def test_line_ends_and_single_final_nul(self):
        self.assertTrue(self.data.endswith(b"\r\n\x00"))
        self.assertEqual(self.data.count(b"\x00"), 1)
        self.assertEqual(self.data.count(b"\r\n"), 4)
        self.assertEqual(self.data.count(b"\n"), 4)
        self.assertEqual(self.data.count(b"\r"), 4)

    def test_header_is_ours_and_values_follow_their_names(self):
        self.assertEqual(self.header, m.HEADER)
        self.assertEqual(len(self.rows), 3)
        for row in self.rows:
            self.assertEqual(len(row), 65)
        self.assertEqual(self.rows[0][KCAL], "348")
        self.assertEqual(self.rows[0][JONES_KJ], "1480")
        self.assertEqual(self.rows[0]["Zinc (mg/100g)"], "0")
        self.assertEqual(self.rows[0]["Acides organiques (g/100g)"], "-")

    def test_padding_and_quotes_removed(self):
        self.assertEqual(self.rows[0]["Glucides (g/100g)"], "86.3")
        self.assertEqual(self.rows[2]["Cuivre (mg/100g)"], "0.043")
        self.assertEqual(self.rows[1]["ORIGGPFR"], 'Céréales "équilibre"')
        self.assertEqual(self.rows[1]["ORIGFDNM"], 'Bière "spéciale" (5-6° alcool)')
        self.assertEqual(self.rows[2]["ORIGFDNM"], "Pain bis (T80\u00a0ou T110)\u00a0")
        self.assertEqual(self.rows[1][KCAL], "traces")
        self.assertEqual(self.rows[1]["Sucres (g/100g)"], "< 0.17")

    def test_group_codes_read_as_numbers(self):
        self.assertEqual([r["ORIGGPCD"] for r in self.rows], ["1.1", "5", "28"])
        for code, expected in [("05", "5"), ("12.3", "12.3"), ("36", "36")]:
            self.assertEqual(m.group_code(code), expected)

    def test_e_notation(self):
        self.assertEqual(self.rows[0]["Cendres (g/100g)"], "1.00E-06")
        self.assertEqual(self.rows[1]["AG 10:0, caprique (g/100g)"], "1.50E-06")
        self.assertEqual(self.rows[1]["Glucides (g/100g)"], "2.80E-15")
        self.assertEqual(self.rows[2]["Vitamine K1 (µg/100g)"], "2.00E-15")
        self.assertEqual(self.rows[1]["AG 4:0, butyrique (g/100g)"], "< 1E-6")

    def test_unknown_column_fails(self):
        source = make_source(FOODS).replace(b"Zinc", b"Etain", 1)
        with self.assertRaises(SystemExit):
            m.convert(source)


if __name__ == "__main__":
    unittest.main()
