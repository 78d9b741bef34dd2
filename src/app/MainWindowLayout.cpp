#include "app/MainWindowLayout.h"

namespace MainWindowLayout {

namespace {

constexpr int kLabelLeft = 9720;

} // namespace

Geometry forState(bool normal, int width)
{
    if (normal)
        return {14160, 14055, 4455, 4455};
    const int panelLeft = width - 1815;
    return {panelLeft, width - 120 - 1815, panelLeft - kLabelLeft, panelLeft - kLabelLeft};
}

} // namespace MainWindowLayout
