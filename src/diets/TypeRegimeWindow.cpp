#include "diets/TypeRegimeWindow.h"

#include "diets/SheetBrowser.h"
#include "foodbase/BaseNames.h"
#include "platform/DeferredIcon.h"
#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <unistd.h>

namespace {

constexpr int kBrowserLeft = 120;
constexpr int kBrowserTop = 840;

const QString kFirstCaption = u"Me Proposer une Liste d'Aliments Correspondant à ce Type de Régime..."_qs;

// Chromium refuses to start its sandbox for the administrator account and then ends the whole
// program. The sandbox is never turned off behind the user's back: the window says what to do.
QString browserUnavailableReason()
{
    if (geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
        qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(u"--no-sandbox"_qs))
        return {};
    return u"Les fiches ne peuvent pas s'afficher : le programme fonctionne sous le compte administrateur "
           "(root), pour lequel le navigateur intégré refuse de démarrer par sécurité.\n\n"
           "Lancez Calorama depuis un compte ordinaire ; ou, en connaissant le risque, démarrez-le avec la "
           "variable d'environnement QTWEBENGINE_DISABLE_SANDBOX=1.\n\n"
           "Le choix d'une base d'aliments reste possible avec la liste et le bouton ci-dessus."_qs;
}

QToolButton* pictureButton(QWidget* parent, const char* name, const QString& picture, int left)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(DeferredIcon::fromFile(u":/pictures/"_qs + picture + u".svg"_qs));
    button->setIconSize(QSize(24, 24));
    WindowRules::placeInTwips(button, left, 120, 495, 495);
    return button;
}

} // namespace

TypeRegimeWindow::TypeRegimeWindow(DietTypeSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMaximizeButtonHint)
    , m_session(session)
    , m_title(new QLabel(u"Liste et Conseils Dététiques"_qs, this))
    , m_baseSelector(new QComboBox(this))
    , m_browserArea(new QWidget(this))
    , m_applyButton(new QPushButton(kFirstCaption, this))
    , m_previousPageButton(pictureButton(this, "MyButton2", u"page-back"_qs, 120))
    , m_nextPageButton(pictureButton(this, "MyButton3", u"page-forward"_qs, 660))
    , m_reloadPageButton(pictureButton(this, "MyButton7", u"page-reload"_qs, 1200))
    , m_backButton(new QPushButton(u"Retour"_qs, this))
    , m_videoHelpButton(new QToolButton(this))
{
    setObjectName(u"TypeRegime"_qs);
    setWindowTitle(u"Fiches Régimes et Conseils Diététiques..."_qs);
    WindowRules::removeCloseCommand(this);
    resize(Twips::toPixels(13755), Twips::toPixels(7770));
    WindowRules::centreOnScreen(this);
    buildControls();
    buildEntries();
    // A base that failed to load gives way to the complete table: the selector follows.
    connect(&m_session, &DietTypeSession::chosenEntryChanged, this, &TypeRegimeWindow::showChosenEntry);
    connect(&m_session, &DietTypeSession::pickedEntryNamed, this, &TypeRegimeWindow::nameEntry);
    connect(&m_session, &DietTypeSession::pickedSheetDue, this, [this] {
        showSheet();
        showApplyButton();
    });
}

TypeRegimeWindow::~TypeRegimeWindow() = default;

void TypeRegimeWindow::buildControls()
{
    m_title->setObjectName(u"Label1"_qs);
    m_title->setFont(WindowRules::timesFont(15.75));
    m_title->setStyleSheet(u"color: rgb(128, 0, 0);"_qs);
    WindowRules::placeInTwips(m_title, 1800, 120, 3600, 495);

    m_baseSelector->setObjectName(u"Combo1"_qs);
    m_baseSelector->setFont(WindowRules::timesFont(11.25));
    m_baseSelector->setStyleSheet(u"QComboBox { color: yellow; background: rgb(128, 0, 0); }"
                                  "QComboBox QAbstractItemView { color: yellow; background: rgb(128, 0, 0);"
                                  " selection-background-color: rgb(200, 60, 60); }"_qs);
    WindowRules::limitDropDownHeight(m_baseSelector, 400);
    WindowRules::placeInTwips(m_baseSelector, 5520, 180, 6360, 375);
    connect(m_baseSelector, &QComboBox::activated, this, [this] { m_session.pick(m_baseSelector->currentText()); });

    m_browserArea->setObjectName(u"Web"_qs);
    m_browserArea->setStyleSheet(u"#Web { background: white; border: 1px solid gray; }"_qs);
    m_browserArea->setAttribute(Qt::WA_StyledBackground);

    m_applyButton->setObjectName(u"Command2"_qs);
    m_applyButton->setStyleSheet(u"QPushButton { background: rgb(255, 255, 192); color: rgb(128, 0, 0);"
                                 " font-weight: bold; padding: 2px 6px; }"_qs);
    WindowRules::setTitledToolTip(m_applyButton, u"Liste:"_qs,
                                  u"En Cliquant ICI, vous changerez la Base Initiale d'Aliments..."_qs);
    m_applyButton->hide();
    connect(m_applyButton, &QPushButton::clicked, this, &TypeRegimeWindow::applyBase);

    connect(m_previousPageButton, &QToolButton::clicked, this, &TypeRegimeWindow::goBack);
    connect(m_nextPageButton, &QToolButton::clicked, this, &TypeRegimeWindow::goForward);
    connect(m_reloadPageButton, &QToolButton::clicked, this, &TypeRegimeWindow::reloadPage);

    m_backButton->setObjectName(u"MyButton5"_qs);
    connect(m_backButton, &QPushButton::clicked, this, &TypeRegimeWindow::leave);

    m_videoHelpButton->setObjectName(u"MyButton1"_qs);
    m_videoHelpButton->setIcon(DeferredIcon::fromFile(u":/pictures/help-video.svg"_qs));
    m_videoHelpButton->setIconSize(QSize(24, 24));
    WindowRules::setTitledToolTip(m_videoHelpButton, u"Aide en Vidéos:"_qs,
                                  u"Cliquer pour Afficher l'Aide en Vidéos..."_qs);
    connect(m_videoHelpButton, &QToolButton::clicked, &m_session, &DietTypeSession::showVideoHelp);

    placeBrowser();
}

QWidget* TypeRegimeWindow::browser() const
{
    return m_web ? m_web->view() : nullptr;
}

void TypeRegimeWindow::buildEntries()
{
    // Built again once the shipped sheets are installed: the entry chosen stays chosen.
    m_session.buildEntries();
    m_baseSelector->clear();
    m_baseSelector->addItems(m_session.entries());
    // The window is hidden: its sheet is shown at its first showing.
    showChosenEntry();
}

void TypeRegimeWindow::open()
{
    Q_EMIT opened();
    show();
    raise();
    activateWindow();
}

void TypeRegimeWindow::showChosenEntry()
{
    nameEntry(m_session.chosenEntry());
    showSheet();
    showApplyButton();
}

void TypeRegimeWindow::nameEntry(const QString& entry)
{
    m_baseSelector->setCurrentText(entry);
    m_applyButton->hide();
}

void TypeRegimeWindow::showApplyButton()
{
    const QString& entry = m_session.chosenEntry();
    m_baseSelector->setCurrentText(entry);
    const QString firstLine = entry == BaseNames::kFullTable
                                  ? u"Me Proposer une Liste d'Aliments Correspondant à cette Base de Données"_qs
                                  : u"Me Proposer une Liste d'Aliments Correspondant à cette Base de Données..."_qs;
    m_applyButton->setText(firstLine + u"\r\n("_qs + entry + u')');
    placeBrowser();
    m_applyButton->show();
    m_applyButton->raise();
}

void TypeRegimeWindow::followShownPage(const QUrl& url)
{
    // After Back, Forward or a link, the selector and the button name the sheet in view; a page
    // that is no diet's sheet offers no base to apply.
    if (url.isLocalFile() && m_session.followShownSheet(url.toLocalFile()))
        showApplyButton();
    else
        m_applyButton->hide();
}

void TypeRegimeWindow::showSheet()
{
    if (m_web)
        m_web->load(QUrl::fromLocalFile(m_session.sheetPath()));
}

void TypeRegimeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The web engine costs half a second and a few hundred megabytes: only for a user who looks.
    if (!m_web && !m_browserUnavailable)
        createBrowser();
}

void TypeRegimeWindow::createBrowser()
{
    QString reason = browserUnavailableReason();
    if (reason.isEmpty()) {
        QString error;
        m_web = SheetBrowser::create(m_browserArea, &error);
        if (!m_web)
            reason =
                u"Les fiches ne peuvent pas s'afficher : le navigateur intégré n'a pas pu être chargé.\n\n"_qs + error;
    }
    if (!m_web) {
        m_browserUnavailable = new QLabel(reason, m_browserArea);
        m_browserUnavailable->setObjectName(u"BrowserUnavailable"_qs);
        m_browserUnavailable->setWordWrap(true);
        m_browserUnavailable->setAlignment(Qt::AlignCenter);
        m_browserUnavailable->setFont(WindowRules::timesFont(12));
        m_browserUnavailable->setContentsMargins(40, 40, 40, 40);
        m_browserUnavailable->setGeometry(m_browserArea->rect());
        m_browserUnavailable->show();
        return;
    }
    m_web->onPageShown([this](const QUrl& url) { followShownPage(url); });
    m_web->view()->setGeometry(m_browserArea->rect());
    m_web->view()->show();
    m_applyButton->raise();
    showSheet();
}

void TypeRegimeWindow::applyBase()
{
    if (!m_session.applyChosenBase())
        return;
    Q_EMIT baseCopied();
    leave();
}

void TypeRegimeWindow::goBack()
{
    if (!m_web || !m_web->goBack())
        m_session.sayFirstPage();
}

void TypeRegimeWindow::goForward()
{
    if (!m_web || !m_web->goForward())
        m_session.sayLastPage();
}

void TypeRegimeWindow::reloadPage()
{
    m_browserArea->show();
    if (m_web)
        m_web->reload();
}

void TypeRegimeWindow::leave()
{
    hide();
    Q_EMIT finished();
}

void TypeRegimeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBrowser();
}

void TypeRegimeWindow::placeBrowser()
{
    // The browser keeps its corner and takes the rest of the window, less a margin.
    const int width = std::max(Twips::fromPixels(this->width()) - kBrowserLeft - 200, 0);
    const int height = std::max(Twips::fromPixels(this->height()) - kBrowserTop - 600, 0);
    WindowRules::placeInTwips(m_browserArea, kBrowserLeft, kBrowserTop, width, height);
    for (QWidget* content : {browser(), static_cast<QWidget*>(m_browserUnavailable)}) {
        if (content)
            content->setGeometry(m_browserArea->rect());
    }
    // "Retour" and the video button stay in the top right corner.
    const int right = Twips::fromPixels(this->width());
    WindowRules::placeInTwips(m_backButton, right - 1755, 120, 855, 495);
    WindowRules::placeInTwips(m_videoHelpButton, right - 795, 120, 615, 495);
    // Over the top right of the sheet, in its title band, as wide as its caption needs.
    const QSize size = m_applyButton->sizeHint();
    m_applyButton->setGeometry(m_browserArea->geometry().right() - Twips::toPixels(360) - size.width(),
                               m_browserArea->y() + Twips::toPixels(180), size.width(), size.height());
    m_applyButton->raise();
}
