#include "tests/console/ConsoleRig.h"

#include "console/SongCutNotice.h"
#include "platform/LongLines.h"
#include "songs/SongRecord.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// A song whose parts hold more than the console shows: its boxes show at
// most as many lines as the projector pages, each field at most so many
// characters, and the console says what it cut once, not at every opening.
class SongShownCutTest : public QObject {
    Q_OBJECT
private slots:
    void partsShownCut_data();
    void partsShownCut();
    void notesReadCutAreNotWrittenBack();
};

namespace {
using L = SongFileLayout;
const QString Song = QStringLiteral("Amazing Grace");

QString Lines(qsizetype count) {
    return QStringLiteral("la\r\n").repeated(count).chopped(2);
}
} // namespace

void SongShownCutTest::partsShownCut_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QString>("told");
    const qsizetype length = SongRecord::ShownFieldLength;
    QTest::newRow("a verse at the line bound")
        << L::Verse(1) << Lines(ShownLineCount) << int(ShownLineCount) << QString();
    QTest::newRow("a verse one line past")
        << L::Verse(1) << Lines(ShownLineCount + 1) << int(ShownLineCount + 1)
        << "Verse 1: more than 10,000 lines; its box shows the first 10,000";
    QTest::newRow("a verse of a million lines")
        << L::Verse(1) << Lines(1000000) << int(ShownLineCount + 1)
        << "Verse 1: more than 10,000 lines";
    QTest::newRow("a chorus at the character bound")
        << L::Chorus(1) << QString(length, QLatin1Char('x')) << 1 << QString();
    QTest::newRow("a chorus one character past")
        << L::Chorus(1) << QString(length + 1, QLatin1Char('x')) << 1
        << "Chorus 1: more than 1,048,576 characters; the console reads the first 1,048,576.";
    QTest::newRow("a chorus of 16 MB of line ends")
        << L::Chorus(1) << QString(8 * length, QLatin1Char('\n')) << int(ShownLineCount + 1)
        << "Chorus 1: more than 1,048,576 characters";
}

void SongShownCutTest::partsShownCut() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(int, blocks);
    QFETCH(QString, told);
    ConsoleRig rig;
    rig.KnownParts();
    ConsoleRig::EditSong(rig.SongFile(), Song, {{field, text}});
    rig.Open();
    if (!told.isEmpty())
        rig.prompter.AnswerMsgBox(vbOK);
    rig.OpenSong(Song);
    QVERIFY(rig.prompter.ScriptDone());
    const ConsoleUi ui(*rig.console);
    const QPlainTextEdit* box = field == L::Verse(1) ? ui.txtStanza[0] : ui.txtRefrain[0];
    QCOMPARE(box->document()->blockCount(), blocks);
    if (told.isEmpty()) {
        QVERIFY(rig.prompter.Questions().empty());
        return;
    }
    QCOMPARE(rig.prompter.Titles(), QStringList{SongCutNotice::Title()});
    QVERIFY2(rig.prompter.Questions().front().text.contains(told),
             qPrintable(rig.prompter.Questions().front().text.left(300)));
    if (blocks > int(ShownLineCount))
        QCOMPARE(box->document()->lastBlock().text(), QString(QChar(0x2026)));
    // The song opened again is not told again; the song file still holds
    // the whole text.
    rig.OpenSong(Song);
    QCOMPARE(rig.prompter.Questions().size(), size_t(1));
    QCOMPARE(ConsoleRig::SongField(rig.SongFile(), Song, field).size(), text.size());
}

// Notes read cut are told and never written back cut: the song file keeps
// them whole; notes read whole are written as ever.
void SongShownCutTest::notesReadCutAreNotWrittenBack() {
    ConsoleRig rig;
    const QString whole = QString(SongRecord::ShownFieldLength + 1, QLatin1Char('n'));
    ConsoleRig::EditSong(rig.SongFile(), Song, {{L::OperatorNotes, whole}});
    rig.Open();
    rig.prompter.AnswerMsgBox(vbOK);
    rig.OpenSong(Song);
    QVERIFY(rig.prompter.ScriptDone());
    QVERIFY(rig.prompter.Questions().front().text.contains(
        QStringLiteral("Operator notes: more than 1,048,576 characters")));
    QVERIFY(!rig.console->WriteOperatorNotes(QStringLiteral("typed")));
    QCOMPARE(ConsoleRig::SongField(rig.SongFile(), Song, L::OperatorNotes), whole);

    ConsoleRig::EditSong(rig.SongFile(), Song, {{L::OperatorNotes, QStringLiteral("short")}});
    rig.OpenSong(Song);
    QVERIFY(rig.console->WriteOperatorNotes(QStringLiteral("typed")));
    QCOMPARE(ConsoleRig::SongField(rig.SongFile(), Song, L::OperatorNotes),
             QStringLiteral("typed"));
}

QTEST_MAIN(SongShownCutTest)
#include "tst_songshowncut.moc"
