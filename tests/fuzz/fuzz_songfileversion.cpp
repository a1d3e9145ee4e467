// The song file version probe: the Jet header, else an SQLite song file's
// version marker.
#include "songs/SongFileHelpers.h"
#include "tests/fuzz/FuzzHome.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHome& home = FuzzHome::Instance();
    const QString path = home.File(QStringLiteral("Probed.mdb"));
    const QByteArray bytes = FuzzHome::Bytes(data, size);
    FuzzHome::Write(path, bytes);
    const QStringList before = QDir(home.Path()).entryList(QDir::Files);
    const float version = SongFileVersion(path);
    FuzzHome::Require(version == SongFileVersion10 || version == SongFileVersion15 ||
                          version == NoSongFileVersion,
                      "one of the versions");
    if (IsJetDatabase(path))
        FuzzHome::Require(version == SongFileVersion10, "a Jet file is version 1.0");
    // The probe writes nothing and leaves nothing behind.
    FuzzHome::Require(FuzzHome::Read(path) == bytes, "the probed file is unchanged");
    FuzzHome::Require(QDir(home.Path()).entryList(QDir::Files) == before, "no file left behind");
    return 0;
}
