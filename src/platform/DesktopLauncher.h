// Opens files, folders and web addresses with the user's default applications.
#pragma once

#include "platform/Launcher.h"

class DesktopLauncher final : public Launcher {
public:
    bool open(const QUrl& url) override;
};
