#include "indices/IndicesPictures.h"

#include "capture/ImageFolder.h"
#include "capture/WindowCapture.h"
#include "indices/IndicesControls.h"
#include "platform/Launcher.h"
#include "platform/Prompts.h"
#include "platform/WindowRules.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

IndicesPictures::IndicesPictures(const IndicesControls::Pictures& controls, const QLineEdit* nameBox,
                                 QWidget* hoursEditor, QWidget& window, WindowGrabber& grabber, const AppFolder& folder,
                                 Services services)
    : QObject(&window)
    , m_c(controls)
    , m_nameBox(nameBox)
    , m_hoursEditor(hoursEditor)
    , m_window(window)
    , m_folder(folder)
    , m_services(services)
    , m_capture(new WindowCapture(grabber, services, folder.filePath(u"Imgs"_qs), &window))
{
    refreshImageList();
}

void IndicesPictures::connectControls()
{
    connect(m_c.showImages, &QPushButton::clicked, this, &IndicesPictures::showImageFolder);
    connect(m_c.deleteImages, &QPushButton::clicked, this, &IndicesPictures::deleteImages);
    for (QWidget* imageButton : {static_cast<QWidget*>(m_c.showImages), static_cast<QWidget*>(m_c.deleteImages)})
        imageButton->installEventFilter(this);
    connect(m_c.captureButton, &QPushButton::clicked, this, [this] { startCapture(m_c.captureButton); });
    connect(m_c.energyCapture, &QToolButton::clicked, this, [this] {
        m_hoursEditor->hide();
        startCapture(m_c.captureButton);
    });
    connect(m_capture, &WindowCapture::finished, this, &IndicesPictures::refreshImageList);
}

void IndicesPictures::startCapture(QAbstractButton* button)
{
    m_capture->start(&m_window, button, m_nameBox->text());
}

void IndicesPictures::refreshImageList()
{
    m_images = ImageFolder::images(m_folder.filePath(u"Imgs"_qs));
    updateImageTooltips();
}

void IndicesPictures::updateImageTooltips()
{
    const QString count = QString::number(m_images.size());
    WindowRules::setTitledToolTip(m_c.showImages, u"Voir les Images:"_qs,
                                  u"Cliquer ICI pour Ouvrir le Dossier des ("_qs + count +
                                      u") Images Graphiques Déjà Enregistrées..."_qs);
    WindowRules::setTitledToolTip(m_c.deleteImages, u"Supprimer les Images:"_qs,
                                  u"Cliquer ICI pour Supprimer les ("_qs + count +
                                      u") Images Graphiques Déjà Enregistrées..."_qs);
}

void IndicesPictures::showImageFolder()
{
    m_hoursEditor->hide();
    m_services.launcher.open(QUrl::fromLocalFile(m_folder.filePath(u"Imgs"_qs) + u'/'));
}

void IndicesPictures::deleteImages()
{
    m_hoursEditor->hide();
    const QString folder = m_folder.filePath(u"Imgs"_qs);
    if (ImageFolder::images(folder).isEmpty()) {
        m_services.prompts.ask(ImageFolder::noImagePrompt());
        return;
    }
    refreshImageList();
    if (m_services.prompts.ask(ImageFolder::deleteImagesQuestion(m_images.size())) != PromptAnswer::Yes)
        return;
    ImageFolder::deleteImages(folder);
    refreshImageList();
}

bool IndicesPictures::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && (watched == m_c.showImages || watched == m_c.deleteImages))
        updateImageTooltips();
    return QObject::eventFilter(watched, event);
}
