// Reads a food file (semicolon-separated, Windows-1252, CR LF) into a FoodTable.
#pragma once

#include "foodbase/FoodTable.h"

#include <QByteArrayView>
#include <functional>
#include <optional>

struct FoodFileError {
    int line = 0; // 1-based; 0 when the file as a whole failed
    QString reason;
};

class FoodFileReader {
public:
    // The complete table takes 773 kB and 2,643 lines: a file of several megabytes or tens of
    // thousands of lines is no food base, and refusing it keeps the memory a base can take small.
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
    static constexpr int kMaxRows = 20000;
    // Group code, group name, food code and food name come first on every line.
    static constexpr int kIdentityFieldCount = 4;

    // Called once per line stored: the row just stored and the number of rows of the file.
    using Progress = std::function<void(int row, int rowCount)>;

    explicit FoodFileReader(QString path)
        : m_path(std::move(path))
    {}

    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // The table, or nullopt with error() telling what went wrong.
    std::optional<FoodTable> read();
    // The same for bytes already in memory.
    std::optional<FoodTable> parse(QByteArrayView bytes);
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
