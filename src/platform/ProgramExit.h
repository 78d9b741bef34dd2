// Ending the program at once, without asking or saving anything.
#pragma once

class ProgramExit {
public:
    virtual ~ProgramExit() = default;

    virtual void endNow() = 0;
    virtual bool hasEnded() const = 0;
};
