#include "platform/SingleInstance.h"

#include "platform/AppFolder.h"

#include <QCryptographicHash>
#include <QDir>

SingleInstance::SingleInstance(const AppFolder& folder)
{
    // The lock lives in the temporary folder, keyed by the program's folder, so that a second
    // instance writes nothing next to the program.
    const QByteArray key = QCryptographicHash::hash(folder.path().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    m_lock =
        std::make_unique<QLockFile>(QDir::temp().filePath(u"calorama-"_qs + QString::fromLatin1(key) + u".lock"_qs));
    // A lock left by a program that was killed is stale at once.
    m_lock->setStaleLockTime(0);
}

bool SingleInstance::tryToBeFirst()
{
    return m_lock->tryLock(0);
}
