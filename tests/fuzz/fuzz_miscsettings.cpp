// The "Misc.dat" settings file through clsOptions::LoadMisc.
#include "tests/fuzz/SettingsRoundTrip.h"

#include <QDir>

namespace {

// The line of the auto backups folder, which the load creates and writes a
// list file into. A fuzzed folder must not reach the machine's own folders,
// so any value but the default is moved into the program folder (or, for the
// network form, onto a server that does not exist); the branches of the
// check stay reachable.
QByteArray ConfineBackupsFolder(const QByteArray& input) {
    const auto& lines = MiscSettings::Lines();
    MiscSettings probe;
    qsizetype index = -1;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Holds(probe, &probe.AutoBackupsFolder))
            index = qsizetype(i);
    // The reader splits at CR LF, CR and LF; those bytes mean the same in
    // UTF-8 and in Windows-1252, so the raw bytes split alike.
    const auto lineEnd = [&input](qsizetype from) {
        while (from < input.size() && input[from] != '\r' && input[from] != '\n')
            ++from;
        return from;
    };
    qsizetype start = 0;
    for (qsizetype line = 0; line < index && start < input.size(); ++line) {
        const qsizetype end = lineEnd(start);
        start = end + (input.mid(end, 2) == "\r\n" ? 2 : 1);
    }
    if (index < 0 || start >= input.size())
        return input;
    const qsizetype end = lineEnd(start);
    const QString value =
        SettingsFileReader::Value(QString::fromUtf8(input.mid(start, end - start)));
    QString confined;
    if (value == QLatin1String("Default") || value.trimmed().isEmpty()) {
        return input;
    } else if (value.startsWith(QLatin1String("//")) || value.startsWith(QLatin1String("\\\\"))) {
        confined = QStringLiteral("//canticorama-fuzz-nowhere/share");
    } else {
        QString name;
        for (QChar c : value)
            if (c.isLetterOrNumber() && c.unicode() < 128 && name.size() < 16)
                name += c;
        // "data" exists, "missing/<name>" cannot be made: both checks run.
        confined = FuzzHome::Instance().File(name.size() % 2 ? QStringLiteral("data")
                                                             : QStringLiteral("missing/") + name);
    }
    return input.left(start) + confined.toUtf8() + input.mid(end);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QDir().mkpath(FuzzHome::Instance().File(QStringLiteral("data")));
    SettingsRoundTrip(
        MiscSettings::FileName(), ConfineBackupsFolder(FuzzHome::Bytes(data, size)),
        [](clsOptions& o) { o.LoadMisc(); }, [](clsOptions& o) { o.SaveMisc(); });
    return 0;
}
