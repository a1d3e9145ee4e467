#include "core/MacroPlayState.h"

#include <QTest>

namespace {
struct Playing : MacroPlayState {
    bool playing = true;
    bool IsMacroPlaying() const override { return playing; }
};
} // namespace

class MacroPlayStateTest : public QObject {
    Q_OBJECT
private slots:
    void macroPlayState();
};

void MacroPlayStateTest::macroPlayState() {
    QVERIFY(!MacroPlayState::MacroPlaying());
    Playing playing;
    MacroPlayState::Install(&playing);
    QVERIFY(MacroPlayState::MacroPlaying());
    playing.playing = false;
    QVERIFY(!MacroPlayState::MacroPlaying());
    MacroPlayState::Install(nullptr);
    QVERIFY(!MacroPlayState::MacroPlaying());
}

QTEST_GUILESS_MAIN(MacroPlayStateTest)
#include "tst_macroplaystate.moc"
