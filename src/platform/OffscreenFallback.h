// A program that draws without showing anything needs a window system all the same.
#pragma once

namespace OffscreenFallback {

// Without a display (no X11, no Wayland) and no platform chosen, Qt's offscreen one: to be called
// before the GUI application is made.
void chooseWithoutDisplay();

} // namespace OffscreenFallback
