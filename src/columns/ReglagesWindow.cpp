#include "columns/ReglagesWindow.h"

#include "columns/ColumnChoiceSession.h"
#include "editions/EditionSession.h"
#include "platform/DeferredIcon.h"
#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace WindowRules;

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tipTitle,
                    const QString& tipText, int top)
{
    return captionedButton(parent, name, caption, tipTitle, tipText, {4560, top, 2295, 495});
}

} // namespace

ReglagesWindow::ReglagesWindow(ColumnChoiceSession& session, EditionSession& editions, QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , m_session(session)
{
    setObjectName(u"Reglages"_qs);
    setWindowTitle(u"Faites votre Choix sur les Catégories Disponibles..."_qs);
    // 5895 twips high with the frame, and a strip of 660 under the lists for the edition.
    setFixedSize(Twips::toPixels(7080 - 120), Twips::toPixels(5895 + 660 - 505));
    setStyleSheet(u"ReglagesWindow { background: white; }"_qs);
    removeCloseCommand(this);
    centreOnScreen(this);
    buildControls();
    m_c.componentList->setChecklist(session.checklist());
    connectSession(session);
    connectEditions(editions);
}

void ReglagesWindow::buildControls()
{
    m_c.title = new QLabel(u"Liste de ma Sélection pour mes Constituants Alimentaires Enregistrés à Afficher"_qs, this);
    m_c.title->setObjectName(u"Label1"_qs);
    m_c.title->setFont(timesFont(9.75, true));
    m_c.title->setStyleSheet(u"color: rgb(0, 0, 128)"_qs);
    m_c.title->setWordWrap(true);
    placeInTwips(m_c.title, 120, 60, 6060, 480);
    m_c.videoHelpButton = new QToolButton(this);
    m_c.videoHelpButton->setObjectName(u"MyButton2"_qs);
    m_c.videoHelpButton->setIcon(DeferredIcon::fromFile(u":/pictures/help-video.svg"_qs));
    m_c.videoHelpButton->setIconSize(QSize(24, 24));
    setTitledToolTip(m_c.videoHelpButton, u"Aide en Vidéos:"_qs, u"Cliquer pour Afficher l'Aide en Vidéos..."_qs);
    placeInTwips(m_c.videoHelpButton, 6300, 60, 495, 495);

    m_c.selectedComponentList = new QComboBox(this);
    m_c.selectedComponentList->setObjectName(u"Combo1"_qs);
    limitDropDownHeight(m_c.selectedComponentList, 300);
    placeInTwips(m_c.selectedComponentList, 120, 660, 6735, 315);
    m_c.componentList = new ComponentChecklistView(this);
    placeInTwips(m_c.componentList, 120, 1080, 4335, 4035);
    m_c.selectAllBox = new SelectAllBox(SelectAllBox::GreyedClick::Ticks, this);
    m_c.selectAllBox->setObjectName(u"Check1"_qs);
    placeInTwips(m_c.selectAllBox, 4560, 1080, 255, 255);
    m_c.selectionCount = new QLabel(u"(0) Catégories Actuellement"_qs, this);
    m_c.selectionCount->setObjectName(u"Label10"_qs);
    m_c.selectionCount->setWordWrap(true);
    placeInTwips(m_c.selectionCount, 4860, 1080, 1995, 735);

    m_c.saveButton = button(this, "Command1", u"Enregistrer"_qs, u"Enregistrer:"_qs,
                            u"Cliquer ICI pour Enregistrer ma Nouvelle Liste..."_qs, 1920);
    m_c.myColumnsButton = button(this, "Command2", u"Ma Liste de Colonnes"_qs, u"Liste:"_qs,
                                 u"Cliquer ICI pour Réinitialiser ma Liste Enregistrée au paravant..."_qs, 2520);
    m_c.defaultSelectionButton =
        button(this, "MyButton1", u"Liste par Défaut"_qs, u"Réglages:"_qs,
               u"Cliquer ICI pour Sélectionner les Colonnes Habituellement Utilisées..."_qs, 3120);
    m_c.backButton = button(this, "Cmd_quit", u"Retour"_qs, u"Retour:"_qs,
                            u"Cliquer ICI pour Revenir à la Page Principale du Programme..."_qs, 4560);

    m_c.editionLabel = new QLabel(u"Édition de la Table Ciqual :"_qs, this);
    m_c.editionLabel->setObjectName(u"editionLabel"_qs);
    m_c.editionLabel->setFont(timesFont(9.75, true));
    m_c.editionLabel->setStyleSheet(u"color: rgb(0, 0, 128)"_qs);
    placeInTwips(m_c.editionLabel, 120, 5340, 2295, 285);
    m_c.editionList = new QComboBox(this);
    m_c.editionList->setObjectName(u"editionList"_qs);
    setTitledToolTip(m_c.editionList, u"Édition:"_qs,
                     u"Choisir ICI la Table Ciqual dont le Programme Utilise les Aliments..."_qs);
    placeInTwips(m_c.editionList, 2460, 5325, 1995, 315);
    m_c.importEditionButton =
        button(this, "importEditionButton", u"Importer une édition…"_qs, u"Importer:"_qs,
               u"Cliquer ICI pour Importer une Édition de la Table Ciqual Publiée par l'Anses..."_qs, 5235);
}

void ReglagesWindow::connectEditions(EditionSession& editions)
{
    auto showEntries = [this](const QStringList& names, int chosen) {
        const QSignalBlocker quiet(m_c.editionList);
        m_c.editionList->clear();
        m_c.editionList->addItems(names);
        m_c.editionList->setCurrentIndex(chosen);
    };
    showEntries(editions.names(), editions.chosenIndex());
    connect(&editions, &EditionSession::entriesChanged, this, showEntries);
    connect(m_c.editionList, &QComboBox::activated, &editions, &EditionSession::choose);
    connect(m_c.importEditionButton, &QPushButton::clicked, &editions, &EditionSession::requestImport);
}

void ReglagesWindow::connectSession(ColumnChoiceSession& session)
{
    connect(&session, &ColumnChoiceSession::tickedCaptionsChanged, this, [this](const QStringList& captions) {
        m_c.selectedComponentList->clear();
        m_c.selectedComponentList->addItems(captions);
    });
    connect(&session, &ColumnChoiceSession::tickedCaptionAdded, m_c.selectedComponentList,
            [this](const QString& caption) { m_c.selectedComponentList->addItem(caption); });
    connect(&session, &ColumnChoiceSession::tickedListTipChanged, m_c.selectedComponentList, &QWidget::setToolTip);
    connect(&session, &ColumnChoiceSession::countTextChanged, m_c.selectionCount, &QLabel::setText);
    connect(&session, &ColumnChoiceSession::ticksCounted, this,
            [this] { m_c.componentList->showSelectAllState(*m_c.selectAllBox); });

    connect(m_c.saveButton, &QPushButton::clicked, &session, &ColumnChoiceSession::saveColumnSelection);
    connect(m_c.myColumnsButton, &QPushButton::clicked, &session, &ColumnChoiceSession::loadColumnSelection);
    connect(m_c.defaultSelectionButton, &QPushButton::clicked, this, [this] {
        if (!m_session.applyDefaultSelection())
            goBack();
    });
    connect(m_c.backButton, &QPushButton::clicked, this, &ReglagesWindow::goBack);
    connect(m_c.videoHelpButton, &QToolButton::clicked, &session, &ColumnChoiceSession::showVideoHelp);
    connect(m_c.selectAllBox, &QCheckBox::stateChanged, &session, [&session](int state) {
        if (state != Qt::PartiallyChecked)
            session.selectAll(state == Qt::Checked);
    });
}

void ReglagesWindow::open()
{
    Q_EMIT opened();
    m_session.start();
    show();
}

void ReglagesWindow::goBack()
{
    m_session.goBack();
    hide();
    Q_EMIT finished();
}
