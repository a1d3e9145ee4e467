#include "tests/queue/QueueEditorRig.h"
#include "tests/support/SongFields.h"

#include "platform/LongLines.h"
#include "platform/ShownText.h"
#include "songs/SongFileLayout.h"

#include <QTest>

// A song whose part holds more than a window shows, clicked in the queue
// list editor's song list: its song view is cut, the editor says once what
// it cut, and the song file keeps the whole text; its notes, read cut, are
// never written back.
class QueueSongViewCutTest : public QObject {
    Q_OBJECT
private slots:
    void songViewCut_data();
    void songViewCut();
};

namespace {
using L = SongFileLayout;
} // namespace

void QueueSongViewCutTest::songViewCut_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("told");
    QTest::newRow("a part of 4,000,000 lines")
        << L::Verse(2) << QStringLiteral("la\r\n").repeated(4000000).chopped(2)
        << "The song view has more than 10,000 lines";
    QTest::newRow("a field of 16 MB") << L::Verse(1) << QString(16 * 1024 * 1024, QLatin1Char('x'))
                                      << "The song view has lines of more than 1,000 characters";
    QTest::newRow("a line of 1,000,000 characters")
        << L::Chorus(1) << QString(1000000, QLatin1Char('x'))
        << "The song view has lines of more than 1,000 characters";
    QTest::newRow("notes of 16 MB")
        << L::OperatorNotes << QString(16 * 1024 * 1024, QLatin1Char('n'))
        << "A field of the song has more than 1,048,576 characters";
}

void QueueSongViewCutTest::songViewCut() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, told);
    QueRig rig;
    rig.Enter();
    const QString title = rig.editor.Songs.titles.value(1);
    SongFields::Edit(rig.SongFile(), title, {{field, text}});
    rig.prompter.AnswerMsgBox(vbOK);
    rig.ChooseSong(1);
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(rig.prompter.Titles(), QStringList{ShownText::Title()});
    const QString words = rig.prompter.Questions().front().text;
    QVERIFY2(words.contains(told), qPrintable(words.left(300)));
    QVERIFY(words.endsWith(QStringLiteral("The song file keeps the whole text.")));
    QVERIFY(rig.view.songView.contains(title));
    QVERIFY(!MoreLinesThan(rig.view.songView, ShownLineCount + 1));
    QVERIFY(rig.view.songView.size() <= (BoxLineLength + 2) * (ShownLineCount + 1));
    QCOMPARE(rig.editor.SongViewText, rig.view.songView);
    // Notes typed while the song is in view are written only when they were
    // read whole.
    QCOMPARE(rig.editor.WriteOperatorNotes(QStringLiteral("typed")), field != L::OperatorNotes);
    if (field != L::OperatorNotes)
        QCOMPARE(SongFields::Read(rig.SongFile(), title, field).size(), text.size());
    else
        QCOMPARE(SongFields::Read(rig.SongFile(), title, field), text);
}

QTEST_MAIN(QueueSongViewCutTest)
#include "tst_queuesongviewcut.moc"
