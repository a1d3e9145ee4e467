#include "platform/SoundPlayer.h"

#include "platform/ClipPlayerProcess.h"
#include "platform/HeldInput.h"
#include "platform/RegularFileReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <optional>

namespace {
// How long the companion may take to come up and say whether there is an
// audio output.
constexpr int SoundReadyWaitMs = 10000;
} // namespace

SoundPlayer::SoundPlayer() : m_news(std::make_unique<QObject>()) {}

SoundPlayer::~SoundPlayer() {
    delete m_process.data();
}

void SoundPlayer::SetErrorHandler(std::function<void(const QString&)> handler) {
    m_onError = std::move(handler);
}

void SoundPlayer::ReportError(const QString& text) const {
    if (m_onError)
        m_onError(text);
}

qint64 SoundPlayer::CompanionId() const {
    return m_process ? m_process->ProcessId() : 0;
}

// The companion's news of a sound comes from its pipe, which may speak
// inside another step's wait (a slide import's): the operator hears of it as
// a step of its own, after that wait and any open box, and only while that
// sound is still the one asked for.
void SoundPlayer::ReportLater(const QString& text) {
    HeldInput::PostStep(m_news.get(), [this, text, sound = m_sound] {
        if (sound == m_sound)
            ReportError(text);
    });
}

void SoundPlayer::GiveBackLater() {
    QTimer::singleShot(0, m_news.get(), [this, sound = m_sound] {
        if (sound == m_sound && !m_playing)
            GiveBack();
    });
}

void SoundPlayer::GiveBack() {
    if (m_process)
        ClipPlayerProcess::KeepIdle(std::unique_ptr<ClipPlayerProcess>(m_process.data()));
    m_process.clear();
}

void SoundPlayer::CloseAll() {
    m_playing = false;
    ++m_sound;
    GiveBack();
}

// A machine without any audio output would otherwise "play" in silence and
// the operator would wait for a sound that never comes: the companion says
// so as an error.
void SoundPlayer::Play(const QString& path) {
    CloseAll();
    if (const QString kind = RegularFileReader::KindOf(path); !kind.isEmpty()) {
        // It is there: "cannot be found" would send the operator looking.
        ReportError(QStringLiteral("%1 is %2, not a sound file.").arg(path, kind));
        return;
    }
    if (!QFileInfo(path).isFile()) {
        ReportError(QStringLiteral("The specified file cannot be found: ") + path);
        return;
    }
    if (!VideoProtocol::Carries(path)) {
        ReportError(QStringLiteral("The sound file's name holds a line break, which the player "
                                   "cannot open: rename the file."));
        return;
    }
    std::unique_ptr<ClipPlayerProcess> taken = ClipPlayerProcess::TakeIdle();
    taken->setParent(QCoreApplication::instance());
    m_process = taken.release();
    // The companion may have been let go of just now, by this player or the
    // video panel, while what it played still went on: its end, heard as
    // this sound's, would give the companion back under it.
    const qint64 number = m_process->NextNumber();
    m_process->SetReportHandler(
        [this, number, begun = false](const VideoProtocol::Message& m) mutable {
            if (m.word == QLatin1String("sounding")) {
                begun = begun || m.numbers[0] == number;
                return;
            }
            if (!begun)
                return;
            if (m.word == QLatin1String("state")) {
                const bool was = std::exchange(m_playing, m.numbers[0] == 1);
                if (was && !m_playing)
                    GiveBackLater();
            } else if (m.word == QLatin1String("ended")) {
                m_playing = false;
                GiveBackLater();
            } else if (m.word == QLatin1String("error")) {
                m_playing = false;
                ReportLater(m.text);
                GiveBackLater();
            }
        });
    m_process->SetFailureHandler([this](const QString& reason) {
        m_playing = false;
        ReportLater(reason);
        GiveBackLater();
    });
    if (!m_process->Start()) {
        GiveBack();
        ReportError(QStringLiteral("The sound player (canticorama-video) could not be started."));
        return;
    }
    m_process->SendPath(QStringLiteral("sound"), {number}, path);
}

bool SoundPlayer::Playing() const {
    return m_playing;
}

// The shared player answers: the idle one says at once what it found as it
// came up, and one started to ask is kept for the next clip or sound.
bool SoundPlayer::HasAudioOutput() {
    static std::optional<bool> known;
    if (known)
        return *known;
    std::unique_ptr<ClipPlayerProcess> companion = ClipPlayerProcess::TakeIdle();
    if (companion->Start())
        companion->WaitFor([&companion] { return companion->Ready(); }, SoundReadyWaitMs);
    if (companion->Ready())
        known = companion->HasAudio();
    ClipPlayerProcess::KeepIdle(std::move(companion));
    return known.value_or(false);
}
