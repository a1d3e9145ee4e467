#pragma once

#include <QString>
#include <QWebEngineUrlSchemeHandler>

// Serves the player page, the Ruffle files and the one movie being played
// from the local disk under the canticorama-flash: scheme, so that the page
// never reaches the network and Ruffle can fetch its .wasm beside its script.
// Nothing a request names picks another file: the page's files are built in,
// a Ruffle file must be a plain name in the Ruffle folder, and the movie is
// whatever file the program last asked for.
class FlashScheme : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    explicit FlashScheme(const QString& ruffleFolder, QObject* parent = nullptr);

    static QByteArray Name();
    // Registers the scheme with the web engine; before the application exists.
    static void Register();
    static QUrl PageUrl();

    // The URL under which the page fetches path; a new one for every movie,
    // so that nothing of an earlier one is taken from a cache.
    QUrl ServeMovie(const QString& path);
    bool RuffleInstalled() const;

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    QString m_ruffle;
    QString m_movie;
    int m_movieNumber = 0;
};
