// What the condition search needs of the main window: its table, and the food list it fills.
// The main window's side implements it, so this subsystem never reaches into that window.
#pragma once

#include <QList>
#include <QStringList>

class FoodTable;

class ConditionSearchTarget {
public:
    virtual ~ConditionSearchTarget() = default;

    virtual const FoodTable& foodTable() const = 0;
    // The rows the food list holds, as it shows them.
    virtual QList<QStringList> foodRows() const = 0;

    // Shows exactly components `components` (1 to 61) in the food list, each as wide as its bare
    // header name plus a margin; the menu list keeps its columns and nothing is saved.
    virtual void showOnlyComponents(const QList<int>& components) = 0;
    // The base-name label over the lists.
    virtual void setBaseCaption(const QString& caption) = 0;
    virtual void enlargeFoodZone() = 0;

    // Covers the buttons, empties and hides the lists and shows the loading panel.
    virtual void beginSearchDisplay() = 0;
    // Called at each food the first condition keeps: its table row and how many are kept so far.
    virtual void showSearchProgress(int row, int found) = 0;
    virtual void setFoodRows(const QList<QStringList>& rows) = 0;
    // Shows both lists again with the count, and uncovers the buttons.
    virtual void endSearchDisplay() = 0;
};
