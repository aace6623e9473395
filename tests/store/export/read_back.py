#!/usr/bin/env python3
"""Reads the data tools' documents with the programs users read them with.

  read_back.py sheet FILE.xlsx
      every sheet as openpyxl reads it: a line "sheet NAME frozen CELL", then
      one line per row, cells separated by " | ": "n:NUMBER", "s:TEXT",
      "d:DATE-TIME FORMAT" for a number with a date format, "-" when empty
  read_back.py values FOLDER
      for every NAME.xml of the folder, NAME.csv read by pandas.read_csv and
      NAME.xlsx read by pandas.read_excel, both without options, against the
      XML's values
  read_back.py office FOLDER
      every NAME.xlsx of the folder converted to CSV by LibreOffice and by
      gnumeric's ssconvert, sheet by sheet, against the cells openpyxl reads
The comparisons print one line per difference and end with status 1 when
there is any; otherwise they print "ok" and the number of values compared.
"""
import csv
import datetime
import glob
import math
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

DAY_ZERO = datetime.datetime(1899, 12, 30)
LEADING = ["series", "type", "index", "label", "color", "x", "y"]
POINT_ATTRIBUTES = {"index", "text", "color"}


def days(value):
    """A cell's value as a number: date-times as days since 1899-12-30."""
    if isinstance(value, datetime.datetime):
        return (value - DAY_ZERO) / datetime.timedelta(days=1)
    if hasattr(value, "to_pydatetime"):
        return days(value.to_pydatetime())
    if isinstance(value, str):
        try:
            return float(value)
        except ValueError:
            return days(datetime.datetime.fromisoformat(value))
    return float(value)


def is_empty(value):
    return value is None or (isinstance(value, float) and math.isnan(value)) or value == ""


def same(a, b):
    if math.isnan(a) or math.isnan(b):
        return math.isnan(a) and math.isnan(b)
    # The XML has 15 significant digits; date-times are kept to the
    # millisecond.
    return math.isclose(a, b, rel_tol=1e-14, abs_tol=1e-8)


def xml_series(path):
    """The series of an XML export: title and, per point, the values by
    attribute name in document order."""
    series = []
    for element in ElementTree.parse(path).getroot().iter("series"):
        points = []
        for point in element.iter("point"):
            points.append([(name, float(value)) for name, value in point.attrib.items()
                           if name not in POINT_ATTRIBUTES])
        series.append((element.get("title"), points))
    return series


class Differences:
    def __init__(self):
        self.lines = []
        self.compared = 0

    def add(self, where, text):
        self.lines.append(f"{where}: {text}")

    def compare_point(self, where, xml_values, row, further):
        """The row's cells (x, y and the further columns by name) against the
        point's XML attributes: further lists by name, X and Y as a pair,
        since the XML writes the not-mandatory list first."""
        pair = []
        for name, value in xml_values:
            if name in further:
                cell = row.get(name)
                if is_empty(cell) or not same(days(cell), value):
                    self.add(where, f"{name} is {cell!r}, the XML has {value!r}")
                self.compared += 1
            else:
                pair.append(value)
        cells = [days(row[c]) for c in ("x", "y") if not is_empty(row.get(c))]
        if len(cells) != len(pair) or not all(map(same, sorted(cells), sorted(pair))):
            self.add(where, f"x and y are {cells!r}, the XML has {pair!r}")
        self.compared += len(pair)
        for name in further:
            if name not in dict(xml_values) and not is_empty(row.get(name)):
                self.add(where, f"{name} is {row.get(name)!r}, the XML has none")


def compare_values(folder):
    import pandas

    differences = Differences()
    for xml_path in sorted(glob.glob(os.path.join(folder, "*.xml"))):
        base = xml_path[:-4]
        name = os.path.basename(base)
        series = xml_series(xml_path)
        table = pandas.read_csv(base + ".csv")
        if list(table.columns[:len(LEADING)]) != LEADING:
            differences.add(name + ".csv", f"columns {list(table.columns)}")
            continue
        further = list(table.columns[len(LEADING):])
        for column in ["series", "type"]:
            if len(table) and table[column].dtype.kind != "O":
                differences.add(name + ".csv", f"column {column} is not text")
        for column in ["index", "x", "y"] + further:
            # Numbers, unless the column holds date-times.
            texts = [v for v in table[column] if isinstance(v, str)]
            if len(table) and table[column].dtype.kind not in "if" and all(
                    is_number(v) for v in texts):
                differences.add(name + ".csv", f"column {column} is not numeric")
        rows = table.to_dict("records")
        sheets = list(pandas.read_excel(base + ".xlsx", sheet_name=None).values())
        if len(sheets) != len(series):
            differences.add(name + ".xlsx", f"{len(sheets)} sheets for {len(series)} series")
            continue
        at = 0
        for (title, points), sheet in zip(series, sheets):
            sheet_rows = sheet.to_dict("records")
            if len(sheet_rows) != len(points):
                differences.add(name + ".xlsx", f"{len(sheet_rows)} rows for {len(points)} points")
            for i, values in enumerate(points):
                row = rows[at + i] if at + i < len(rows) else {}
                where = f"{name}.csv row {at + i + 2}"
                if row.get("series") != title or row.get("index") != i:
                    differences.add(where, f"is {row.get('series')!r} {row.get('index')!r}, "
                                    f"not {title!r} {i}")
                differences.compare_point(where, values, row, further)
                if i < len(sheet_rows):
                    differences.compare_point(f"{name}.xlsx {title} row {i + 2}", values,
                                              sheet_rows[i], list(sheet.columns[5:]))
            at += len(points)
        if at != len(rows):
            differences.add(name + ".csv", f"{len(rows)} rows for {at} points")
    return differences


def is_number(text):
    try:
        float(text)
        return True
    except ValueError:
        return False


def sheet_cells(path):
    """Every sheet of a workbook as openpyxl reads it: name, frozen cell and
    rows of cells (None when empty)."""
    import openpyxl

    workbook = openpyxl.load_workbook(path)
    sheets = []
    for sheet in workbook.worksheets:
        rows = [list(row) for row in sheet.iter_rows()]
        sheets.append((sheet.title, sheet.freeze_panes, rows))
    return sheets


def cell_text(cell):
    if cell.value is None:
        return "-"
    if isinstance(cell.value, datetime.datetime):
        return f"d:{cell.value.isoformat()} {cell.number_format}"
    if isinstance(cell.value, str):
        return "s:" + cell.value
    return f"n:{cell.value!r}"


def print_sheets(path):
    for title, frozen, rows in sheet_cells(path):
        print(f"sheet {title} frozen {frozen}")
        for row in rows:
            print(" | ".join(cell_text(cell) for cell in row))


def libreoffice_csv(workbooks, folder):
    """Every sheet of the workbooks as CSV written by LibreOffice, in one run:
    the file of a sheet is FOLDER/NAME-SHEET.csv."""
    # Comma, double quote, UTF-8 (76), from line 1, standard cell formats;
    # texts as shown, every sheet (-1) in a file of its own. A profile of its
    # own, so that no running instance or user setting takes part.
    subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(folder, "profile"),
                    "--headless", "--convert-to",
                    "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1",
                    "--outdir", folder] + workbooks,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return lambda workbook, index, title: os.path.join(
        folder, f"{os.path.splitext(os.path.basename(workbook))[0]}-{title}.csv")


def gnumeric_csv(workbooks, folder):
    """Every sheet of the workbooks as CSV written by ssconvert: the file of
    a sheet is FOLDER/NAME/sheetINDEX.csv."""
    for workbook in workbooks:
        out = os.path.join(folder, os.path.basename(workbook))
        os.makedirs(out)
        subprocess.run(["ssconvert", "--export-type=Gnumeric_stf:stf_csv", "-S", workbook,
                        os.path.join(out, "sheet%n.csv")],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return lambda workbook, index, title: os.path.join(
        folder, os.path.basename(workbook), f"sheet{index}.csv")


def compare_office(folder):
    differences = Differences()
    workbooks = sorted(glob.glob(os.path.join(folder, "*.xlsx")))
    for program, convert in (("soffice", libreoffice_csv), ("ssconvert", gnumeric_csv)):
        out = os.path.join(folder, program)
        os.makedirs(out)
        try:
            file_of = convert(workbooks, out)
        except subprocess.CalledProcessError as failure:
            differences.add(program, f"failed: {failure}")
            continue
        for workbook in workbooks:
            for index, (title, _, rows) in enumerate(sheet_cells(workbook)):
                path = file_of(workbook, index, title)
                where = f"{os.path.basename(workbook)} {program} sheet {title}"
                if not os.path.exists(path):
                    differences.add(where, "not written")
                    continue
                with open(path, newline="", encoding="utf-8") as f:
                    compare_cells(differences, where, rows, list(csv.reader(f)))
    return differences


def compare_cells(differences, where, rows, read):
    read = [r for r in read if any(r)]
    if len(read) != len(rows):
        differences.add(where, f"{len(read)} rows for {len(rows)}")
    for r, (row, texts) in enumerate(zip(rows, read)):
        texts = texts + [""] * (len(row) - len(texts))
        for cell, text in zip(row, texts):
            differences.compared += 1
            value = cell.value
            if value is None:
                ok = text == ""
            elif isinstance(value, str):
                ok = text == value
            else:
                try:
                    ok = same(days(shown_date(text)), days(value))
                    if isinstance(value, datetime.datetime):
                        # The date format shows whole seconds.
                        ok = abs(days(shown_date(text)) - days(value)) * 86400 < 1
                except ValueError:
                    ok = False
            if not ok:
                differences.add(f"{where} row {r + 1}", f"cell {text!r}, openpyxl reads {value!r}")


def shown_date(text):
    """A date as a spreadsheet program shows it ("2024/01/02 12:00:00") in
    ISO 8601."""
    return text.replace("/", "-")


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "sheet":
        print_sheets(path)
        return
    differences = compare_values(path) if kind == "values" else compare_office(path)
    for line in differences.lines:
        print(line)
    if differences.lines:
        sys.exit(1)
    print(f"ok {differences.compared}")


if __name__ == "__main__":
    main()
