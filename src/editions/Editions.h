// The editions of the Ciqual table the program works on: the two it carries (2016, the default,
// and 2020) and the ones the user imported into "Editions"; which one is in use, remembered
// across runs; and the complete table of the edition in use.
#pragma once

#include "foodbase/FoodTable.h"
#include "platform/AppFolder.h"

#include <QList>
#include <QString>

struct Edition {
    QString name;   // as "Réglages" offers it: "Ciqual 2016", "Ciqual 2020", or an imported file's name
    QString file;   // its food file: a resource for the carried editions, a file of "Editions" otherwise
    QString source; // where the table comes from, as the about box and the reports name it

    bool operator==(const Edition&) const = default;
};

namespace Editions {

inline const QString kFolder = u"Editions"_qs;
// The file that remembers the edition in use: its name on one line; no file means the 2016 table.
inline const QString kChoiceFile = u"Edition.txt"_qs;

const Edition& ciqual2016();
const Edition& ciqual2020();

// The carried editions, then each food file of "Editions" (".txt") in French alphabetical order.
QList<Edition> available(const AppFolder& folder);

// The remembered edition; the 2016 table when none is remembered or the remembered one is gone.
Edition inUse(const AppFolder& folder);
// The remembered edition as it was chosen, also when its file has gone from "Editions" since, so
// that the start can say so before it falls back on the 2016 table; the 2016 table when none is
// remembered.
Edition remembered(const AppFolder& folder);
// Remembers `edition` as the one in use. Returns why it could not, in French, or "".
QString choose(const AppFolder& folder, const Edition& edition);

// The folder of the diet types' bases computed from the edition in use, relative to the program's
// folder: "Bds" for the 2016 table, "Bds/<edition>" for any other, so that editions never mix.
QString basesFolder(const AppFolder& folder);

// The bytes of the edition's food file, read within the food reader's bound.
QByteArray fileBytes(const Edition& edition, QString* error = nullptr);

// The complete table of the edition in use: the one place every part of the program that needs
// the whole table of the current edition reads it. Read once per edition while the program runs;
// an edition that cannot be read gives an empty table.
const FoodTable& completeTable(const AppFolder& folder);

} // namespace Editions
