#include "diets/SheetBrowser.h"

#include "platform/ModulePlaces.h"

#include <QCoreApplication>
#include <QLibrary>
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
    QString problems;
    for (const QString& place : ModulePlaces::of("CALORAMA_SHEETS_MODULE", QCoreApplication::applicationDirPath(),
                                                 QStringLiteral(CALORAMA_SHEETS_MODULE_NAME))) {
        QLibrary module(place);
        const auto create = reinterpret_cast<CreateSheetBrowser>(module.resolve("calorama_createSheetBrowser"));
        if (create)
            return std::unique_ptr<SheetBrowser>(create(parent));
        problems += module.errorString() + u'\n';
    }
    if (error)
        *error = problems.trimmed();
    return nullptr;
}
