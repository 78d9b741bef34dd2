// The popups of help videos, opened by a right click on a window's video button (the button's
// own click does something else).
#pragma once

#include "platform/AppFolder.h"
#include "platform/Services.h"

class QAbstractButton;
class QMenu;

namespace VideoMenus {

// "Vidéos Disponibles" (mnVideos): the main window's nine videos, opened below its video button `MyButton10`,
// left of the side panel that holds it.
QMenu* attachToMainWindowButton(QAbstractButton* videoButton, const AppFolder& folder, Services services);

// The condition-search window's menu (mnMenu1), opened left of its picture button `MyButton1`.
QMenu* attachToMultiButton(QAbstractButton* videoButton, const AppFolder& folder, Services services);

// The indices window's menu (mnVideos), opened 5600 twips left of its video button `MyButton1`.
QMenu* attachToIndicesButton(QAbstractButton* videoButton, const AppFolder& folder, Services services);

} // namespace VideoMenus
