// Reads a food file (semicolon-separated, Windows-1252, CR LF) into a FoodTable.
#pragma once

#include "foodbase/FoodTable.h"

#include <functional>
#include <optional>

struct FoodFileError {
    int line = 0; // 1-based; 0 when the file as a whole failed
    QString reason;
};

class FoodFileReader {
public:
    // Called once per line stored: the row just stored and the number of rows of the file.
    using Progress = std::function<void(int row, int rowCount)>;

    explicit FoodFileReader(QString path)
        : m_path(std::move(path))
    {}

    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // The table, or nullopt with error() telling what went wrong.
    std::optional<FoodTable> read();
    const FoodFileError& error() const { return m_error; }

    // The fields of one line; a last piece after a final ";" that is empty or only blanks and
    // TABs is not a field (lines the program writes end with ";" and a TAB).
    static QList<QStringView> splitFields(QStringView line);

private:
    std::optional<FoodTable> fail(int line, QString reason);

    QString m_path;
    Progress m_progress;
    FoodFileError m_error;
};
