/*
 * Builds a small help viewer: a row of buttons above a browser that keeps the page history.
 * ShowPage sets the page and brings the window up; from then on clicked links come to FollowLink,
 * which loads local pages and hands other addresses to the OpenOutside callback. The browser's own
 * signals drive the rest, enabling Back and Forward and renewing the title after each change of
 * page.
 */
#include "core/HelpWindow.h"
#include "platform/LongLines.h"

#include "core/HelpBrowser.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing only hides the window, so the next ShowPage finds it with its history.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("Browser"));
    // Links are followed here, so that one to the web goes to the desktop's
    // browser instead of being shown as text.
    m_browser->setOpenLinks(false);
    m_back = new QPushButton(QStringLiteral("&Back"), this);
    m_forward = new QPushButton(QStringLiteral("&Forward"), this);
    m_contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* close = new QPushButton(QStringLiteral("Clo&se"), this);
    for (QPushButton* button : {m_back, m_forward, m_contents, close})
        button->setAutoDefault(false);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_forward->setObjectName(QStringLiteral("cmdForward"));
    m_contents->setObjectName(QStringLiteral("cmdContents"));
    close->setObjectName(QStringLiteral("cmdClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(720, 600);

    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::TakeTitle);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    // The path is read at the click, so the button follows the latest ShowPage call.
    connect(m_contents, &QPushButton::clicked, this,
            [this] { m_browser->setSource(QUrl::fromLocalFile(m_contentsPath)); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Both start disabled, as there is no history until the browser reports some.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* backKey = new QShortcut(QKeySequence::Back, this);
    connect(backKey, &QShortcut::activated, m_browser, &QTextBrowser::backward);
    auto* forwardKey = new QShortcut(QKeySequence::Forward, this);
    connect(forwardKey, &QShortcut::activated, m_browser, &QTextBrowser::forward);
}

void HelpWindow::ShowPage(const QString& path, const QString& contentsPath) {
    m_contentsPath = contentsPath;
    m_browser->setSource(QUrl::fromLocalFile(path));
    // The window may be open already behind others, so showing it alone would not bring it to the
    // front.
    show();
    raise();
    activateWindow();
    m_browser->setFocus(Qt::OtherFocusReason);
}

QUrl HelpWindow::Page() const {
    return m_browser->source();
}

// A relative link is resolved against the present page: "songs.html" on a page in the help folder
// becomes a file in that folder. Without an OpenOutside callback, a link that is not a local file
// does nothing.
void HelpWindow::FollowLink(const QUrl& link) {
    const QUrl target = m_browser->source().resolved(link);
    if (target.isLocalFile()) {
        m_browser->setSource(target);
        return;
    }
    if (OpenOutside)
        OpenOutside(target);
}

// Connected to sourceChanged, so it also runs for Back, Forward and Contents, not just for
// followed links.
void HelpWindow::TakeTitle() {
    const QString title = m_browser->documentTitle();
    // A page's title is the page's own: one line, cut.
    setWindowTitle(title.isEmpty() ? QStringLiteral("Canticorama help")
                                   : OneLine(title) + QStringLiteral(" - Canticorama help"));
}
