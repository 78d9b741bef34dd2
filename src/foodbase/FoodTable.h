// The loaded food base: a grid of cells, row 0 the header, one row per food. Columns 0 to 3 hold
// group code, group name, food code and food name; component k sits in column k + 3.
//
// A component cell holds two things: the value the food file gives, at the file's own precision
// (what the analyses compute with), and the stored text, two decimals through the column's
// pattern or a marker as read (what the lists show and the files hold), with its value as the
// condition search and the diet rules read it.
//
// The complete table holds some 170,000 cells, most of them plain numbers: each cell is kept as
// the decimal the food file writes (its digits and its places, which give both its values
// exactly) or as a view of its text in one buffer, with its kinds in one byte, and the text of a
// plain number is only made, through its column's pattern, when someone asks for it. Copies share
// their storage until one of them is changed.
#pragma once

#include "foodbase/ComponentValue.h"

#include <QByteArrayView>
#include <QSharedDataPointer>
#include <QString>

class FoodTable {
public:
    FoodTable();
    FoodTable(int rowCount, int fieldCount);
    FoodTable(const FoodTable&);
    FoodTable(FoodTable&&) noexcept;
    FoodTable& operator=(const FoodTable&);
    FoodTable& operator=(FoodTable&&) noexcept;
    ~FoodTable();

    int rowCount() const;
    int fieldCount() const;
    int foodCount() const { return rowCount() > 0 ? rowCount() - 1 : 0; }

    // The cell's text as stored; a cell outside the grid reads as empty and cannot be set. A
    // component cell set from a text takes its values from that text.
    QString cell(int row, int column) const;
    void setCell(int row, int column, QStringView text);

    // A line of a food file, in Windows-1252, as row `row`: the header and the identity fields are
    // kept as read, component fields as storedComponent gives them, fields beyond the grid not at
    // all. Gives the line's number of fields, as FoodFileReader::splitFields counts them.
    int storeReadLine(int row, QByteArrayView line);

    // Adds `count` empty rows at the end, for foods made by the program (a home-made dish).
    void appendRows(int count);
    // Component k of a food made by the program: `value` is kept at full precision, its stored
    // text made through the column's pattern as a food file's number would be ("< x" and
    // "traces" as the food files write them, "-" when missing).
    void setValue(int row, int k, const ComponentValue& value);

    QString header(int column) const { return cell(0, column); }
    QString groupCode(int row) const { return cell(row, 0); }
    QString groupName(int row) const { return cell(row, 1); }
    QString foodName(int row) const { return cell(row, 3); }
    // A cell kept as text (names, codes, markers), without a copy; empty for a plain number.
    QStringView textView(int row, int column) const;

    // Component k (1 to 61) of a food as the food file gives it, at the file's own precision ("-",
    // an empty field or a word is missing); outside the grid it is missing.
    ComponentValue value(int row, int k) const;
    // Component k as its stored text reads (ComponentValue::ofStoredText): the two-decimal number
    // of a plain number, a marker's limit as read, an empty field's stored 0.
    ComponentValue storedValue(int row, int k) const;
    // Whether a cell is kept as a plain number, whose text is its stored number through the
    // column's pattern.
    bool isPlainNumber(int row, int column) const;
    // Writes the text of a cell kept as a plain number at `out`, which has room for
    // TextRules::DigitPattern::kLongestText bytes: the bytes (ASCII) of cell(row, column), made
    // without a string. Gives their end; nullptr, writing nothing, for any other cell.
    char* writePlainNumber(int row, int column, char* out) const;

    // The digit pattern plain numbers of a component column are stored with.
    static QStringView valuePattern(int column);

    // How a component field is stored: markers ("-", "traces", "<…", E-notation) as read, any
    // other text as its leading number through the column's pattern.
    static QString storedComponent(QStringView field, int column);

private:
    struct Storage;

    QSharedDataPointer<Storage> d;
};
