// The colour the energy panel's message frame fades to, which says at a glance whether the listed
// day burns enough.
#pragma once

#include "indices/FatLossProjection.h"

#include <QColor>

namespace ProjectionColours {

QColor lowerColour(ProjectionFrame::State state);

} // namespace ProjectionColours
