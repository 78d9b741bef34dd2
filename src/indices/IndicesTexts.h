// The indices window's own texts: the three help panels, the rotating note and the age-and-sex
// note.
#pragma once

#include <QString>

struct HelpText {
    QString title;
    QString body; // paragraphs joined by CR LF
};

namespace IndicesTexts {

HelpText bodyMassHelp();
HelpText bodyFatHelp();
HelpText metabolismHelp();

// The note panel's two texts, shown in turn every 5 seconds.
QString warningNote();
QString metabolismNote();

QString ageAndSexNote();

} // namespace IndicesTexts
