// The desktop's "open" action for a file, a folder or a web address.
#pragma once

#include <QUrl>

class Launcher {
public:
    virtual ~Launcher() = default;

    virtual bool open(const QUrl& url) = 0;
};
