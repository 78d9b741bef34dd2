// The two sounds on Qt Multimedia, built as a module of its own: see SoundPlayer.h.
#include "platform/EmbeddedFiles.h"
#include "platform/Sounds.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

// Plays from memory without waiting; a sound asked for while another plays is dropped.
class SoundEffects final : public Sounds {
public:
    SoundEffects()
    {
        m_found.setSource(QUrl(u"qrc"_qs + EmbeddedFiles::kFoundSound));
        m_notFound.setSource(QUrl(u"qrc"_qs + EmbeddedFiles::kNotFoundSound));
    }

    void playFound() override { play(m_found); }
    void playNotFound() override { play(m_notFound); }
    // The player beeps itself: no sound output is needed for it.
    void beep() override {}

private:
    void play(QSoundEffect& sound)
    {
        // Without an output device a sound effect reports itself playing forever, so never start one.
        if (QMediaDevices::audioOutputs().isEmpty())
            return;
        if (m_found.isPlaying() || m_notFound.isPlaying())
            return;
        sound.play();
    }

    QSoundEffect m_found;
    QSoundEffect m_notFound;
};

} // namespace

extern "C" Q_DECL_EXPORT Sounds* calorama_createSounds()
{
    return new SoundEffects;
}
