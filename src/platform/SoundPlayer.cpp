#include "platform/SoundPlayer.h"

#include "platform/EmbeddedFiles.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>

SoundPlayer::SoundPlayer()
{
    m_found.setSource(QUrl(u"qrc"_qs + EmbeddedFiles::kFoundSound));
    m_notFound.setSource(QUrl(u"qrc"_qs + EmbeddedFiles::kNotFoundSound));
}

void SoundPlayer::playFound()
{
    play(m_found);
}

void SoundPlayer::playNotFound()
{
    play(m_notFound);
}

void SoundPlayer::beep()
{
    QApplication::beep();
}

void SoundPlayer::play(QSoundEffect& sound)
{
    // Without an output device a sound effect reports itself playing forever, so never start one.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    if (m_found.isPlaying() || m_notFound.isPlaying())
        return;
    sound.play();
}
