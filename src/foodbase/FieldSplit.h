// How a line of a food file splits into fields: at every ";", a last piece after a final ";" that
// is empty or only blanks and TABs being no field (lines the program writes end with ";" and a
// TAB). Works on bytes as on UTF-16: the separators and blanks are the same single characters.
#pragma once

#include <QtGlobal>

namespace FieldSplit {

template <typename Text> bool isOnlyBlanks(Text text)
{
    for (auto ch : text) {
        if (ch != u' ' && ch != u'\t')
            return false;
    }
    return true;
}

// Whether the piece after the last ";" of a line, `column` fields in, is a field.
template <typename Text> bool isLastPieceAField(Text piece, int column)
{
    return column == 0 || !isOnlyBlanks(piece);
}

// Calls `store(column, field)` for each field of the line, without building their list; gives
// their number.
template <typename Text, typename Store> int forEachField(Text line, Store store)
{
    int column = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u';') {
            store(column++, line.sliced(start, i - start));
            start = i + 1;
        }
    }
    const Text last = line.sliced(start);
    if (!isLastPieceAField(last, column))
        return column;
    store(column, last);
    return column + 1;
}

} // namespace FieldSplit
