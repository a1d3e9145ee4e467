#pragma once

#include "projector/PictureCache.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

// The files behind the projector's background picture: the one the slot was
// loaded from, as it was then, and the picture a text made ready ahead goes
// up on when it is not the one in the slot. That one is decoded on a thread
// of its own while the text is typed, then held until the step loads it,
// whole, so that the pages composed ahead on it are the ones the step asks
// for. One at most, let go with the text's pages.
class BackgroundPictures {
public:
    // Whether the slot's picture is the one loaded from the file as it is now.
    bool IsLoaded(const QString& path, const QImage& slot) const;
    void NoteLoaded(const QString& path, const QImage& slot);
    // The picture for the file as it is now (a null image for a file that is
    // not there); nothing while it is being decoded (decoding is then true)
    // or when it cannot be decoded ahead. A file other than the one held
    // lets that one go and starts on this one.
    std::optional<QImage> For(const QString& path, bool& decoding);
    // The picture decoded ahead for the file as it is now, the rest of its
    // decoding waited for; taken out of the holder. Null when there is none.
    QImage Take(const QString& path);
    void LetGo();
    bool Holds(const QString& path) const { return path == m_held.Path; }
    // Pictures held or being decoded.
    int Count() const;

private:
    // A file as it was when it was read.
    struct Stamp {
        QString Path;
        QDateTime Modified;
        qint64 Bytes = -1;
        static Stamp Of(const QString& path);
        // The same file, unchanged, and still there.
        bool Fits(const QString& path) const;
    };
    struct Held : Stamp {
        // Its own size, the size it is decoded at.
        QSize Size;
        // Null until decoded.
        QImage Image;
    };
    Stamp m_loaded;
    // The slot's picture as it was loaded (its cache key).
    qint64 m_loadedKey = 0;
    Held m_held;
    PictureCache m_decoding;
};
