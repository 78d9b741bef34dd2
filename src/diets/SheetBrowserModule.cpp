// The sheet browser on Qt WebEngine, built as a module of its own: see SheetBrowser.h.
#include "diets/SheetBrowser.h"

#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace {

class WebSheetBrowser : public SheetBrowser {
public:
    explicit WebSheetBrowser(QWidget* parent)
        : m_view(new QWebEngineView(parent))
    {}

    QWidget* view() override { return m_view; }
    void load(const QUrl& url) override { m_view->load(url); }
    bool goBack() override
    {
        if (!m_view->history()->canGoBack())
            return false;
        m_view->back();
        return true;
    }
    bool goForward() override
    {
        if (!m_view->history()->canGoForward())
            return false;
        m_view->forward();
        return true;
    }
    void reload() override { m_view->reload(); }
    void onPageShown(PageShown handler) override
    {
        QObject::connect(m_view, &QWebEngineView::urlChanged, m_view, std::move(handler));
    }

private:
    QWebEngineView* m_view;
};

} // namespace

extern "C" Q_DECL_EXPORT SheetBrowser* calorama_createSheetBrowser(QWidget* parent)
{
    return new WebSheetBrowser(parent);
}
