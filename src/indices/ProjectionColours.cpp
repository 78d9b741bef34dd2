#include "indices/ProjectionColours.h"

namespace ProjectionColours {

QColor lowerColour(ProjectionFrame::State state)
{
    switch (state) {
    case ProjectionFrame::State::NoExcessFat:
        return {0x40, 0x40, 0x00};
    case ProjectionFrame::State::Losing:
        return {0x00, 0x00, 0x80};
    case ProjectionFrame::State::NotEnoughActivity:
        break;
    }
    return {0xFF, 0x00, 0x00};
}

} // namespace ProjectionColours
