#include "platform/SoundPlayer.h"

#include "platform/ModulePlaces.h"

#include <QApplication>

namespace {

using CreateSounds = Sounds* (*)();

} // namespace

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::playFound()
{
    if (Sounds* sounds = effects())
        sounds->playFound();
}

void SoundPlayer::playNotFound()
{
    if (Sounds* sounds = effects())
        sounds->playNotFound();
}

void SoundPlayer::beep()
{
    QApplication::beep();
}

Sounds* SoundPlayer::effects()
{
    if (m_moduleTried)
        return m_effects.get();
    m_moduleTried = true;
    const ModulePlaces::Entry entry =
        ModulePlaces::resolve(ModulePlaces::of("CALORAMA_SOUNDS_MODULE", QCoreApplication::applicationDirPath(),
                                               QStringLiteral(CALORAMA_SOUNDS_MODULE_NAME)),
                              "calorama_createSounds");
    if (entry.function) {
        m_effects.reset(reinterpret_cast<CreateSounds>(entry.function)());
        return m_effects.get();
    }
    m_moduleError = entry.problems.join(u'\n');
    return nullptr;
}
