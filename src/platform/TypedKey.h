// What a key press types, for the boxes and lists that refuse some characters. Keys that edit or
// move (Backspace, Delete, Tab, Enter, Escape, arrows, Home, End) and shortcuts (Ctrl+C, Ctrl+V,
// Ctrl+A...) type nothing such a filter judges: they must keep working in a filtered box.
#pragma once

#include <QString>

class QKeyEvent;

namespace TypedKey {

// The printable text the key types, or an empty text for an editing, moving or shortcut key.
// AltGr, which some systems report as Ctrl+Alt, types characters and is judged like any key.
QString printableText(const QKeyEvent& key);

} // namespace TypedKey
