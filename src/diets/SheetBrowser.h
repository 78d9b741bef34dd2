// The web view the diet sheets are shown in. Its engine (Qt WebEngine, a hundred libraries and a
// graphics context) lives in a module loaded at the first showing of the diet window, so that the
// program starts without it.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QUrl;
class QWidget;

class SheetBrowser {
public:
    virtual ~SheetBrowser() = default;

    // The view, a child of the parent it was created with (which owns it).
    virtual QWidget* view() = 0;
    virtual void load(const QUrl& url) = 0;
    // False when there is no page to go back, or forward, to.
    virtual bool goBack() = 0;
    virtual bool goForward() = 0;
    virtual void reload() = 0;

    // Called with the address of each page the view comes to show, whether loaded, reached by
    // Back or Forward, or by a link.
    using PageShown = std::function<void(const QUrl& url)>;
    virtual void onPageShown(PageShown handler) = 0;

    // Loads the module and makes a browser in `parent`; null, with `error` set, when the module
    // cannot be loaded.
    static std::unique_ptr<SheetBrowser> create(QWidget* parent, QString* error);
};

// What the module exports: a new browser whose view is a child of `parent`.
extern "C" using CreateSheetBrowser = SheetBrowser * (*)(QWidget * parent);
