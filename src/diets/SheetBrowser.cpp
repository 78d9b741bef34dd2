#include "diets/SheetBrowser.h"

#include "platform/ModulePlaces.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Qt Gui's setter of the context every graphics context shares with, which
// Qt::AA_ShareOpenGLContexts makes at start-up.
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// The web engine composes its pages in a graphics context shared with the windows'. Made here,
// just before the engine loads (it looks for the context then), a start without the sheets pays
// nothing for it: tens of megabytes of software renderer without a graphics card.
void shareGraphicsContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

} // namespace

std::unique_ptr<SheetBrowser> SheetBrowser::create(QWidget* parent, QString* error)
{
    shareGraphicsContext();
    const ModulePlaces::Entry entry =
        ModulePlaces::resolve(ModulePlaces::of("CALORAMA_SHEETS_MODULE", QCoreApplication::applicationDirPath(),
                                               QStringLiteral(CALORAMA_SHEETS_MODULE_NAME)),
                              "calorama_createSheetBrowser");
    if (entry.function)
        return std::unique_ptr<SheetBrowser>(reinterpret_cast<CreateSheetBrowser>(entry.function)(parent));
    if (error)
        *error = entry.problems.join(u'\n');
    return nullptr;
}
