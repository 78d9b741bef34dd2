// What the about box ("Propos") does, without the box: the way to the food table's public page,
// taken only when the internet check found a connection, and leaving.
#pragma once

#include "platform/Services.h"

#include <QObject>

class InternetCheck;

class AboutSession : public QObject {
    Q_OBJECT

public:
    AboutSession(Services services, const InternetCheck& internet, QObject* parent = nullptr);

    // Opens the dataset's page and leaves; without a connection, says so and stays.
    void visitDataSource();
    // "Quitter".
    void quit();

Q_SIGNALS:
    // The box is to go.
    void finished();

private:
    Services m_services;
    const InternetCheck& m_internet;
};
