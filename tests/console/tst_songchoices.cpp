/*
 * Checks that what is chosen for a song reaches its record, the console and the menus alike.
 * ChoiceRig prepares the record of Amazing Grace, opens the console on it and lets a test click a
 * command. The outcome is then compared in the song file, in the console's current position and in
 * the recorded view. Fields have to be edited before the console opens, and prompter answers
 * queued before the click that asks for them. The writers of the setup field are tested on strings
 * alone, without a console.
 */
#include "tests/console/ConsoleRig.h"

#include "console/CurrentSong.h"
#include "console/SongChoices.h"
#include "console/SongSetupField.h"
#include "platform/Prompter.h"

#include <QFile>
#include <QTest>
#include <SQLiteCpp/SQLiteCpp.h>

using L = SongFileLayout;

namespace {
const QString Amazing = QStringLiteral("Amazing Grace");
// A transition as the setup field stores it. It holds neither ";" nor "*", the two characters with
// a meaning in that field, so it can be joined on as it is.
const QString Wipe = QStringLiteral("Wipe Left 20 0 None --- 10");

// The console with Amazing Grace loaded, whose record the tests read back.
class ChoiceRig : public LiveConsoleRig {
public:
    // The setup file and the edits are written before the console opens and loads the song, so it
    // starts from the record the test asked for.
    explicit ChoiceRig(const QList<std::pair<int, QString>>& fields = {}) {
        // The setup file the songs of the tests name.
        clsOptions::Instance().SaveProjector(home.File(QStringLiteral("data/a.prj")), false);
        if (!fields.isEmpty())
            EditSong(SongFile(), Amazing, fields);
        Open();
        OpenSong(Amazing);
    }
    // Read from the song file and not from the console, so a change that was made only in memory
    // is noticed.
    QString Field(int field) const { return SongField(SongFile(), Amazing, field); }
    // The song file refuses every change of a song, as a read-only or
    // locked one does, whoever runs the tests.
    void RefuseWrites() const {
        // The trigger is stored in the database itself, so it also stops updates made over the
        // console's own connection. Reading still works. Its message holds the word "readonly",
        // which recordNotWritten looks for in the text shown.
        SQLite::Database db(SongFile().toStdString(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER refuse BEFORE UPDATE ON \"Song list\" "
                "BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END");
    }
    SongChoices& Choices() const { return console->Choices(); }
    static int Entry(const QString& value) { return CurrentSong::ShowInfoEntry(value); }
};
} // namespace

class tst_SongChoices : public QObject {
    Q_OBJECT
private slots:
    // Every writer of the setup field, from the field as it is.
    void setupFieldWriters_data() {
        // The field reads as a setup file, then ";" and a transition. A "*" before the transition
        // means that it is kept while the default one is used, so "a.prj;*" followed by Wipe keeps
        // Wipe for later.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("written");
        QTest::newRow("transition on empty") << ""
                                             << "transition" << Wipe << ";" + Wipe;
        // An unset field comes as a null string and must be treated like an empty one. The ";" is
        // written even without a file, or the transition would be read as the file.
        QTest::newRow("transition on Null") << QString() << "transition" << Wipe << ";" + Wipe;
        QTest::newRow("transition after a file") << "a.prj"
                                                 << "transition" << Wipe << "a.prj;" + Wipe;
        QTest::newRow("transition over a kept one") << "a.prj;*None --- 25 0 None --- 10"
                                                    << "transition" << Wipe << "a.prj;" + Wipe;
        // Choosing a file puts the kept transition in force again: the "*" goes, the transition
        // stays.
        QTest::newRow("file over a kept transition") << "a.prj;*" + Wipe << "file"
                                                     << "/x/b.prj"
                                                     << "/x/b.prj;" + Wipe;
        QTest::newRow("file on empty") << ""
                                       << "file"
                                       << "/x/b.prj"
                                       << "/x/b.prj";
        QTest::newRow("file on Null") << QString() << "file"
                                      << "/x/b.prj"
                                      << "/x/b.prj";
        // A ";" with nothing behind it is dropped and not carried over to the new file.
        QTest::newRow("file over a lone ;") << "a.prj;"
                                            << "file"
                                            << "/x/b.prj"
                                            << "/x/b.prj";
        QTest::newRow("tick") << "a.prj;" + Wipe << "tick"
                              << ""
                              << "a.prj;*" + Wipe;
        QTest::newRow("tick without a file") << ";" + Wipe << "tick"
                                             << ""
                                             << ";*" + Wipe;
        // With no transition to keep there is nothing to mark, so the field stays as it was.
        QTest::newRow("tick without a transition") << "a.prj"
                                                   << "tick"
                                                   << ""
                                                   << "a.prj";
        QTest::newRow("untick") << "a.prj;*" + Wipe << "untick"
                                << ""
                                << "a.prj;" + Wipe;
        QTest::newRow("untick a lone ;") << "a.prj;"
                                         << "untick"
                                         << ""
                                         << "a.prj";
        // The result may be null or empty, since QString compares the two as equal.
        QTest::newRow("untick Null") << QString() << "untick"
                                     << ""
                                     << "";
    }
    void setupFieldWriters() {
        QFETCH(QString, field);
        QFETCH(QString, writer);
        QFETCH(QString, argument);
        QFETCH(QString, written);
        QString result;
        if (writer == QLatin1String("transition"))
            result = SongSetupField::WithTransition(field, argument);
        else if (writer == QLatin1String("file"))
            result = SongSetupField::WithSetupFile(field, argument);
        else
            result = SongSetupField::WithUseDefaultTransition(field, writer == "tick");
        QCOMPARE(result, written);
    }

    // Whatever entries are clicked, one is ticked: the last, whose value
    // the record and the console hold; nothing is projected again.
    void showInfoOneTick_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("stored");
        QTest::newRow("first shown") << QStringList{"First"} << "First";
        QTest::newRow("verse 3 then all") << QStringList{"Verse 3", "All"} << "All";
        QTest::newRow("the same twice") << QStringList{"Chorus 3", "Chorus 3"} << "Chorus 3";
        QTest::newRow("round the menu")
            << QStringList{"None", "Bridge 5", "Verse 12", "First", "Chorus 1"} << "Chorus 1";
    }
    void showInfoOneTick() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, stored);
        ChoiceRig rig;
        // Counted after the song is loaded, so a choice that projected anything again would raise
        // it.
        const quint64 screens = rig.console->Engine().Showing().ScreensPutUp;
        for (const QString& click : clicks) {
            // The menu ticks the entry clicked before its handler runs.
            rig.view.showInfoTicks.insert(ChoiceRig::Entry(click));
            rig.Choices().ShowInfoEntry_Click(ChoiceRig::Entry(click));
        }
        QCOMPARE(rig.view.showInfoTicks, std::set<int>{ChoiceRig::Entry(stored)});
        QCOMPARE(rig.console->ShowInfo().Entry(), ChoiceRig::Entry(stored));
        QCOMPARE(rig.Field(L::ShowInfoOn), stored);
        QCOMPARE(rig.console->Position().Song().Fields.ShowInfoOn, stored);
        QCOMPARE(rig.console->Engine().Showing().ScreensPutUp, screens);
        QVERIFY(rig.prompter.Questions().empty());
    }

    // A song that goes leaves the show-info tick as it stood; the next song
    // ticks the entry of its own field, in any letter case.
    void showInfoTickOutlivesTheSong() {
        ChoiceRig rig({{L::ShowInfoOn, "Chorus 2"}});
        const std::set<int> chorus2{ChoiceRig::Entry("Chorus 2")};
        QCOMPARE(rig.view.showInfoTicks, chorus2);
        rig.console->ClearCurrentSong();
        QVERIFY(!rig.console->Position().Song().SongSelected);
        QCOMPARE(rig.view.showInfoTicks, chorus2);
        QCOMPARE(rig.console->ShowInfo().Entry(), ChoiceRig::Entry("Chorus 2"));
        QVERIFY(!rig.console->ShowInfo().NoneTicked());

        // Written while no song is loaded; opening the song afterwards reads the record afresh.
        // The lower-case "none" has to find the entry "None".
        ChoiceRig::EditSong(rig.SongFile(), Amazing, {{L::ShowInfoOn, "none"}});
        rig.OpenSong(Amazing);
        QCOMPARE(rig.view.showInfoTicks, std::set<int>{ChoiceRig::Entry("None")});
        QVERIFY(rig.console->ShowInfo().NoneTicked());
    }

    // A song file that refuses the change: told once, and the console holds
    // what the record holds again.
    void recordNotWritten() {
        ChoiceRig rig({{L::ShowInfoOn, "Verse 2"}, {L::UseDefaultSetup, "No"}});
        // Comes after the rig is built, since the trigger would also have refused the edits that
        // set up the record.
        rig.RefuseWrites();
        rig.prompter.AnswerMsgBox(vbOK);
        rig.Choices().ShowInfoEntry_Click(ChoiceRig::Entry("All"));
        QCOMPARE(rig.prompter.Titles(), QStringList{"Song not changed!"});
        QVERIFY(rig.prompter.Questions().back().text.contains("readonly"));
        // The click had already ticked "All", so a single tick on "Verse 2" means the new tick was
        // removed and the old one put back.
        QCOMPARE(rig.view.showInfoTicks, std::set<int>{ChoiceRig::Entry("Verse 2")});
        QCOMPARE(rig.console->ShowInfo().Entry(), ChoiceRig::Entry("Verse 2"));
        QCOMPARE(rig.console->Position().Song().Fields.ShowInfoOn, QStringLiteral("Verse 2"));

        rig.prompter.AnswerMsgBox(vbOK);
        // Sets the tick by hand to a state the record does not hold, so the check below proves
        // that the handler puts it back after the failed write.
        rig.view.useDefaultSetupTicked = true;
        rig.Choices().mnuUseDefaultSetup_Click();
        QCOMPARE(rig.prompter.Titles().size(), 2);
        QVERIFY(!rig.view.useDefaultSetupTicked);
        QCOMPARE(rig.Field(L::UseDefaultSetup), QStringLiteral("No"));

        // The setup file's command stays silent.
        rig.prompter.AnswerText(rig.home.File(QStringLiteral("data/Other.prj")));
        rig.Choices().mnuSongsSetupFile_Click();
        // Still two titles in all, one from each of the commands before, so this failure brought
        // up no message. ScriptDone() below shows that the file question itself was asked.
        QCOMPARE(rig.prompter.Titles().size(), 2);
        QCOMPARE(rig.Field(L::SongSetup), QString());
        QVERIFY(rig.prompter.ScriptDone());
    }

    // The chosen setup file goes into the field with the kept transition,
    // which the song then plays; a song on the default setup is taken off it
    // so that the file takes effect; nothing is projected.
    void chooseSetupFile_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("useDefault");
        // Holds only what follows the chosen path in the field, since that path lies in the rig's
        // own folder and is not known here.
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("ownTransition");
        QTest::newRow("no field") << ""
                                  << "No"
                                  << "" << false;
        QTest::newRow("kept transition") << "a.prj;*" + Wipe << "No"
                                         << ";" + Wipe << true;
        QTest::newRow("on the default setup") << "a.prj"
                                              << "Yes"
                                              << "" << false;
    }
    void chooseSetupFile() {
        QFETCH(QString, field);
        QFETCH(QString, useDefault);
        QFETCH(QString, written);
        QFETCH(bool, ownTransition);
        ChoiceRig rig({{L::SongSetup, field}, {L::UseDefaultSetup, useDefault}});
        const QString chosen = rig.home.File(QStringLiteral("data/Other.prj"));
        QVERIFY(clsOptions::Instance().SaveProjector(chosen, false));
        // Counted before the page goes up, so the one screen allowed at the end is that of
        // cmdNextFull_Click and the choice of the file adds none.
        const quint64 screens = rig.console->Engine().Showing().ScreensPutUp;
        rig.console->cmdNextFull_Click();
        rig.prompter.AnswerText(chosen);
        rig.Choices().mnuSongsSetupFile_Click();
        const FileDialogRequest& asked = rig.prompter.FileDialogs().back();
        QCOMPARE(asked.Title, QStringLiteral("Select projector setup for Amazing Grace"));
        QCOMPARE(asked.DefaultSuffix, QStringLiteral("prj"));
        QVERIFY(rig.prompter.Titles().isEmpty());
        QCOMPARE(rig.Field(L::SongSetup), chosen + written);
        QCOMPARE(rig.Field(L::UseDefaultSetup), QStringLiteral("No"));
        // The caption shows the bare file name, without folder and suffix: "data/Other.prj"
        // becomes "Other".
        QCOMPARE(rig.view.setupCaption, QStringLiteral("Projector &setup file = Other"));
        QCOMPARE(rig.console->Position().Song().UseDefaultTransition, !ownTransition);
        QCOMPARE(rig.console->Position().Song().SongOwnTransition,
                 ownTransition ? Wipe : QString());
        // The song starts over and nothing more went up.
        QCOMPARE(rig.console->Position().Song().NextTextIndex, 0);
        QCOMPARE(rig.console->Engine().Showing().ScreensPutUp, screens + 1);
    }

    // Cancel changes nothing; a path with ";" is refused, since the field
    // would read the rest of it as the song's transition.
    void setupFileNotTaken_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("cancel") << "" << QStringList{};
        // Split at the first ";", this path would give the file "/x" and the transition "y/b.prj".
        QTest::newRow("semicolon") << "/x;y/b.prj" << QStringList{"Setup file not usable!"};
    }
    void setupFileNotTaken() {
        QFETCH(QString, answer);
        QFETCH(QStringList, titles);
        // The field starts with both a file and a transition, so the loss of either would show.
        ChoiceRig rig({{L::SongSetup, "a.prj;" + Wipe}});
        if (answer.isEmpty()) {
            rig.prompter.AnswerCancel();
        } else {
            rig.prompter.AnswerText(answer);
            // A refused path brings up a message that needs an answer of its own; a cancelled
            // dialog brings up none.
            rig.prompter.AnswerMsgBox(vbOK);
        }
        rig.Choices().mnuSongsSetupFile_Click();
        QCOMPARE(rig.prompter.Titles(), titles);
        QCOMPARE(rig.Field(L::SongSetup), "a.prj;" + Wipe);
        QVERIFY(rig.prompter.ScriptDone());
    }

    // "Use default setup" turns field 37 over and the song is taken again.
    void useDefaultSetup() {
        ChoiceRig rig({{L::UseDefaultSetup, "No"}});
        // The view's tick is not set by the test here, so the ticks checked below come from the
        // console's side. The second click starts from the "Yes" the first one wrote and turns it
        // back to "No".
        rig.Choices().mnuUseDefaultSetup_Click();
        QCOMPARE(rig.Field(L::UseDefaultSetup), QStringLiteral("Yes"));
        QVERIFY(rig.view.useDefaultSetupTicked);
        rig.Choices().mnuUseDefaultSetup_Click();
        QCOMPARE(rig.Field(L::UseDefaultSetup), QStringLiteral("No"));
        QVERIFY(!rig.view.useDefaultSetupTicked);
        QVERIFY(rig.prompter.Questions().empty());
    }
};

QTEST_MAIN(tst_SongChoices)
#include "tst_songchoices.moc"
