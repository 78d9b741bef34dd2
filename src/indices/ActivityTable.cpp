#include "indices/ActivityTable.h"

#include "foodbase/TextRules.h"

namespace {

struct ActivityRow {
    const char16_t* name;
    int womanRate;
    int manRate;
};

// Row 21, sleep, gets its rates from the basal metabolism.
const ActivityRow kActivities[] = {
    {u"Travail de Bureau", 79, 84},
    {u"Manger", 90, 95},
    {u"Conduire sa Voiture", 106, 112},
    {u"Préparer à Manger", 114, 120},
    {u"Se Laver", 120, 126},
    {u"Jouer avec ses Enfants", 150, 158},
    {u"Faire le Ménage et Toutes Tâches Ménagères", 164, 173},
    {u"Faire les Courses", 199, 209},
    {u"Jardiner", 272, 286},
    {u"Lire", 67, 71},
    {u"Marcher Lentement à 3km/h", 174, 182},
    {u"Marcher Rapidement à 6km/h", 279, 293},
    {u"Très peu Actif, Assis, Informaticien, Comptable", 80, 80},
    {u"Peu Actif, Alterance assis/debout, Enseignant, Secrétaire", 95, 95},
    {u"Moyennement Actif, Debout, Piétinement, Infirmier, Vigile", 110, 110},
    {u"Actif, Marche et Piétinement, Vendeur, Serveur", 160, 160},
    {u"Très Actif, Efforts physiques réguliers, Agriculteur, Métier du Batiment", 210, 210},
    {u"Activité Sportive Modérée, Musculation Intense", 366, 366},
    {u"Activité Sportive Intense, Course à Pied Rapide", 697, 697},
    {u"Activité Moyenne, Travail Manuel Modéré", 247, 247},
    {u"Dormir, Repos, Sommeil, Sièste, Repos en Position Couchée", 0, 0},
    {u"Marcher Modérément à 4km/h - 5km/h", 247, 247},
    {u"Vélo à 23 km/h, Cardio Intense", 697, 697},
    {u"Vélo à 18km/h", 366, 366},
    {u"Marcher Rapidement à 8km/h", 366, 366},
    {u"Marcher sur Place", 160, 160},
    {u"Se Maquiller", 120, 126},
    {u"Regarder la Télé", 67, 71},
    {u"Course à Pied à 8km/h", 457, 480},
    {u"Course à Pied à 10km/h", 595, 624},
    {u"Course à Pied à 13km/h", 733, 768},
    {u"Course à Pied à 15km/h", 870, 912},
    {u"Vélo à 20 km/h", 302, 317},
    {u"Natation à 25Mètres/Min", 308, 324},
    {u"Natation à 40Mètres/Min", 916, 960},
    {u"Fitness (cardio)", 432, 453},
    {u"Musculation", 238, 325},
    {u"Gym Aquatique", 236, 247},
    {u"Jouer aux Cartes", 90, 90},
    {u"Balayer", 162, 162},
    {u"Nettoyer", 216, 216},
    {u"Coudre à la Machine", 162, 162},
    {u"Coudre à la Main", 111, 111},
    {u"Tricoter", 86, 86},
    {u"Repasser", 118, 234},
    {u"Cirer le Plancher", 388, 388},
    {u"Peindre à l'Intérieur", 118, 118},
    {u"Peindre à l'Extérieur", 277, 277},
    {u"Jardiner Tondre", 403, 403},
    {u"Jardiner Sarcler", 327, 327},
    {u"Jardiner Désherber", 259, 259},
    {u"Jardiner Creuser, Bécher à la Main", 457, 457},
    {u"Creuser une Tranchée à la Main", 525, 525},
    {u"Abatre des Arbres", 475, 475},
    {u"Danse, Twist, Rock, Intense, Rapide", 604, 604},
    {u"Pêcher", 223, 223},
    {u"Ecrire Assis", 104, 104},
    {u"Faire son Marché", 216, 216},
    {u"Marcher dans la Neige Poudreuse", 597, 597},
    {u"Randonée en Collines", 435, 435},
    {u"Natation, Nager le Crawl lentement", 460, 460},
    {u"Billard", 151, 151},
    {u"Equitation, Marcher à Cheval", 147, 147},
    {u"Equitation, Trotter à Cheval", 396, 396},
    {u"Equitation, Galoper à Cheval", 493, 493},
    {u"Gymnastique", 237, 237},
    {u"Natation, Nager la Brasse", 583, 583},
    {u"Natation, Nager le Dos Crawlé", 608, 608},
    {u"Natation, Nager le Crawl Normal", 561, 561},
    {u"Plongée sous Marine", 741, 741},
    {u"Ski Alpin Loisir", 399, 352},
    {u"Squash", 763, 763},
    {u"Tennis", 392, 392},
    {u"Tennis de Table", 244, 244},
    {u"Tir à l'Arc", 234, 234},
    {u"Rester Assis", 75, 75},
    {u"Rester Debout", 90, 90},
    {u"Rester Couché", 90, 90},
    {u"Randonnée", 378, 378},
    {u"Randonnée avec Sac à Dos", 441, 441},
    {u"Corde à Sauter Modérée", 536, 536},
    {u"Corde à Sautée Intense", 725, 725},
    {u"Arts Martiaux", 252, 252},
    {u"Aïkido", 567, 567},
    {u"Ballet Danse", 378, 378},
    {u"Danse Calme", 189, 189},
    {u"Danse Modérée", 252, 252},
    {u"Judo", 630, 630},
    {u"Karaté", 630, 630},
    {u"Kayak Eaux Calmes", 315, 315},
    {u"Kayak Eaux Vives", 536, 536},
    {u"Luge Skeleton Bobsleigh", 441, 441},
    {u"Natation Récréative", 378, 378},
    {u"Natation Dos", 504, 504},
    {u"Natation Nage Papillon", 693, 693},
    {u"Patinage Roller Récréatif", 441, 441},
    {u"Patinage Roller Intense", 630, 630},
    {u"Raquette à Neige", 504, 504},
    {u"Ski Nautique", 441, 441},
    {u"Ski Randonnée Modérée de 7km/h", 441, 441},
    {u"Ski Randonnée Intense de 10km/h", 504, 504},
    {u"Surf", 189, 189},
    {u"Taï-Chi", 252, 252},
    {u"Vélo VTT Tout Terrain", 567, 567},
    {u"Water Polo", 630, 630},
    {u"Yoga", 189, 189},
    {u"Scier du Bois à la Main", 439, 439},
    {u"Tapisser", 172, 172},
    {u"Jogging à 10km/h", 595, 624},
    {u"Jogging à 15km/h", 870, 912},
    {u"Patinage sur Glace Récréatif", 445, 445},
    {u"Ramassage à l'aide d'une Pelle", 381, 381},
    {u"Ramassage de Feuille Morte", 286, 286},
    {u"Ramassage de Pelouse Coupée", 254, 254},
    {u"Menuisier", 222, 222},
    {u"Pompier", 762, 762},
    {u"Chauffeur de Poids Lourd", 159, 159},
    {u"Masseur", 254, 254},
    {u"Acteur", 191, 191},
    {u"Construction", 349, 349},
    {u"Bûcheron", 508, 508},
    {u"Ouvrier avec Outillage Lourd", 508, 508},
    {u"Policier", 159, 159},
    {u"Ski de Fond", 508, 508},
    {u"Handi-Sport:Course en Fauteuil Roulant", 508, 508},
    {u"Escalade en Rappel", 508, 508},
    {u"Rameur Allure Modérée", 445, 445},
    {u"Faire à Manger", 114, 120},
    {u"Se Laver et se Maquiller", 120, 126},
    {u"Se Laver et se Raser", 120, 126},
};

static_assert(std::size(kActivities) == ActivityTable::kLastRow);

QString rateText(const QString& activityName, int rate)
{
    if (ActivityTable::isSleep(activityName))
        return TextRules::formatWithPattern(rate, u"###");
    // The table's rates are for 60 kg over an hour: 60 × 60 = 3600.
    return TextRules::formatWithPattern(rate / 3600.0, u"0#.######0");
}

} // namespace

ActivityTable::ActivityTable()
{
    m_rows.reserve(kLastRow);
    for (const ActivityRow& row : kActivities)
        m_rows.append({QString::fromUtf16(row.name), row.womanRate, row.manRate});
}

int ActivityTable::findRow(QStringView name) const
{
    for (int number = kFirstRow; number <= kLastRow; ++number) {
        if (row(number).name == name)
            return number;
    }
    return 0;
}

QStringList ActivityTable::names() const
{
    QStringList names;
    for (const Activity& activity : m_rows)
        names << activity.name;
    return names;
}

void ActivityTable::setSleepRate(int kilocaloriesPerHour)
{
    Activity& sleep = m_rows[kSleepRow - kFirstRow];
    sleep.womanRate = kilocaloriesPerHour;
    sleep.manRate = kilocaloriesPerHour;
}

ChosenRates chosenRates(const Activity& activity)
{
    return {rateText(activity.name, activity.womanRate), rateText(activity.name, activity.manRate)};
}
