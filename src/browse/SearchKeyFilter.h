// The search box takes only unaccented letters and blanks: any other typed character beeps and
// is dropped. Enter asks for a search.
#pragma once

#include <QObject>

class QLineEdit;
class Sounds;

class SearchKeyFilter : public QObject {
    Q_OBJECT

public:
    SearchKeyFilter(Sounds& sounds, QLineEdit* box);

Q_SIGNALS:
    void enterPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Sounds& m_sounds;
};
