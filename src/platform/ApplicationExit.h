// Ends the program's event loops at once; nothing is asked or saved.
#pragma once

#include "platform/ProgramExit.h"

#include <QCoreApplication>

class ApplicationExit final : public ProgramExit {
public:
    void endNow() override
    {
        m_ended = true;
        QCoreApplication::exit(0);
    }
    bool hasEnded() const override { return m_ended; }

private:
    bool m_ended = false;
};
