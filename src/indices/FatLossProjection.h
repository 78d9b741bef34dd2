// How many days of the listed day would burn the excess fat when the intake stays at the basal
// metabolism: the text of the energy panel's message frame, its state (which the panel shows by
// a colour) and its font size.
#pragma once

#include "platform/Prompts.h"

#include <QString>
#include <functional>
#include <optional>

struct ProjectionInputs {
    QString excessFat;     // kilograms, as the body-fat chart writes them
    QString totalCalories; // the day's kilocalories
    QString totalHours;
    int basalMetabolism = 0; // the daily intake the projection assumes
    QString metabolismLine;
    QString energyListName;
};

struct ProjectionFrame {
    enum class State { NoExcessFat, Losing, NotEnoughActivity };
    State state = State::NoExcessFat;
    QString text; // lines joined by CR LF
    int pointSize = 10;
};

// Width of one line of text in the frame's font at the given size, in twips.
using TextWidthInTwips = std::function<int(const QString& line, int pointSize)>;

inline const QString kProjectionFont = u"Times New Roman"_qs;
constexpr int kProjectionFrameWidthTwips = 8745;

ProjectionFrame fatLossProjection(const ProjectionInputs& inputs, const TextWidthInTwips& textWidth);

// The sentence shown on request instead of the projection, or nothing when the day burns no
// more than the basal metabolism (then `notEnoughCaloriesPrompt` is shown).
std::optional<QString> projectionSentence(const ProjectionInputs& inputs);
Prompt notEnoughCaloriesPrompt();
