// The main window's resize rule: in the normal state the window keeps its size; maximised, the
// button panel follows the right edge and the lists and counters stretch to it.
#pragma once

namespace MainWindowLayout {

// Outer size of the window in the normal state, in twips.
inline constexpr int kNormalWidth = 16335;
inline constexpr int kNormalHeight = 8800;
// The client area: the outer size less a classic window's frame and title bar.
inline constexpr int kClientWidth = kNormalWidth - 120;
inline constexpr int kClientHeight = kNormalHeight - 505;

struct Geometry {
    int panelLeft;
    int listWidth;
    int label7Width;
    int label11Width;
};

// `width` is the window's width in twips when it is maximised or minimised.
Geometry forState(bool normal, int width);

} // namespace MainWindowLayout
