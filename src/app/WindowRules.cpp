#include "app/WindowRules.h"

#include "app/Twips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QWidget>

namespace WindowRules {

namespace {

class CloseRequestFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void removeCloseCommand(QWidget* window)
{
    window->setWindowFlags((window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                           ~Qt::WindowCloseButtonHint);
    window->installEventFilter(new CloseRequestFilter(window));
}

void placeInTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::rect(left, top, width, height));
}

void setTitledToolTip(QWidget* widget, const QString& title, const QString& text)
{
    widget->setToolTip(u"<b>"_qs + title.toHtmlEscaped() + u"</b><br>"_qs + text.toHtmlEscaped());
}

QFont timesFont(double points, bool bold, bool italic)
{
    QFont font(u"Times New Roman"_qs);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

int textWidthTwips(const QFont& font, const QString& text)
{
    return Twips::fromPixels(QFontMetrics(font).horizontalAdvance(text));
}

} // namespace WindowRules
