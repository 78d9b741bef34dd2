#include "platform/SoundPlayer.h"

#include "platform/ModulePlaces.h"

#include <QApplication>
#include <QLibrary>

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
    for (const QString& place : ModulePlaces::of("CALORAMA_SOUNDS_MODULE", QCoreApplication::applicationDirPath(),
                                                 QStringLiteral(CALORAMA_SOUNDS_MODULE_NAME))) {
        QLibrary module(place);
        if (const auto create = reinterpret_cast<CreateSounds>(module.resolve("calorama_createSounds"))) {
            m_effects.reset(create());
            m_moduleError.clear();
            return m_effects.get();
        }
        m_moduleError += module.errorString() + u'\n';
    }
    m_moduleError = m_moduleError.trimmed();
    return nullptr;
}
