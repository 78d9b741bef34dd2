// The two sounds, played from memory without waiting; silent on a machine without a sound
// output or without the sound module, and a sound asked for while another plays is dropped.
//
// Qt Multimedia and the sound server's client libraries live in a module loaded at the first
// sound, so that the program's start does not load them before its window shows.
#pragma once

#include "platform/Sounds.h"

#include <QString>
#include <memory>

class SoundPlayer final : public Sounds {
public:
    SoundPlayer();
    ~SoundPlayer() override;

    void playFound() override;
    void playNotFound() override;
    void beep() override;

    // Why the sound module did not load, once a sound was asked for; empty when it did.
    QString moduleError() const { return m_moduleError; }

private:
    Sounds* effects();

    std::unique_ptr<Sounds> m_effects;
    bool m_moduleTried = false;
    QString m_moduleError;
};
