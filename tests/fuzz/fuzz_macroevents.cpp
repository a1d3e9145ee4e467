// The event texts of a macro file at playback: the file read as the player
// reads it, then every entry played through actions that only note their
// calls. Each entry makes at most one call, whose subject is taken from the
// entry's own text; only an entry that failed stops the playback.
#include "console/MacroActions.h"
#include "console/MacroEvent.h"
#include "core/MacroFile.h"
#include "tests/fuzz/FuzzHome.h"

namespace {

class NotedActions : public MacroActions {
public:
    int calls = 0;
    QString subject;
    bool escaped = false;

    void Note(const QString& s = QString()) {
        ++calls;
        subject = s;
    }
    std::optional<QString> ChooseMacroFile() override { return std::nullopt; }
    void EnableEditCurrentSong(bool) override {}
    void ProjectorOnPrimary(bool) override {}
    void ShowStatus(const QString&, int) override {}
    void AfterPlayback() override {}
    void PressEscape() override { escaped = true; }
    void ProjectPart(SongParts::Row, const QString& label) override { Note(label); }
    void ShowLogo() override { Note(); }
    void ShowPicture(const QString& path) override { Note(path); }
    void ClearAll() override { Note(); }
    void ClearWords() override { Note(); }
    bool OpenQueueItem(int n) override {
        Note(QString::number(n));
        return n >= 1 && n <= 5;
    }
    bool OpenListSong(const QString& id) override {
        Note(id);
        return id == QLatin1String("12");
    }
    void Freeze() override { Note(); }
    void PreviousFull() override { Note(); }
    void PreviousSub() override { Note(); }
    void NextFull() override { Note(); }
    void NextSub() override { Note(); }
    void ProjectBibleVerse(const QString&) override { Note(); }
    void LoadVerseDisplaySettings(const QString& path) override { Note(path); }
    void ProjectSpontaneous(const QString&) override { Note(); }
    void ToggleProjectorWindow() override { Note(); }
    bool LaunchPrimary(const QString& path) override {
        Note(path);
        return true;
    }
    void LaunchPresentationOnProjector(const QString& path) override { Note(path); }
    void LaunchOtherOnProjector(const QString& path) override { Note(path); }
    void ClickPlayOrder(int n) override { Note(QString::number(n)); }
    void PlaySound(const QString& path) override { Note(path); }
    void StopSound() override { Note(); }
    void ShowMessage(const QString& seconds, const QString&) override { Note(seconds); }
    void RemoveMessage() override { Note(); }
    void OpenVideo(const QString& path) override { Note(path); }
    void PlayPauseVideo() override { Note(); }
    void CloseVideo() override { Note(); }
};

// Subjects the player reads from within the text: numbers, and a message's
// seconds.
bool InnerSubject(const QString& event) {
    for (const char* start : {"Queu", "Play", "Mess"})
        if (event.startsWith(QLatin1String(start), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHome::Instance();
    const auto read = MacroFile::Parse(FuzzHome::Bytes(data, size), nullptr);
    if (!read)
        return 0;
    for (const QString& event : read->Events) {
        NotedActions actions;
        const bool played = MacroEvent::Play(event, actions);
        FuzzHome::Require(actions.calls <= 1, "one action at most for an entry");
        if (!InnerSubject(event))
            FuzzHome::Require(actions.subject.isEmpty() || event.endsWith(actions.subject),
                              "the subject is the end of the entry's text");
        FuzzHome::Require(played || actions.escaped ||
                              event.startsWith(QLatin1String("Play"), Qt::CaseInsensitive),
                          "only a failed queue item, song or play order entry stops");
        if (const std::optional<QString> path = MacroEvent::LaunchedPath(event))
            FuzzHome::Require(event.endsWith(*path), "a launched path is the end of the entry");
    }
    return 0;
}
