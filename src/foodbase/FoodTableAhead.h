// A food file's bytes parsed on a thread of its own before the file is read: the start parses the
// complete table while the first window is built, and its load takes that table when the working
// file holds those very bytes. Parsing is a function of the bytes alone, so the table is the one
// the load would have made.
#pragma once

#include "foodbase/FoodTable.h"

#include <QByteArray>
#include <future>
#include <optional>

class FoodTableAhead {
public:
    void parse(QByteArray bytes);
    // The table parsed ahead, when the file at `path` holds the bytes it was parsed from and they
    // parsed without fault; nullopt otherwise, the file then being read as usual. Either way what
    // was parsed ahead is let go: it serves one load.
    std::optional<FoodTable> take(const QString& path);

private:
    QByteArray m_bytes;
    // Its destruction waits for the thread.
    std::future<std::optional<FoodTable>> m_table;
};
