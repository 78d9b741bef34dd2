#include "indices/IndicesWindow.h"

#include "capture/ImageFolder.h"
#include "capture/WindowCapture.h"
#include "help/VideoMenus.h"
#include "indices/ChartView.h"
#include "indices/IndicesSession.h"
#include "indices/IndicesTexts.h"
#include "indices/InputKeyRules.h"
#include "platform/Launcher.h"
#include "platform/Prompts.h"
#include "platform/SaveFlow.h"
#include "platform/Sounds.h"
#include "platform/Twips.h"
#include "platform/TypedKey.h"
#include "platform/WindowRules.h"

#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

using namespace WindowRules;

namespace {

constexpr int kNarrowPlusTwips = 615;
constexpr int kWidePlusTwips = 4335;
const QString kPlusCaption = u"Plus..."_qs;
const QString kWidePlusCaption =
    u"Evaluer et Construisez vous même vos dépenses Energétiques au Quotidien en Calories"_qs;

// The type names of the hidden type list; its entry i is chart type i.
const QStringList kTypeNames = {u"3dBar"_qs,  u"2dBar"_qs,  u"3dLine"_qs,   u"2dLine"_qs,        u"3dArea"_qs,
                                u"2dArea"_qs, u"3dStep"_qs, u"2dStep"_qs,   u"3dCombination"_qs, u"2dCombination"_qs,
                                u"pie2d"_qs,  u"pie3d"_qs,  u"column3d"_qs, u"doughnut3d"_qs};

QString colourName(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

} // namespace

IndicesWindow::IndicesWindow(IndicesSession& session, const AppFolder& folder, Services services,
                             WindowGrabber& grabber, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_session(session)
    , m_folder(folder)
    , m_services(services)
    , m_c(IndicesControlsBuilder::build(this))
    , m_capture(new WindowCapture(grabber, services, folder.filePath(u"Imgs"_qs), this))
{
    setObjectName(u"Indices"_qs);
    setWindowTitle(u"Calculs d'Indices de Masse Corporelle - de Masse Grasse - de Métabolisme Basal - de Dépenses "
                   "énergétiques..."_qs);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The outer size is 14625 x 7245 twips; the frame and title bar take 120 x 505 of it.
    setFixedSize(Twips::toPixels(14625 - 120), Twips::toPixels(7245 - 505));
    setMouseTracking(true);
    removeCloseCommand(this);
    centreOnScreen(this);

    // Creation, in the order the window has always followed.
    for (HelpPanel* help : {&m_c.bodyMassHelp, &m_c.bodyFatHelp, &m_c.metabolismHelp}) {
        const HelpText text = help == &m_c.bodyMassHelp  ? IndicesTexts::bodyMassHelp()
                              : help == &m_c.bodyFatHelp ? IndicesTexts::bodyFatHelp()
                                                         : IndicesTexts::metabolismHelp();
        help->title->setText(text.title);
        help->body->setPlainText(QString(text.body).replace(u"\r\n"_qs, u"\n"_qs));
    }
    m_c.ageSexNote->setText(IndicesTexts::ageAndSexNote());
    m_c.note->setText(IndicesTexts::warningNote());
    refreshImageList();
    fillLists();
    m_c.typeList->addItems(kTypeNames);
    m_c.typeList->setCurrentIndex(0);
    setChartType(0);
    m_c.videoMenu = VideoMenus::attachToIndicesButton(m_c.videoButton, folder, services);

    connectControls();
    m_session.restoreAtStart();
    if (m_c.activityList->currentIndex() < 0 && m_c.activityList->count() > 0)
        m_c.activityList->setCurrentIndex(0);
    m_c.nameBox->setText(m_session.parameterFileName());
    showSession();

    m_noteTimer.setInterval(5000);
    connect(&m_noteTimer, &QTimer::timeout, this, &IndicesWindow::rotateNote);
    m_noteTimer.start();
}

IndicesWindow::~IndicesWindow() = default;

TextWidthInTwips IndicesWindow::projectionTextWidth()
{
    return [](const QString& line, int pointSize) {
        return textWidthTwips(timesFont(pointSize), line);
    };
}

void IndicesWindow::fillLists()
{
    m_c.heightList->addItems(BodyProfile::heightEntries());
    m_c.weightList->addItems(BodyProfile::weightEntries());
    m_c.ageList->addItems(BodyProfile::ageEntries());
    m_c.sexList->addItems(BodyProfile::sexEntries());

    QStringList activities = m_session.activities().names();
    QCollator collator(QLocale(QLocale::French, QLocale::France));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(activities.begin(), activities.end(), collator);
    m_c.activityList->addItems(activities);
    // Nothing is chosen until the first metabolism computation picks the first activity.
    m_c.activityList->setCurrentIndex(-1);
    for (int hours = 1; hours <= 24; ++hours)
        m_c.hoursList->addItem(QString::number(hours));
    m_c.hoursList->setCurrentIndex(0);
}

void IndicesWindow::connectControls()
{
    for (QComboBox* list : {m_c.heightList, m_c.weightList, m_c.ageList, m_c.sexList}) {
        list->installEventFilter(this);
        connect(list, &QComboBox::currentTextChanged, this, &IndicesWindow::readProfileFromLists);
    }
    m_c.nameBox->installEventFilter(this);

    connect(m_c.bodyFatButton, &QPushButton::clicked, this, &IndicesWindow::computeBodyFatIndex);
    connect(m_c.bodyMassButton, &QPushButton::clicked, this, &IndicesWindow::showBodyMassIndex);
    connect(m_c.metabolismButton, &QPushButton::clicked, this, &IndicesWindow::computeBasalMetabolism);

    QAction* roza = m_c.metabolismMenu->addAction(
        u"Calculs Selon la Formule améliorée de Harris et Benedict par Roza et Shizgal (1984)"_qs);
    roza->setObjectName(u"mnRoza"_qs);
    m_c.metabolismMenu->addSeparator();
    QAction* black = m_c.metabolismMenu->addAction(
        u"Calculs Selon Formule de Black et al (1996)\u00A0 pour les plus de 60ans..."_qs);
    black->setObjectName(u"mnBlack"_qs);
    for (QAction* action : {roza, black}) {
        const MetabolismEquation equation =
            action == roza ? MetabolismEquation::RozaShizgal : MetabolismEquation::Black;
        connect(action, &QAction::triggered, this, [this, equation] {
            m_session.computeMetabolismBy(equation);
            showSession();
        });
    }
    m_c.metabolismButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_c.metabolismButton, &QWidget::customContextMenuRequested, this, [this] {
        hideHoursEditor();
        QCoreApplication::processEvents();
        const QRect button = m_c.metabolismButton->geometry();
        m_c.metabolismMenu->popup(mapToGlobal(QPoint(button.right() + 1, button.top() - Twips::toPixels(100))));
    });

    connect(m_c.bodyMassInfo, &QToolButton::clicked, this, [this] { toggleHelp(m_c.bodyMassHelp.panel); });
    connect(m_c.bodyFatInfo, &QToolButton::clicked, this, [this] { toggleHelp(m_c.bodyFatHelp.panel); });
    connect(m_c.metabolismInfo, &QToolButton::clicked, this, [this] { toggleHelp(m_c.metabolismHelp.panel); });
    connect(m_c.ageSexInfo, &QToolButton::clicked, this, &IndicesWindow::showAgeAndSexNote);

    connect(m_c.saveParameters, &QPushButton::clicked, this, [this] {
        hideHoursEditor();
        m_session.saveParameters(m_c.nameBox->text());
        showSession();
    });
    connect(m_c.openParameters, &QPushButton::clicked, this, [this] {
        hideHoursEditor();
        showParameterReading(m_session.openParameters());
    });
    connect(m_c.reloadParameters, &QToolButton::clicked, this, [this] {
        hideHoursEditor();
        showParameterReading(m_session.reloadParameters());
    });
    connect(m_c.back, &QPushButton::clicked, this, &IndicesWindow::returnToMainWindow);
    connect(m_c.showImages, &QPushButton::clicked, this, &IndicesWindow::showImageFolder);
    connect(m_c.deleteImages, &QPushButton::clicked, this, &IndicesWindow::deleteImages);
    for (QWidget* imageButton : {static_cast<QWidget*>(m_c.showImages), static_cast<QWidget*>(m_c.deleteImages)})
        imageButton->installEventFilter(this);

    m_c.note->installEventFilter(this);
    m_c.energyPanel->installEventFilter(this);
    m_c.plusButton->installEventFilter(this);
    connect(m_c.plusButton, &QPushButton::clicked, this, &IndicesWindow::toggleEnergyPanel);

    connect(m_c.goalLose, &QPushButton::clicked, this, [this] {
        hideHoursEditor();
        m_session.setGoal(WeightGoal::Lose);
        showSession();
    });
    connect(m_c.goalKeep, &QPushButton::clicked, this, [this] {
        hideHoursEditor();
        m_session.setGoal(WeightGoal::Keep);
        showSession();
    });
    connect(m_c.goalGain, &QPushButton::clicked, this, [this] {
        hideHoursEditor();
        m_session.setGoal(WeightGoal::Gain);
        showSession();
    });

    for (int i = 0; i < 7; ++i) {
        const int type = IndicesControlsBuilder::kButtonTypes[i];
        connect(m_c.typeButtons[i], &QPushButton::clicked, this, [this, type] { setChartType(type); });
    }
    connect(m_c.typeList, &QComboBox::activated, this, &IndicesWindow::setChartType);
    connect(m_c.captureButton, &QPushButton::clicked, this, [this] { startCapture(m_c.captureButton); });
    connect(m_c.energyCapture, &QToolButton::clicked, this, [this] {
        hideHoursEditor();
        startCapture(m_c.captureButton);
    });
    connect(m_capture, &WindowCapture::finished, this, &IndicesWindow::refreshImageList);
    connect(m_c.saveChart, &QAction::triggered, this, &IndicesWindow::saveChart);
    connect(m_c.saveChartButton, &QPushButton::clicked, this, &IndicesWindow::saveChart);
    connect(m_c.chart, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_c.chartMenu->popup(m_c.chart->mapToGlobal(at)); });

    // The energy panel.
    connect(m_c.activityList, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        hideHoursEditor();
        m_session.selectActivity(name);
    });
    connect(m_c.hoursList, &QComboBox::activated, this, &IndicesWindow::hideHoursEditor);
    connect(m_c.addActivity, &QPushButton::clicked, this, &IndicesWindow::addActivity);
    connect(m_c.clearList, &QPushButton::clicked, this, [this] {
        hideHoursEditor();
        m_session.clearEnergyList();
        showEnergyDay();
    });
    connect(m_c.saveList, &QPushButton::clicked, this, [this] {
        hideHoursEditor();
        m_session.saveEnergyList(m_c.nameBox->text());
        showSession();
    });
    connect(m_c.openList, &QPushButton::clicked, this, [this] {
        hideHoursEditor();
        // After a file that could not be read, the panel stays shown over the metabolism all the same.
        if (m_session.openEnergyList())
            afterFileOperation();
    });
    connect(m_c.energyList, &QTreeWidget::clicked, this, &IndicesWindow::hideHoursEditor);
    QAction* remove = m_c.energyMenu->addAction(u"Supprimer cette Ligne"_qs);
    remove->setObjectName(u"mnSuprimligne"_qs);
    m_c.energyMenu->addSeparator();
    QAction* change = m_c.energyMenu->addAction(u"Modifier le Nombre d'Heures"_qs);
    change->setObjectName(u"mnModifNbHr"_qs);
    connect(remove, &QAction::triggered, this, &IndicesWindow::removeActivity);
    connect(change, &QAction::triggered, this, &IndicesWindow::openHoursEditor);
    connect(m_c.energyList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (m_c.energyList->topLevelItemCount() > 0)
            m_c.energyMenu->popup(m_c.energyList->viewport()->mapToGlobal(at));
    });
    connect(m_c.hoursEditorList, &QComboBox::activated, this, &IndicesWindow::changeActivityHours);
    connect(m_c.projectionButton, &QToolButton::clicked, this, &IndicesWindow::showProjectionSentence);
}

// --- What the window shows of the session ---

void IndicesWindow::showSession()
{
    m_refreshing = true;
    const BodyProfile& profile = m_session.profile();
    selectEntry(m_c.heightList, profile.height);
    selectEntry(m_c.weightList, profile.weight);
    selectEntry(m_c.ageList, profile.age);
    selectEntry(m_c.sexList, profile.sex);
    m_refreshing = false;

    m_c.titleLine->setText(m_session.titleLine());
    m_c.parameterStrip->setText(m_session.parameterStrip());
    m_c.listStrip->setText(m_session.listStrip());
    m_c.metabolismLine->setText(m_session.metabolismLine());
    showChart();
    showEnergyDay();
    showProjection(m_session.projection());
}

void IndicesWindow::selectEntry(QComboBox* list, const QString& text)
{
    const int index = list->findText(text);
    if (index >= 0)
        list->setCurrentIndex(index);
}

void IndicesWindow::readProfileFromLists()
{
    if (m_refreshing)
        return;
    BodyProfile& profile = m_session.profile();
    profile.height = m_c.heightList->currentText();
    profile.weight = m_c.weightList->currentText();
    profile.age = m_c.ageList->currentText();
    profile.sex = m_c.sexList->currentText();
}

void IndicesWindow::showChart()
{
    const Chart& chart = m_session.chart();
    if (chart.table.isEmpty())
        return;
    m_c.chart->show();
    m_c.chart->setData(chart.params, chart.table);
    m_c.chart->setWidthTwips(chart.widthTwips);
    m_c.chart->draw();
}

void IndicesWindow::showEnergyDay()
{
    const EnergyDay& day = m_session.energyDay();
    m_c.energyList->clear();
    for (const EnergyLine& line : day.lines()) {
        auto* item = new QTreeWidgetItem({line.activity, line.hours, line.calories});
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        m_c.energyList->addTopLevelItem(item);
    }
    m_c.totalHours->setText(day.totalHours());
    m_c.totalCalories->setText(day.totalCalories());
}

void IndicesWindow::showProjection(const ProjectionFrame& frame)
{
    m_c.projectionFrame->setFont(timesFont(frame.pointSize, true));
    // A gradient from white down to the state's colour, which says at a glance whether the day
    // burns enough.
    m_c.projectionFrame->setStyleSheet(
        u"QLabel { color: white; border: 1px solid #404040; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 %1, stop:1 %2); }"_qs.arg(colourName(frame.lowerColour.lighter(160)), colourName(frame.lowerColour)));
    m_c.projectionFrame->setText(QString(frame.text).replace(u"\r\n"_qs, u"\n"_qs));
}

// --- Computations and panels ---

void IndicesWindow::showBodyMassIndex()
{
    hideSidePanels();
    m_session.showBodyMassIndex();
    showSession();
}

void IndicesWindow::computeBodyFatIndex()
{
    hideSidePanels();
    m_session.computeBodyFatIndex();
    showSession();
}

void IndicesWindow::computeBasalMetabolism()
{
    hideSidePanels();
    m_session.computeBasalMetabolism();
    if (m_c.activityList->currentIndex() < 0 && m_c.activityList->count() > 0)
        m_c.activityList->setCurrentIndex(0);
    showSession();
}

void IndicesWindow::hideSidePanels()
{
    hideHoursEditor();
    m_c.energyPanel->hide();
    m_c.bodyMassHelp.panel->hide();
    m_c.bodyFatHelp.panel->hide();
    m_c.metabolismHelp.panel->hide();
}

void IndicesWindow::hideHoursEditor()
{
    m_c.hoursEditor->hide();
}

void IndicesWindow::toggleEnergyPanel()
{
    hideHoursEditor();
    if (m_c.energyPanel->isHidden()) {
        computeBasalMetabolism();
        m_c.energyPanel->show();
        m_c.energyPanel->raise();
    } else {
        m_c.energyPanel->hide();
    }
}

void IndicesWindow::toggleHelp(QWidget* panel)
{
    hideHoursEditor();
    m_c.energyPanel->hide();
    const bool wasHidden = panel->isHidden();
    for (QWidget* help : {m_c.bodyMassHelp.panel, m_c.bodyFatHelp.panel, m_c.metabolismHelp.panel})
        help->hide();
    if (wasHidden) {
        panel->show();
        panel->raise();
    }
}

void IndicesWindow::showAgeAndSexNote()
{
    hideHoursEditor();
    if (m_c.ageSexNote->isVisibleTo(this))
        return;
    m_c.ageSexNote->show();
    m_c.ageSexNote->raise();
    m_c.ageList->hide();
    m_c.sexList->hide();
}

void IndicesWindow::rotateNote()
{
    switch (m_noteState) {
    case NoteState::Frozen:
        return;
    case NoteState::WarningNext:
        m_c.note->setText(IndicesTexts::warningNote());
        m_noteState = NoteState::MetabolismNext;
        return;
    case NoteState::MetabolismNext:
        m_c.note->setText(IndicesTexts::metabolismNote().replace(u"\r\n"_qs, u"\n"_qs));
        m_noteState = NoteState::WarningNext;
        return;
    }
}

void IndicesWindow::pointerOverBackground()
{
    if (m_c.ageSexNote->isVisibleTo(this)) {
        m_c.ageSexNote->hide();
        m_c.ageList->show();
        m_c.sexList->show();
    }
    if (m_noteState == NoteState::Frozen)
        m_noteState = NoteState::MetabolismNext;
    narrowPlusButton();
}

void IndicesWindow::freezeNote()
{
    if (m_noteTimer.isActive())
        m_noteState = NoteState::Frozen;
    narrowPlusButton();
}

void IndicesWindow::narrowPlusButton()
{
    if (m_c.plusButton->width() <= Twips::toPixels(kNarrowPlusTwips))
        return;
    m_c.plusButton->setText(kPlusCaption);
    placeInTwips(m_c.plusButton, 4020, 6270, kNarrowPlusTwips, 345);
}

// --- The energy panel ---

void IndicesWindow::addActivity()
{
    hideHoursEditor();
    const EnergyDay::AddResult result =
        m_session.addActivity(m_c.activityList->currentText(), m_c.hoursList->currentText().toInt());
    if (!result.shortenedHours.isEmpty())
        selectEntry(m_c.hoursList, result.shortenedHours);
    if (result.outcome != EnergyDay::AddOutcome::Added) {
        showEnergyDay();
        return;
    }
    // The computations that followed the addition hide the panel; it comes back at once.
    hideSidePanels();
    showSession();
    toggleEnergyPanel();
}

void IndicesWindow::removeActivity()
{
    const int row = m_c.energyList->currentIndex().row();
    if (row < 0)
        return;
    m_session.removeActivity(row);
    showEnergyDay();
}

void IndicesWindow::openHoursEditor()
{
    const int row = m_c.energyList->currentIndex().row();
    if (row < 0)
        return;
    const EnergyDay::HoursChoice choice = m_session.energyDay().hoursChoice(row);
    m_c.hoursEditorList->clear();
    m_c.hoursEditorList->addItems(choice.entries);
    m_c.hoursEditorList->setCurrentIndex(choice.current);
    m_c.hoursEditor->show();
    m_c.hoursEditor->raise();
}

void IndicesWindow::changeActivityHours(int entry)
{
    const int row = m_c.energyList->currentIndex().row();
    if (row < 0 || entry < 0)
        return;
    m_session.changeActivityHours(row, m_c.hoursEditorList->itemText(entry));
    hideSidePanels();
    showSession();
    toggleEnergyPanel();
}

void IndicesWindow::showProjectionSentence()
{
    hideHoursEditor();
    if (!m_session.showProjection())
        return;
    showProjection(m_session.projection());
    placeInTwips(m_c.projectionFrame, 120, 4560, 8745, m_c.projectionFrame->height() * Twips::kPerPixel);
    m_c.projectionFrame->show();
}

// --- Files ---

// After a file was read: the body-fat chart, then the metabolism with the energy panel shown.
void IndicesWindow::showParameterReading(IndicesSession::ParameterReading reading)
{
    if (reading == IndicesSession::ParameterReading::Nothing)
        return;
    m_c.nameBox->setText(m_session.parameterFileName());
    // A file read through brings the energy panel back as after every file operation; a refused
    // one leaves the window as it was.
    if (reading == IndicesSession::ParameterReading::Read)
        afterFileOperation();
    else
        showSession();
}

void IndicesWindow::afterFileOperation()
{
    hideSidePanels();
    showSession();
    toggleEnergyPanel();
}

void IndicesWindow::returnToMainWindow()
{
    hide();
    m_session.returnToMainWindow();
    m_c.listStrip->setText(m_session.listStrip());
    hideHoursEditor();
    Q_EMIT returnedToMainWindow();
}

// --- The chart and the pictures ---

void IndicesWindow::setChartType(int type)
{
    m_c.chart->setChartType(type);
    m_c.chart->draw();
}

void IndicesWindow::saveChart()
{
    SaveFlow::Steps steps;
    steps.request = {m_folder.filePath(u"Imgs"_qs), u"Image PNG (*.png);;Image SVG (*.svg)"_qs, u".png"_qs,
                     m_c.nameBox->text().trimmed() + u" Graphique"_qs};
    steps.write = [this](const QString& path) {
        return m_c.chart->saveImage(path);
    };
    steps.failure = {u"Graphique non Enregistré..."_qs, PromptIcon::Warning,
                     [](const QString& path, const QString& description) {
                         return u"Le Graphique ("_qs + QDir::toNativeSeparators(path) +
                                u") n'a pas pu être Enregistré :\r\n"_qs + description;
                     }};
    if (SaveFlow::saveAs(m_services.prompts, m_services.clock, steps).outcome == SaveFlow::Outcome::Saved)
        m_services.sounds.playFound();
}

void IndicesWindow::startCapture(QAbstractButton* button)
{
    m_capture->start(this, button, m_c.nameBox->text());
}

void IndicesWindow::refreshImageList()
{
    m_images = ImageFolder::images(m_folder.filePath(u"Imgs"_qs));
    updateImageTooltips();
}

void IndicesWindow::updateImageTooltips()
{
    const QString count = QString::number(m_images.size());
    setTitledToolTip(m_c.showImages, u"Voir les Images:"_qs,
                     u"Cliquer ICI pour Ouvrir le Dossier des ("_qs + count +
                         u") Images Graphiques Déjà Enregistrées..."_qs);
    setTitledToolTip(m_c.deleteImages, u"Supprimer les Images:"_qs,
                     u"Cliquer ICI pour Supprimer les ("_qs + count + u") Images Graphiques Déjà Enregistrées..."_qs);
}

void IndicesWindow::showImageFolder()
{
    hideHoursEditor();
    m_services.launcher.open(QUrl::fromLocalFile(m_folder.filePath(u"Imgs"_qs) + u'/'));
}

void IndicesWindow::deleteImages()
{
    hideHoursEditor();
    const QString folder = m_folder.filePath(u"Imgs"_qs);
    if (ImageFolder::images(folder).isEmpty()) {
        m_services.prompts.ask(ImageFolder::noImagePrompt());
        return;
    }
    refreshImageList();
    if (m_services.prompts.ask(ImageFolder::deleteImagesQuestion(m_images.size())) != PromptAnswer::Yes)
        return;
    ImageFolder::deleteImages(folder);
    refreshImageList();
}

// --- Events ---

void IndicesWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The size is fixed; a window system that resized anyway gets it back.
    const QSize fixed(Twips::toPixels(14625 - 120), Twips::toPixels(7245 - 505));
    if (size() != fixed)
        resize(fixed);
}

void IndicesWindow::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    pointerOverBackground();
}

bool IndicesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Editing, moving and shortcut keys type nothing and are never filtered.
        const QString typed = TypedKey::printableText(*static_cast<QKeyEvent*>(event));
        if (watched == m_c.nameBox) {
            if (!typed.isEmpty() && !InputKeyRules::isNameCharacter(typed)) {
                m_services.sounds.beep();
                return true;
            }
            return false;
        }
        if (auto* list = qobject_cast<QComboBox*>(watched))
            return !typed.isEmpty() && filterInputKey(list, typed);
    }
    // A move over these is not a move over the background, where it would end up otherwise.
    if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        if (watched == m_c.note) {
            freezeNote();
            return true;
        }
        if (watched == m_c.energyPanel) {
            if (m_noteState == NoteState::Frozen)
                m_noteState = NoteState::MetabolismNext;
            return true;
        }
        if (watched == m_c.plusButton) {
            if (m_c.plusButton->width() != Twips::toPixels(kWidePlusTwips)) {
                placeInTwips(m_c.plusButton, 300, 6060, kWidePlusTwips, 555);
                m_c.plusButton->setText(kWidePlusCaption);
                wrapCaption(m_c.plusButton);
            }
            return true;
        }
    }
    if (event->type() == QEvent::Enter && (watched == m_c.showImages || watched == m_c.deleteImages))
        updateImageTooltips();
    return QWidget::eventFilter(watched, event);
}

// A refused key beeps and is dropped; a clamp replaces the entry shown and takes the key.
bool IndicesWindow::filterInputKey(QComboBox* list, const QString& typed)
{
    hideHoursEditor();
    const bool accepted = list == m_c.sexList ? InputKeyRules::isSexLetter(typed) : InputKeyRules::isDigit(typed);
    if (!accepted) {
        m_services.sounds.beep();
        return true;
    }
    std::optional<QString> clamped;
    if (list == m_c.weightList)
        clamped = InputKeyRules::clampedWeight(list->currentText());
    else if (list == m_c.ageList)
        clamped = InputKeyRules::clampedAge(list->currentText());
    if (!clamped)
        return false;
    selectEntry(list, *clamped);
    return true;
}
