#include "indices/FatLossProjection.h"
#include "indices/ProjectionColours.h"

#include <QTest>

class TestFatLossProjection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void states_data();
    void states();
    void fontFitsTheWidestLine_data();
    void fontFitsTheWidestLine();
    void sentence();
};

Q_DECLARE_METATYPE(ProjectionFrame::State)

namespace {

const QString kLine = u"Votre Métabolisme de Base (Besoin Quotidien Vital) est de (MB = 1654 calories)."_qs;
const QString kEquivalence = u"1 gr de Graisse est équivalent à 9 Calories, donc pour perdre 1 kg de Graisse il faut "
                             "Brûler 9000 Calories..."_qs;

ProjectionInputs inputsOf(const QString& excessFat, const QString& calories, const QString& hours, int basal)
{
    return {excessFat, calories, hours, basal, kLine, u"Lundi"_qs};
}

int narrow(const QString&, int)
{
    return 0;
}

} // namespace

void TestFatLossProjection::states_data()
{
    QTest::addColumn<ProjectionInputs>("inputs");
    QTest::addColumn<ProjectionFrame::State>("state");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");
    QTest::addRow("losing") << inputsOf("11.2421", "2500", "24", 1489) << ProjectionFrame::State::Losing
                            << QColor(0, 0, 0x80)
                            << kLine + u"\r\n"_qs + kEquivalence +
                                   u"\r\nVous pourriez perdre au Maximum (11.24) kg de Graisse en Trop en (100) Jours, "
                                   "en Respectant tout Simplement la Liste des Activités du Fichier ci-dessus (Lundi) "
                                   "- Graisse Perdue (112) Grs/Jours"_qs;
    const QString notEnough = kLine + u"\r\n"_qs + kEquivalence +
                              u"\r\nPour espérer perdre du Poids il faudrait Terminer ou Modifier la Liste ci-Dessus, "
                              "puis l'Enregistrer en lui donnant un Nom de Fichier...Pour l'instant, il reste (%1) "
                              "Heures pour Maigrir..."_qs;
    QTest::addRow("burning just the intake")
        << inputsOf("11.2421", "1489", "20", 1489) << ProjectionFrame::State::NotEnoughActivity << QColor(0xFF, 0, 0)
        << notEnough.arg(4);
    QTest::addRow("empty list") << inputsOf("11.2421", "0", "0", 1489) << ProjectionFrame::State::NotEnoughActivity
                                << QColor(0xFF, 0, 0) << notEnough.arg(24);
    const QString noFat = kLine + u"\r\nVous n'avez aucune Graisse en Trop...\r\nVous n'avez pas besoin de faire de "
                                  "Régime, sauf peut-être pour Grossir si vous le souhaitez...Alors Manger "
                                  "Différemment...et même ce que vous avez envie..."_qs;
    QTest::addRow("no excess fat") << inputsOf("0", "2500", "24", 1489) << ProjectionFrame::State::NoExcessFat
                                   << QColor(0x40, 0x40, 0) << noFat;
    QTest::addRow("fat below reference") << inputsOf("-3.834", "2500", "24", 1489)
                                         << ProjectionFrame::State::NoExcessFat << QColor(0x40, 0x40, 0) << noFat;
}

void TestFatLossProjection::states()
{
    QFETCH(ProjectionInputs, inputs);
    QFETCH(ProjectionFrame::State, state);
    QFETCH(QColor, colour);
    QFETCH(QString, text);

    const ProjectionFrame frame = fatLossProjection(inputs, narrow);
    QCOMPARE(frame.state, state);
    QCOMPARE(ProjectionColours::lowerColour(frame.state), colour);
    QCOMPARE(frame.text, text);
    QCOMPARE(frame.pointSize, 10);
}

void TestFatLossProjection::fontFitsTheWidestLine_data()
{
    QTest::addColumn<int>("twipsPerPoint");
    QTest::addColumn<int>("pointSize");
    QTest::addRow("fits at 10") << 1738 << 10;
    QTest::addRow("one point smaller") << 1739 << 9;
    QTest::addRow("17385 at 7 fits") << 2483 << 7;
    QTest::addRow("never below 1") << 100000 << 1;
}

void TestFatLossProjection::fontFitsTheWidestLine()
{
    QFETCH(int, twipsPerPoint);
    QFETCH(int, pointSize);
    // Only the fat-equivalence line is wide; the others would fit at any size.
    const auto textWidth = [&](const QString& line, int size) {
        return line == kEquivalence ? twipsPerPoint * size : 0;
    };
    const ProjectionFrame frame = fatLossProjection(inputsOf("11.2421", "2500", "24", 1489), textWidth);
    QCOMPARE(frame.pointSize, pointSize);
}

void TestFatLossProjection::sentence()
{
    QCOMPARE(projectionSentence(inputsOf("11.2421", "2500", "24", 1489)),
             u"Si vous pouviez Respecter sans aucun problème physique et de santé en général, en Respectant tout "
             "Simplement la Liste des Activités du Fichier ci-dessus (Lundi), vous pourriez perdre vos (11.24)kgs de "
             "Graisse en Trop en (100) journées - Graisse Perdue (112) Grs/Jours"_qs);
    QCOMPARE(projectionSentence(inputsOf("11.2421", "1489", "24", 1489)), std::nullopt);
    QCOMPARE(notEnoughCaloriesPrompt().title, u"Pas assez de Calories Dépensées..."_qs);
}

QTEST_GUILESS_MAIN(TestFatLossProjection)
#include "TestFatLossProjection.moc"
