// What a computation hands to the chart: its rows of label and value, its attribute text and
// its width.
#pragma once

#include <QList>
#include <QString>

struct ChartRow {
    QString label;
    QString value;
};

struct Chart {
    QList<ChartRow> table; // one row per bar or slice
    QString params;        // "key=value" attributes joined by ";"
    int widthTwips = 9615;
};
