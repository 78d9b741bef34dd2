#include "multisearch/MultiWindow.h"

#include "help/VideoMenus.h"
#include "multisearch/MultiSearchSession.h"
#include "platform/DeferredIcon.h"
#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace WindowRules;

namespace {

constexpr int kRight = 6375; // left edge of the range panel and the buttons
constexpr int kRightWidth = 12750 - kRight;
constexpr std::array kRangeCaptions = {u"plage inférieure", u"plage intermédiaire", u"plage supérieure",
                                       u"plage inférieure plus", u"plage supérieure plus"};
constexpr std::array kRangeBoxNames = {u"Check1", u"Check2", u"Check3", u"Check5", u"Check6"};
constexpr std::array kRangeLabelNames = {u"Label3", u"Label4", u"Label5", u"Label8", u"Label9"};
constexpr std::array kConditionColumnTwips = {1000, 800, 1500, 1500, 1500};
const QString kRangeLabelStyle = u"QLabel { border: 1px solid gray; background: white; color: black; }"_qs;
const QString kHighlightedRangeLabelStyle = u"QLabel { border: 1px solid gray; background: blue; color: white; }"_qs;

QLabel* titleLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(timesFont(9.75, true));
    label->setStyleSheet(u"color: rgb(0, 0, 128)"_qs);
    label->setWordWrap(true);
    return label;
}

QToolButton* pictureButton(QWidget* parent, const char* name, const QString& picture, const QString& tipTitle,
                           const QString& tipText, QRect twips)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(DeferredIcon::fromFile(u":/pictures/"_qs + picture + u".svg"_qs));
    button->setIconSize(QSize(24, 24));
    if (!tipTitle.isEmpty())
        setTitledToolTip(button, tipTitle, tipText);
    placeInTwips(button, twips.x(), twips.y(), twips.width(), twips.height());
    return button;
}

} // namespace

MultiWindow::MultiWindow(MultiSearchSession& session, QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , m_session(session)
{
    buildControls();
    connectSession();
}

void MultiWindow::buildControls()
{
    m_c.componentListTitle = titleLabel(this,
                                        u"Liste des Catégories de Constituants à Sélectionner pour votre Recherche "
                                        "Multi-Conditionnelle"_qs,
                                        "Label6");
    m_c.tickedComponentList = new QComboBox(this);
    m_c.componentList = new ComponentChecklistView(this);
    m_c.selectAllBox = new SelectAllBox(SelectAllBox::GreyedClick::Clears, this);
    m_c.selectionCount = new QLabel(u"(0) Sélections Actuellement"_qs, this);
    m_c.rangePanelTitle =
        titleLabel(this, u"Liste dans l'ordre des Sélections pour votre Recherche Multi-Conditionnelle"_qs, "Label1");
    m_c.conditionListName = new QLabel(this);
    m_c.currentComponent = new QLabel(u"Maxi"_qs, this);
    m_c.maximumAndUnit = new QLabel(u"Unité ()"_qs, this);
    m_c.conditionList = new QTableView(this);
    m_c.rangeChoice = new QComboBox(this);
    m_c.conditionListToggle = pictureButton(this, "Picture1", u"list-zones"_qs, {}, {}, {12255, 480, 495, 375});
    m_c.saveButton =
        captionedButton(this, "Command1", u"Enregistrer cette Liste Conditionnelle"_qs, u"Enregistrer:"_qs,
                        u"Cliquer ICI pour Enregistrer ma Nouvelle Liste..."_qs, {kRight, 3525, 2655, 495});
    m_c.openButton =
        captionedButton(this, "Command2", u"Choisir dans ma Liste Enregistrée"_qs, u"Listes Enregistrées:"_qs,
                        u"Cliquer ICI pour Choisir une Liste déjà Enregistrée..."_qs, {9135, 3525, 2520, 495});
    m_c.reloadButton =
        pictureButton(this, "MyButton7", u"reload-menu"_qs, u"Annuler mes Dernières Modifs:"_qs,
                      u"Cliquer ICI pour Recharger le Dernier Fichier Demandé..."_qs, {11760, 3525, 495, 495});
    m_c.launchButton = captionedButton(
        this, "MyButton3", u"Retour et Lancer ma Liste de Multi-Conditions"_qs, u"Recherche en Multi-Conditions:"_qs,
        u"Cliquer ICI pour Exécuter votre Recherche en Multi-Conditions pour votre Régime..."_qs,
        {kRight, 4095, 3720, 495});
    m_c.emptyButton =
        captionedButton(this, "MyButton8", u"Vider cette Liste"_qs, u"Suppression Plages:"_qs,
                        u"Cliquer ICI pour Supprimer les Plages de Recherches..."_qs, {10200, 4095, 1455, 495});
    m_c.backButton =
        captionedButton(this, "Cmd_quit", u"Retour"_qs, u"Retour:"_qs,
                        u"Cliquer ICI pour Revenir à la Page Principale du Programme..."_qs, {10200, 4665, 1455, 495});
    m_c.restrictionBaseButton =
        pictureButton(this, "MyButton2", u"create-base"_qs, u"Créer une Base de Données:"_qs,
                      u"Cliquer ICI pour Créer une Nouvelle Base de Données..."_qs, {11760, 4095, 495, 495});
    m_c.videoHelpButton = pictureButton(this, "MyButton1", u"help-video"_qs, u"Aide en Vidéos:"_qs,
                                        u"Cliquer pour Afficher l'Aide en Vidéos..."_qs, {12255, 3525, 495, 495});
    setObjectName(u"Multi"_qs);
    setWindowTitle(u"Page de Sélections en Recherche Multi-Conditionnelle..."_qs);
    // The outer size is 12870 x 5775 twips; the frame and title bar take 120 x 505 of it.
    setFixedSize(Twips::toPixels(12870 - 120), Twips::toPixels(5775 - 505));
    setStyleSheet(u"MultiWindow { background: white; }"_qs);
    removeCloseCommand(this);
    centreOnScreen(this);

    // Left half: the components.
    placeInTwips(m_c.componentListTitle, 120, 60, 6135, 435);
    m_c.tickedComponentList->setObjectName(u"Combo1"_qs);
    limitDropDownHeight(m_c.tickedComponentList, 300);
    placeInTwips(m_c.tickedComponentList, 120, 540, 6135, 315);
    placeInTwips(m_c.componentList, 120, 900, 6135, 3960);
    m_c.selectAllBox->setObjectName(u"Check4"_qs);
    placeInTwips(m_c.selectAllBox, 120, 4935, 255, 255);
    m_c.selectionCount->setObjectName(u"Label10"_qs);
    placeInTwips(m_c.selectionCount, 420, 4935, 5835, 255);

    // Right half: the ranges of the component pointed at, under the condition list when shown.
    placeInTwips(m_c.rangePanelTitle, kRight, 60, kRightWidth, 435);
    m_c.conditionListName->setObjectName(u"Label11"_qs);
    m_c.conditionListName->setFont(timesFont(9.75, true, true));
    m_c.conditionListName->setToolTip(u"Ceci est le Nom du dernier Fichier Demandé..."_qs);
    placeInTwips(m_c.conditionListName, kRight, 540, 5760, 315);
    m_c.currentComponent->setObjectName(u"Label2"_qs);
    m_c.currentComponent->setWordWrap(true);
    placeInTwips(m_c.currentComponent, kRight, 900, kRightWidth, 435);
    m_c.maximumAndUnit->setObjectName(u"Label7"_qs);
    placeInTwips(m_c.maximumAndUnit, kRight, 1350, kRightWidth, 255);
    for (int i = 0; i < kRangeCount; ++i) {
        const int top = 1620 + i * 375;
        m_c.rangeBoxes[i] = new QCheckBox(QString::fromUtf16(kRangeCaptions[i]), this);
        m_c.rangeBoxes[i]->setObjectName(QString::fromUtf16(kRangeBoxNames[i]));
        placeInTwips(m_c.rangeBoxes[i], kRight, top, 2295, 315);
        m_c.rangeLabels[i] = new QLabel(this);
        m_c.rangeLabels[i]->setObjectName(QString::fromUtf16(kRangeLabelNames[i]));
        m_c.rangeLabels[i]->setStyleSheet(kRangeLabelStyle);
        placeInTwips(m_c.rangeLabels[i], kRight + 2400, top, kRightWidth - 2400, 315);
    }

    m_c.conditionList->setObjectName(u"ListView1"_qs);
    m_c.conditionList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_c.conditionList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_c.conditionList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_c.conditionList->verticalHeader()->hide();
    m_c.conditionList->horizontalHeader()->setHighlightSections(false);
    placeInTwips(m_c.conditionList, kRight, 900, kRightWidth, 2535);
    m_c.conditionList->raise(); // over the range panel, built before it
    m_c.conditionList->hide();

    m_c.rangeChoice->setObjectName(u"Combo2"_qs);
    for (int range = 1; range <= kRangeCount; ++range)
        m_c.rangeChoice->addItem(u"Plage N°%1"_qs.arg(range));
    // Wide enough for "Plage N°5" in the program's font.
    placeInTwips(m_c.rangeChoice, 6450, 900 + 20, 1215, 315);
    m_c.rangeChoice->raise();
    m_c.rangeChoice->hide();
}

void MultiWindow::showRangeTick(int range, bool ticked)
{
    // Turns a range label white on blue while its box is ticked.
    const QSignalBlocker quiet(rangeBox(range));
    rangeBox(range)->setChecked(ticked);
    rangeLabel(range)->setStyleSheet(ticked ? kHighlightedRangeLabelStyle : kRangeLabelStyle);
}

void MultiWindow::open()
{
    Q_EMIT opened();
    m_session.start();
    show();
    raise();
    activateWindow();
}

void MultiWindow::goBack()
{
    m_session.goBack();
    hide();
    Q_EMIT finished();
}

void MultiWindow::connectSession()
{
    MultiSearchSession& session = m_session;
    m_c.conditionList->setModel(&session.conditionModel());
    for (int column = 0; column < int(kConditionColumnTwips.size()); ++column)
        m_c.conditionList->horizontalHeader()->resizeSection(column, Twips::toPixels(kConditionColumnTwips[column]));
    m_conditionViewport = m_c.conditionList->viewport();
    m_conditionViewport->installEventFilter(this);
    m_c.saveButton->setEnabled(false);
    m_c.componentList->setChecklist(session.checklist());

    connect(&session, &MultiSearchSession::rangeTickChanged, this, &MultiWindow::showRangeTick);
    connect(&session, &MultiSearchSession::rangeTextsChanged, this, [this](const QStringList& texts) {
        for (int range = 1; range <= kRangeCount; ++range)
            rangeLabel(range)->setText(texts.value(range - 1));
    });
    connect(&session, &MultiSearchSession::pointedComponentChanged, this,
            [this](const QString& caption, const QString& maximumAndUnit) {
                m_c.currentComponent->setText(caption);
                m_c.maximumAndUnit->setText(maximumAndUnit);
            });
    connect(&session, &MultiSearchSession::tickingOrderChanged, this, [this](const QStringList& captions) {
        m_c.tickedComponentList->clear();
        m_c.tickedComponentList->addItems(captions);
    });
    connect(&session, &MultiSearchSession::tickingOrderTipChanged, m_c.tickedComponentList, &QWidget::setToolTip);
    connect(&session, &MultiSearchSession::countTextChanged, m_c.selectionCount, &QLabel::setText);
    connect(&session, &MultiSearchSession::listNameChanged, m_c.conditionListName, &QLabel::setText);
    connect(&session, &MultiSearchSession::saveAllowedChanged, m_c.saveButton, &QWidget::setEnabled);
    connect(&session, &MultiSearchSession::conditionListShown, m_c.conditionList, &QWidget::setVisible);
    connect(&session, &MultiSearchSession::selectAllStateShown, this, [this](Qt::CheckState state) {
        const QSignalBlocker quiet(m_c.selectAllBox);
        m_c.selectAllBox->setCheckState(state);
    });

    connect(m_c.componentList, &QListView::clicked, &session,
            [&session](const QModelIndex& item) { session.pointAtComponent(item.row() + 1); });
    for (int range = 1; range <= kRangeCount; ++range) {
        connect(rangeBox(range), &QCheckBox::toggled, &session,
                [&session, range](bool ticked) { session.setRangeTicked(range, ticked); });
    }
    connect(m_c.selectAllBox, &QCheckBox::stateChanged, &session,
            [&session](int state) { session.selectAllChanged(Qt::CheckState(state)); });
    connect(m_c.rangeChoice, &QComboBox::activated, this, [this](int index) {
        m_c.rangeChoice->hide();
        m_session.setConditionRange(m_pointedRow, index + 1);
    });
    connect(m_c.conditionListToggle, &QToolButton::clicked, this,
            [this] { m_c.conditionList->setVisible(!m_c.conditionList->isVisible()); });
    connect(m_c.saveButton, &QPushButton::clicked, &session, &MultiSearchSession::saveConditionList);
    connect(m_c.openButton, &QPushButton::clicked, &session, &MultiSearchSession::openConditionList);
    connect(m_c.reloadButton, &QToolButton::clicked, &session, &MultiSearchSession::reloadConditionList);
    connect(m_c.launchButton, &QPushButton::clicked, this, [this] {
        if (m_session.launchSearch())
            goBack();
    });
    connect(m_c.emptyButton, &QPushButton::clicked, &session, &MultiSearchSession::emptyConditionList);
    connect(m_c.backButton, &QPushButton::clicked, this, &MultiWindow::goBack);
    connect(m_c.restrictionBaseButton, &QToolButton::clicked, &session, &MultiSearchSession::restrictionBaseRequested);
    VideoMenus::attachToMultiButton(m_c.videoHelpButton, session.folder(), session.services());
}

bool MultiWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_conditionViewport && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton) {
            m_c.rangeChoice->hide();
        } else if (!m_session.conditions().isEmpty()) {
            // The range chosen next applies to the row under the pointer.
            const QModelIndex pointed = m_c.conditionList->indexAt(mouse->position().toPoint());
            if (pointed.isValid())
                m_c.conditionList->selectRow(pointed.row());
            m_pointedRow = m_c.conditionList->currentIndex().row();
            m_c.rangeChoice->show();
            m_c.rangeChoice->raise();
        }
    }
    return QWidget::eventFilter(watched, event);
}
