// Tells whether the program already runs from the same folder.
#pragma once

#include <QLockFile>
#include <memory>

class AppFolder;

class SingleInstance {
public:
    explicit SingleInstance(const AppFolder& folder);

    // True for the first instance, which then holds the lock until it ends.
    bool tryToBeFirst();

private:
    std::unique_ptr<QLockFile> m_lock;
};
