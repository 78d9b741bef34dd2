// What the composition reports read from the main window's two lists, as plain values.
#pragma once

#include "menu/CompositionReport.h"

#include <optional>

class ReportSource {
public:
    virtual ~ReportSource() = default;

    // The food selected in the food list, or nothing when no food is selected.
    virtual std::optional<FoodReport> selectedFood() const = 0;
    virtual MenuReport currentMenu() const = 0;
    // The components whose columns are shown in the list the subject comes from.
    virtual QList<int> shownComponents(ReportSubject subject) const = 0;
};
