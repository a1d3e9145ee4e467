// saveloop prepare|run|check <kind>: the program the kill test starts and
// kills. In the program folder ($CANTICORAMA_HOME) "prepare" seeds the folder
// and makes the file the kind saves, "run" performs that save in a loop until
// it is killed, and "check" tells whether what a kill left is whole: a text
// file byte for byte the old one or the new one (and loading without a
// repair), a song file sound and holding every change the loop had logged
// as committed. The log is written after each commit, so it may lag the
// file but never lead it. "saveloop kills <kind> <kills> <seed>" runs the
// kill test's rounds, each "run" and each "check" in a fork (KillRounds).
#include "tests/fuzz/SaveLoop.h"
#include "platform/DbError.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "tests/fuzz/FuzzPrompter.h"
#include "tests/fuzz/KillRounds.h"

#include <QApplication>

using namespace SaveLoop;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString mode = args.value(1);
    const QString kind = args.value(2);
    Services::SetPrompter(&Prompts());
    const auto textKinds = TextFileKinds();
    auto songKinds = SongRecordKinds();
    songKinds.merge(SongEditorKinds());
    songKinds.merge(QueueFileKinds());
    const bool isText = textKinds.count(kind) > 0;
    if (!isText && songKinds.count(kind) == 0) {
        QStringList names;
        for (const auto& [name, _] : textKinds)
            names << name;
        for (const auto& [name, _] : songKinds)
            names << name;
        Fail(QStringLiteral("Usage: saveloop prepare|run|check <kind>, saveloop kills <kind> "
                            "<kills> <seed>; kinds: ") +
             names.join(QLatin1Char(' ')));
    }
    if (mode == QLatin1String("kills")) {
        int exitCode = 0;
        const auto childMode =
            KillRounds::Drive(Home(QStringLiteral("saving")), args.value(3).toInt(),
                              args.value(4).toUInt(), &exitCode);
        if (!childMode)
            return exitCode;
        mode = *childMode;
    }
    try {
        if (mode == QLatin1String("prepare")) {
            QString error;
            if (!ProgramFolder::Seed(&error))
                Fail(error);
            Options().ApplyBuiltInDefaults();
            if (isText) {
                PrepareTextFile(textKinds.at(kind));
            } else {
                PrepareSongFile();
                if (songKinds.at(kind).prepare)
                    songKinds.at(kind).prepare();
            }
            RequireNoMessage(QStringLiteral("Preparing"));
            return 0;
        }
        if (mode == QLatin1String("run")) {
            Options().ApplyBuiltInDefaults();
            // The kill test waits for this mark, so that it kills saves, not
            // the start-up.
            Put(Home(QStringLiteral("saving")), QByteArray());
            if (isText)
                RunTextFile(textKinds.at(kind));
            else
                songKinds.at(kind).run();
            return 0;
        }
        if (mode == QLatin1String("check")) {
            if (isText)
                CheckTextFile(textKinds.at(kind));
            else
                songKinds.at(kind).check();
            return 0;
        }
    } catch (const DbError& e) {
        Fail(QStringLiteral("Song file error: ") + e.Message());
    }
    Fail(QStringLiteral("Unknown mode ") + mode);
}
