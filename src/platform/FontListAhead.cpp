#include "platform/FontListAhead.h"

#include <QFontDatabase>
#include <QStringList>

FontListAhead::FontListAhead()
    : m_reading(std::async(std::launch::async, [] { QFontDatabase::families(); }))
{}
