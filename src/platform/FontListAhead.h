// The system's list of fonts, read on a thread of its own as soon as the application exists.
// The first text measured makes fontconfig read its configuration and caches, a few milliseconds
// the main thread would otherwise wait for while it builds the first window. Qt's font database
// is thread-safe: a text measured before the list is read waits for it.
#pragma once

#include <future>

class FontListAhead {
public:
    FontListAhead();

private:
    // Its destruction waits for the thread, which must not outlive the application.
    std::future<void> m_reading;
};
