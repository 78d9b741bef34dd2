#include "platform/TypedKey.h"

#include <QKeyEvent>
#include <algorithm>

QString TypedKey::printableText(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const bool shortcut =
        modifiers.testAnyFlags(Qt::ControlModifier | Qt::MetaModifier) && !modifiers.testFlag(Qt::AltModifier);
    const QString text = key.text();
    if (shortcut || text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); }))
        return {};
    return text;
}
