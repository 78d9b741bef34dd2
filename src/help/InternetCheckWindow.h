// The hidden window whose caption follows the start-up internet check.
#pragma once

#include <QWidget>

class InternetCheckWindow : public QWidget {
    Q_OBJECT

public:
    explicit InternetCheckWindow(QWidget* parent = nullptr);
};
