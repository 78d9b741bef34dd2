#include "browse/SearchKeyFilter.h"

#include "platform/Sounds.h"
#include "platform/TypedKey.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace {

bool isAcceptedCharacter(QChar ch)
{
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || ch == u' ';
}

} // namespace

SearchKeyFilter::SearchKeyFilter(Sounds& sounds, QLineEdit* box)
    : QObject(box)
    , m_sounds(sounds)
{
    box->installEventFilter(this);
}

bool SearchKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        return true;
    }
    // Keys that type nothing (Backspace, arrows, Delete) and shortcuts such as Ctrl+V keep working:
    // a pasted text is folded by the search instead of being refused.
    const QString typed = TypedKey::printableText(*key);
    if (typed.isEmpty() || std::all_of(typed.begin(), typed.end(), isAcceptedCharacter))
        return false;
    m_sounds.beep();
    return true;
}
