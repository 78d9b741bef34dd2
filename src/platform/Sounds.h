// The program's two sounds and the system beep.
#pragma once

class Sounds {
public:
    virtual ~Sounds() = default;

    virtual void playFound() = 0;
    virtual void playNotFound() = 0;
    virtual void beep() = 0;
};
