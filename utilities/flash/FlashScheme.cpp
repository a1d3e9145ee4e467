#include "utilities/flash/FlashScheme.h"

#include "platform/RegularFileReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {
const QString SchemeHost = QStringLiteral("player");

QByteArray MimeOf(const QString& name) {
    if (name.endsWith(QLatin1String(".html")))
        return "text/html";
    if (name.endsWith(QLatin1String(".js")))
        return "text/javascript";
    // Ruffle compiles its module while it streams only when it is served
    // with the WebAssembly type.
    if (name.endsWith(QLatin1String(".wasm")))
        return "application/wasm";
    return "application/x-shockwave-flash";
}

void ReplyWithFile(QWebEngineUrlRequestJob* job, const QString& path, const QString& name) {
    auto* file = new QFile(path, job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply(MimeOf(name), file);
}

// The movie is a file the program was asked to play: read as any file named
// from outside is, a regular file within a movie's bound (a FIFO would hold
// the player for good, a device never ends).
void ReplyWithMovie(QWebEngineUrlRequestJob* job, const QString& path) {
    constexpr qint64 maxMovieBytes = 256LL * 1024 * 1024;
    const std::optional<QByteArray> bytes = RegularFileReader::Read(path, maxMovieBytes);
    if (!bytes) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* movie = new QBuffer(job);
    movie->setData(*bytes);
    movie->open(QIODevice::ReadOnly);
    job->reply(MimeOf(QStringLiteral(".swf")), movie);
}
} // namespace

FlashScheme::FlashScheme(const QString& ruffleFolder, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), m_ruffle(ruffleFolder) {}

QByteArray FlashScheme::Name() {
    return QByteArrayLiteral("canticorama-flash");
}

void FlashScheme::Register() {
    QWebEngineUrlScheme scheme(Name());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                    QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl FlashScheme::PageUrl() {
    return QUrl(QString::fromLatin1(Name()) + QStringLiteral("://") + SchemeHost +
                QStringLiteral("/index.html"));
}

QUrl FlashScheme::ServeMovie(const QString& path) {
    m_movie = path;
    ++m_movieNumber;
    QUrl url = PageUrl();
    // The file's own name stays last: a movie may read it as its own URL.
    url.setPath(QStringLiteral("/movie/%1/").arg(m_movieNumber) + QFileInfo(path).fileName());
    return url;
}

bool FlashScheme::RuffleInstalled() const {
    return QFileInfo::exists(m_ruffle + QStringLiteral("/ruffle.js"));
}

void FlashScheme::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    const QString path = url.path();
    if (url.host() != SchemeHost) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    if (path == QLatin1String("/index.html") || path == QLatin1String("/player.js") ||
        path == QLatin1String("/fetch.js")) {
        ReplyWithFile(job, QStringLiteral(":/flash/page") + path, path);
        return;
    }
    const QString movieDir = QStringLiteral("/movie/%1/").arg(m_movieNumber);
    if (!m_movie.isEmpty() && path.startsWith(movieDir)) {
        ReplyWithMovie(job, m_movie);
        return;
    }
    const QLatin1String ruffleDir("/ruffle/");
    if (path.startsWith(ruffleDir)) {
        const QString name = path.mid(ruffleDir.size());
        const bool plain = !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
                           !name.contains(QLatin1Char('\\')) && !name.startsWith(QLatin1Char('.'));
        if (plain && QFileInfo(QDir(m_ruffle).filePath(name)).isFile()) {
            ReplyWithFile(job, QDir(m_ruffle).filePath(name), name);
            return;
        }
    }
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
}
