// The pictures of the indices window: "Faire Image Graphique" and the energy panel's camera, and
// the two buttons that open or empty the image folder, whose tooltips count its pictures.
#pragma once

#include "indices/IndicesControls.h"
#include "platform/AppFolder.h"
#include "platform/Services.h"

#include <QObject>

class QAbstractButton;
class QWidget;
class WindowCapture;
class WindowGrabber;

class IndicesPictures : public QObject {
    Q_OBJECT

public:
    // Pictures are taken of `window` and named after `nameBox`, the inputs'; `hoursEditor`, the
    // energy panel's, closes at every action of the pictures.
    IndicesPictures(const IndicesControls::Pictures& controls, const QLineEdit* nameBox, QWidget* hoursEditor,
                    QWidget& window, WindowGrabber& grabber, const AppFolder& folder, Services services);
    void connectControls();

    WindowCapture& capture() { return *m_capture; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startCapture(QAbstractButton* button);
    void refreshImageList();
    void updateImageTooltips();
    void showImageFolder();
    void deleteImages();

    const IndicesControls::Pictures& m_c;
    const QLineEdit* m_nameBox;
    QWidget* m_hoursEditor;
    QWidget& m_window;
    AppFolder m_folder;
    Services m_services;
    WindowCapture* m_capture;
    QStringList m_images; // the image list, as last refreshed
};
