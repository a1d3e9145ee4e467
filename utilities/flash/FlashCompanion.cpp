#include "utilities/flash/FlashCompanion.h"

#include "platform/AtomicFile.h"
#include "platform/CompanionInput.h"
#include "utilities/flash/FlashPage.h"
#include "utilities/flash/FlashScheme.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QScreen>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <unistd.h>

namespace {
// The argument as a script's string literal, whatever it holds.
QString ScriptString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}
} // namespace

FlashCompanion::FlashCompanion(const QString& ruffleFolder, QObject* parent)
    : QObject(parent), m_view(std::make_unique<QWebEngineView>()) {
    // A profile of its own, kept in memory: a movie leaves nothing behind
    // (no cache, no cookies, no saved objects).
    auto* profile = new QWebEngineProfile(this);
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_scheme = new FlashScheme(ruffleFolder, this);
    profile->installUrlSchemeHandler(FlashScheme::Name(), m_scheme);
    m_page = new FlashPage(profile, this);
    m_page->setBackgroundColor(Qt::black);
    // A movie's sound starts with the movie, not after a click in it.
    m_page->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    m_view->setPage(m_page);
    // Over the projector exactly where the program says, above its windows
    // and without taking the focus from the console: the window manager is
    // not asked (it may place or stack the window otherwise).
    m_view->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
    m_view->setWindowTitle(QStringLiteral("Shockwave/Flash"));
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_page, &FlashPage::Said, this, &FlashCompanion::Heard);
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok)
            Tell(QStringLiteral("error The Flash player page could not be loaded."));
    });
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this] { Tell(QStringLiteral("error The Flash player stopped.")); });
    qApp->installEventFilter(this);

    m_input = new CompanionInput(
        [this](const QString& line) {
            if (!line.trimmed().isEmpty())
                Command(line.trimmed());
        },
        this);

    if (!m_scheme->RuffleInstalled()) {
        Tell(QStringLiteral("error The Ruffle player is not installed (%1).").arg(ruffleFolder));
        return;
    }
    m_page->load(FlashScheme::PageUrl());
}

FlashCompanion::~FlashCompanion() {
    qApp->removeEventFilter(this);
    // The page goes before its profile.
    m_view.reset();
    delete m_page;
}

void FlashCompanion::Command(const QString& line) {
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    const QString verb = space < 0 ? line : line.left(space);
    const QString rest = space < 0 ? QString() : line.mid(space + 1);
    if (verb == QLatin1String("place")) {
        const QStringList n = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (n.size() != 4)
            return;
        m_place = QRect(n[0].toInt(), n[1].toInt(), qMax(1, n[2].toInt()), qMax(1, n[3].toInt()));
        m_placed = true;
        Place();
    } else if (verb == QLatin1String("hide")) {
        m_placed = false;
        m_view->hide();
    } else if (verb == QLatin1String("loop")) {
        RunScript(QStringLiteral("canticorama.loop(%1)")
                      .arg(rest == QLatin1String("1") ? QStringLiteral("true")
                                                      : QStringLiteral("false")));
    } else if (verb == QLatin1String("movie") || verb == QLatin1String("rewind")) {
        if (verb == QLatin1String("movie"))
            m_movie = rest;
        if (m_movie.isEmpty())
            return;
        // Starting the movie again is Ruffle's way back to its first frame.
        const QUrl url = m_scheme->ServeMovie(m_movie);
        RunScript(QStringLiteral("canticorama.movie(%1)")
                      .arg(ScriptString(url.toString(QUrl::FullyEncoded))));
    } else if (verb == QLatin1String("play")) {
        RunScript(QStringLiteral("canticorama.play()"));
    } else if (verb == QLatin1String("stop")) {
        RunScript(QStringLiteral("canticorama.stop()"));
    } else if (verb == QLatin1String("grab")) {
        Grab(rest);
    } else if (verb == QLatin1String("ping")) {
        // The program's watch: an answer says the player is there.
        Tell(QStringLiteral("pong ") + rest);
    } else if (verb == QLatin1String("quit")) {
        QCoreApplication::quit();
    }
}

// Until the first frame is drawn the window lies right of every screen:
// shown, so that the page draws, and out of sight, so that the projector's
// picture stays until the movie's replaces it (the page is black before).
void FlashCompanion::Place() {
    if (!m_placed)
        return;
    QRect at = m_place;
    if (!m_frameDrawn) {
        const QRect screens = QGuiApplication::primaryScreen()->virtualGeometry();
        at.moveTopLeft(QPoint(screens.right() + 1 + at.width(), screens.top()));
    }
    m_view->setGeometry(at);
    m_view->show();
    m_view->raise();
}

void FlashCompanion::Heard(const QString& line) {
    if (line.startsWith(QLatin1String("shown")) && !m_frameDrawn) {
        m_frameDrawn = true;
        Place();
    }
    if (line == QLatin1String("ready")) {
        m_pageReady = true;
        const QStringList waiting = std::exchange(m_waiting, {});
        for (const QString& script : waiting)
            m_page->runJavaScript(script);
    }
    Tell(line);
}

void FlashCompanion::RunScript(const QString& script) {
    if (!m_pageReady) {
        m_waiting << script;
        return;
    }
    m_page->runJavaScript(script);
}

void FlashCompanion::Grab(const QString& path) {
    AtomicFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly) || !m_view->grab().save(&file, "PNG") ||
        !file.commit()) {
        Tell(QStringLiteral("error The picture could not be saved."));
        return;
    }
    Tell(QStringLiteral("grabbed ") + path);
}

void FlashCompanion::Tell(const QString& line) {
    QByteArray bytes = line.toUtf8();
    bytes.replace('\n', ' ');
    bytes.append('\n');
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(STDOUT_FILENO, bytes.constData() + done, bytes.size() - done);
        if (put <= 0)
            return;
        done += put;
    }
}

bool FlashCompanion::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        Tell(QStringLiteral("key %1 %2").arg(key->key()).arg(int(key->modifiers())));
        return true;
    }
    return QObject::eventFilter(watched, event);
}
