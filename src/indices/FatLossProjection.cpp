#include "indices/FatLossProjection.h"

#include "foodbase/TextRules.h"

#include <QStringList>
#include <cmath>

using TextRules::formatWithPattern;
using TextRules::leadingNumber;
using TextRules::numberText;

namespace {

// 9 kilocalories per gram of fat, so 9000 per kilogram.
constexpr double kCaloriesPerGram = 9;
constexpr double kCaloriesPerKilogram = 9000;

constexpr int kLargestPointSize = 10;
constexpr int kWidestLineTwips = 17385;

const QString kFatEquivalence =
    u"1 gr de Graisse est équivalent à 9 Calories, donc pour perdre 1 kg de Graisse il faut "
    "Brûler 9000 Calories..."_qs;

struct Burn {
    double excessFat;
    double surplus; // kilocalories burnt above the intake each day
};

Burn burnOf(const ProjectionInputs& inputs)
{
    return {leadingNumber(inputs.excessFat), leadingNumber(inputs.totalCalories) - inputs.basalMetabolism};
}

QString daysText(const Burn& burn)
{
    return numberText(std::floor(burn.excessFat * kCaloriesPerKilogram / burn.surplus));
}

QString gramsPerDayText(const Burn& burn)
{
    return formatWithPattern(burn.surplus / kCaloriesPerGram, u"####0");
}

int fittingPointSize(const QString& text, const TextWidthInTwips& textWidth)
{
    const QStringList lines = text.split(u"\r\n"_qs);
    for (int size = kLargestPointSize; size > 1; --size) {
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, textWidth(line, size));
        if (widest <= kWidestLineTwips)
            return size;
    }
    return 1;
}

} // namespace

ProjectionFrame fatLossProjection(const ProjectionInputs& inputs, const TextWidthInTwips& textWidth)
{
    const Burn burn = burnOf(inputs);
    ProjectionFrame frame;
    if (burn.excessFat <= 0) {
        frame.state = ProjectionFrame::State::NoExcessFat;
        frame.text = inputs.metabolismLine +
                     u"\r\nVous n'avez aucune Graisse en Trop...\r\n"
                     "Vous n'avez pas besoin de faire de Régime, sauf peut-être pour Grossir si "
                     "vous le souhaitez...Alors Manger Différemment...et même ce que vous avez "
                     "envie..."_qs;
    } else if (burn.surplus > 0) {
        frame.state = ProjectionFrame::State::Losing;
        frame.text = inputs.metabolismLine + u"\r\n"_qs + kFatEquivalence +
                     u"\r\nVous pourriez perdre au Maximum ("_qs + formatWithPattern(burn.excessFat, u"###.#0") +
                     u") kg de Graisse en Trop en ("_qs + daysText(burn) +
                     u") Jours, en Respectant tout Simplement la Liste des Activités du Fichier ci-dessus ("_qs +
                     inputs.energyListName + u") - Graisse Perdue ("_qs + gramsPerDayText(burn) + u") Grs/Jours"_qs;
    } else {
        frame.state = ProjectionFrame::State::NotEnoughActivity;
        frame.text = inputs.metabolismLine + u"\r\n"_qs + kFatEquivalence +
                     u"\r\nPour espérer perdre du Poids il faudrait Terminer ou Modifier la Liste ci-Dessus, puis "
                     "l'Enregistrer en lui donnant un Nom de Fichier...Pour l'instant, il reste ("_qs +
                     numberText(24 - leadingNumber(inputs.totalHours)) + u") Heures pour Maigrir..."_qs;
    }
    frame.pointSize = fittingPointSize(frame.text, textWidth);
    return frame;
}

std::optional<QString> projectionSentence(const ProjectionInputs& inputs)
{
    const Burn burn = burnOf(inputs);
    if (burn.surplus <= 0)
        return std::nullopt;
    return u"Si vous pouviez Respecter sans aucun problème physique et de santé en général, en Respectant tout "
           "Simplement la Liste des Activités du Fichier ci-dessus ("_qs +
           inputs.energyListName + u"), vous pourriez perdre vos ("_qs + formatWithPattern(burn.excessFat, u"###.#0") +
           u")kgs de Graisse en Trop en ("_qs + daysText(burn) + u") journées - Graisse Perdue ("_qs +
           gramsPerDayText(burn) + u") Grs/Jours"_qs;
}

Prompt notEnoughCaloriesPrompt()
{
    return {
        u"Pas assez de Calories Dépensées..."_qs,
        u"La liste du Fichier ci-Dessus ne permet pas de perdre du Poids, Veuillez le Terminer ou le Modifier..."_qs,
        PromptIcon::Warning, PromptButtons::Ok};
}
