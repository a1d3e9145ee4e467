#include "core/ConsoleRelays.h"

#include <QStringList>
#include <QTest>

namespace {
// A console that notes every call that reaches it.
class FakeConsole : public LinkedConsole {
public:
    QStringList log;
    void StopPlayback() override { log << "stop"; }
    void PlaySound(const QString& path) override { log << "play " + path; }
    void LaunchOtherProjDisplay(const QString& path, QWidget*) override {
        log << "program " + path;
    }
    void LaunchPPTProjDisplay(const QString& path, QWidget*) override {
        log << "presentation " + path;
    }
    void SlideResAutoDetect() override { log << "slide resolution"; }

    qint32 DoColor(const QString& Title, qint32 InitColor) override {
        log << QStringLiteral("colour %1 %2").arg(Title).arg(InitColor);
        return 0x123456;
    }
    void MacroRecord(const QString& event, const QString& fileName) override {
        log << QStringLiteral("record %1 %2").arg(event, fileName);
    }
    void mnuBibleTransition_Click() override { log << "verse transition"; }

    bool MacroPause() const override { return true; }
    void SetMacroPause(bool pause) override { log << QStringLiteral("pause %1").arg(int(pause)); }
    bool MacroPaused() const override { return true; }
    void ResumeMacro() override { log << "resume"; }
    void ResetFromSingleEdit(qint64 recordId) override {
        log << QStringLiteral("reset %1").arg(recordId);
    }

    void ClearCurrentSong() override { log << "clear song"; }
    void SetDisplayedText(const QString& text) override { log << "label " + text; }
    QString CurrentSongTransition() const override { return QStringLiteral("Fade"); }
    void NewTextShown(bool LastPiece) override {
        log << QStringLiteral("new text %1").arg(int(LastPiece));
    }
    void ResetTextBoxColors() override { log << "colours"; }
    bool RS232FreezeTicked() const override { return true; }

    bool SlideshowMode() const override { return true; }
    void Form_KeyDown(int& KeyCode, int Shift) override {
        log << QStringLiteral("key %1 %2").arg(KeyCode).arg(Shift);
        KeyCode = 0;
    }
    bool ConsoleVisible() const override { return true; }
    void FocusConsole() override { log << "focus"; }
    void MiniViewClean() override { log << "mini view"; }

    bool IsMacroPlaying() const override { return playing; }
    bool playing = false;
};

// Every call of the queue list editor's link.
void UseQueueLink(QueConsoleLink& link) {
    link.StopPlayback();
    link.PlaySound(QStringLiteral("a.wav"));
    link.LaunchOtherProjDisplay(QStringLiteral("b.sh"), nullptr);
    link.LaunchPPTProjDisplay(QStringLiteral("c.odp"), nullptr);
    link.SlideResAutoDetect();
}
} // namespace

class ConsoleRelaysTest : public QObject {
    Q_OBJECT
private slots:
    void queueLinkReachesOnlyTheAttachedConsole();
    void versePanelLink();
    void editorLink();
    void verseLink();
    void mediaLink();
    void macroPlayState();
};

// The calls reach the console while it is attached and nothing once it let
// go; letting go of a console that is no longer the one attached keeps the
// newer one.
void ConsoleRelaysTest::queueLinkReachesOnlyTheAttachedConsole() {
    ConsoleRelays relays;
    FakeConsole first, second;
    UseQueueLink(relays);
    relays.Attach(first);
    UseQueueLink(relays);
    const QStringList all{"stop", "play a.wav", "program b.sh", "presentation c.odp",
                          "slide resolution"};
    QCOMPARE(first.log, all);
    relays.Attach(second);
    relays.Detach(first);
    QVERIFY(relays.Attached());
    relays.StopPlayback();
    QCOMPARE(second.log, QStringList{"stop"});
    relays.Detach(second);
    QVERIFY(!relays.Attached());
    UseQueueLink(relays);
    QCOMPARE(first.log, all);
    QCOMPARE(second.log, QStringList{"stop"});
}

// Without a console the colour dialog is cancelled and nothing is recorded
// or picked; with one, each call reaches it.
void ConsoleRelaysTest::versePanelLink() {
    ConsoleRelays relays;
    VersePanelConsole& panel = relays;
    QCOMPARE(panel.DoColor(QStringLiteral("Text"), 7), -1);
    panel.MacroRecord(QStringLiteral("Bible"), QStringLiteral("f"));
    panel.mnuBibleTransition_Click();
    FakeConsole console;
    relays.Attach(console);
    QCOMPARE(panel.DoColor(QStringLiteral("Text"), 7), 0x123456);
    panel.MacroRecord(QStringLiteral("Bible"), QStringLiteral("f"));
    panel.mnuBibleTransition_Click();
    QCOMPARE(console.log, (QStringList{"colour Text 7", "record Bible f", "verse transition"}));
}

// Without a console the pause handshake's request is kept until a resume
// clears it (no player ever stands still); with one, the console's own
// handshake answers.
void ConsoleRelaysTest::editorLink() {
    ConsoleRelays relays;
    ConsoleLink& editor = relays;
    QVERIFY(!editor.MacroPause());
    editor.SetMacroPause(true);
    QVERIFY(editor.MacroPause());
    QVERIFY(!editor.MacroPaused());
    editor.ResetFromSingleEdit(4);
    editor.ResumeMacro();
    QVERIFY(!editor.MacroPause());
    editor.SetMacroPause(true);
    FakeConsole console;
    relays.Attach(console);
    QVERIFY(editor.MacroPause());
    QVERIFY(editor.MacroPaused());
    editor.SetMacroPause(false);
    editor.ResumeMacro();
    editor.ResetFromSingleEdit(4);
    QCOMPARE(console.log, (QStringList{"pause 0", "resume", "reset 4"}));
    // Let go, the relay answers with what it kept.
    relays.Detach(console);
    QVERIFY(editor.MacroPause());
    QVERIFY(!editor.MacroPaused());
}

// Without a console the verse window projects with none to follow it: no
// transition of a current song and no flash-freeze tick.
void ConsoleRelaysTest::verseLink() {
    ConsoleRelays relays;
    VerseConsole& verses = relays;
    const auto project = [&verses] {
        verses.MacroRecord(QStringLiteral("Bible verse"), QString());
        verses.ClearCurrentSong();
        verses.SetDisplayedText(QStringLiteral("Bible verse"));
        verses.NewTextShown(true);
        verses.ResetTextBoxColors();
    };
    project();
    QCOMPARE(verses.CurrentSongTransition(), QString());
    QVERIFY(!verses.RS232FreezeTicked());
    FakeConsole console;
    relays.Attach(console);
    project();
    QCOMPARE(verses.CurrentSongTransition(), QStringLiteral("Fade"));
    QVERIFY(verses.RS232FreezeTicked());
    QCOMPARE(console.log, (QStringList{"record Bible verse ", "clear song", "label Bible verse",
                                       "new text 1", "colours"}));
}

// Without a console no key is taken and there is no window to focus; with
// one, the console takes the key and its window answers.
void ConsoleRelaysTest::mediaLink() {
    ConsoleRelays relays;
    MediaConsoleLink& media = relays;
    int key = 27;
    media.Form_KeyDown(key, 1);
    QCOMPARE(key, 27);
    QVERIFY(!media.SlideshowMode());
    QVERIFY(!media.ConsoleVisible());
    media.FocusConsole();
    media.MiniViewClean();
    FakeConsole console;
    relays.Attach(console);
    media.Form_KeyDown(key, 1);
    QCOMPARE(key, 0);
    QVERIFY(media.SlideshowMode());
    QVERIFY(media.ConsoleVisible());
    media.FocusConsole();
    media.MiniViewClean();
    media.MacroRecord(QStringLiteral("LVideo"), QStringLiteral("a.avi"));
    QCOMPARE(console.log, (QStringList{"key 27 1", "focus", "mini view", "record LVideo a.avi"}));
}

// Without a console no macro plays; with one, the relays answer as its
// "Play a macro" tick does, until it lets go.
void ConsoleRelaysTest::macroPlayState() {
    ConsoleRelays relays;
    const MacroPlayState& state = relays;
    QVERIFY(!state.IsMacroPlaying());
    FakeConsole console;
    console.playing = true;
    relays.Attach(console);
    QVERIFY(state.IsMacroPlaying());
    console.playing = false;
    QVERIFY(!state.IsMacroPlaying());
    console.playing = true;
    relays.Detach(console);
    QVERIFY(!state.IsMacroPlaying());
}

QTEST_GUILESS_MAIN(ConsoleRelaysTest)
#include "tst_consolerelays.moc"
