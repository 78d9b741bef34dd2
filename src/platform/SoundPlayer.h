// The two sounds, played from memory without waiting; silent on a machine without a sound
// output, and a sound asked for while another plays is dropped.
#pragma once

#include "platform/Sounds.h"

#include <QAudioDevice>
#include <QSoundEffect>

class SoundPlayer final : public Sounds {
public:
    SoundPlayer();

    void playFound() override;
    void playNotFound() override;
    void beep() override;

private:
    void play(QSoundEffect& sound);

    QSoundEffect m_found;
    QSoundEffect m_notFound;
};
