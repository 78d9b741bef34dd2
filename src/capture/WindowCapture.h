// "Faire Image Graphique": a picture of the indices window, taken 10 ms after the click so that
// the click has been drawn, written as a JPEG in "Imgs" under the name box's text and the time.
#pragma once

#include "platform/Services.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractButton;
class QWidget;
class WindowGrabber;

class WindowCapture : public QObject {
    Q_OBJECT

public:
    WindowCapture(WindowGrabber& grabber, Services services, QString imageFolder, QObject* parent = nullptr);

    // Captures `window` 10 ms later; `button` stays disabled while the picture is written.
    void start(QWidget* window, QAbstractButton* button, const QString& nameBoxText);
    bool isPending() const { return m_timer.isActive(); }
    // What the timer runs, at once.
    void captureNow();

    // The base name of the last capture.
    const QString& lastBaseName() const { return m_lastBaseName; }

Q_SIGNALS:
    // After every capture, saved or not; the image list is refreshed from it.
    void finished(bool saved);

private:
    bool save(QWidget& window);

    WindowGrabber& m_grabber;
    Services m_services;
    QString m_imageFolder;
    QTimer m_timer;
    QPointer<QWidget> m_window;
    QPointer<QAbstractButton> m_button;
    QString m_nameBoxText;
    QString m_lastBaseName;
};
