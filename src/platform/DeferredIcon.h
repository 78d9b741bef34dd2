// An icon read from its vector image at its first drawing rather than when it is made: buttons
// that start covered or hidden cost nothing until they are seen.
#pragma once

#include <QIcon>

class QString;

namespace DeferredIcon {

QIcon fromFile(const QString& path);

} // namespace DeferredIcon
