#pragma once

#include "projector/MiniViewSketch.h"
#include "projector/PageKey.h"
#include "projector/PreviewBox.h"
#include "projector/ScaledBackgroundCache.h"
#include "projector/ScreenComposer.h"
#include "projector/SketchKey.h"

#include <QImage>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Projector pages composed ahead of the key that asks for them. The engine
// names the pages likely next (Forecast); a worker thread of the cache's own
// composes them, one at a time, on images of its own, and a step that asks
// for one of them takes the image (Take) instead of composing it. The
// console's mini view sketch of a page is drawn with it, on a copy of the
// box, and taken the same way (TakeSketch).
//
// Only values cross the threads: a job holds its key (the request with its
// fonts as QFont values), the background picture and the engine's stretched
// copy of it as implicitly shared images, the mini view box as a value; the
// worker hands back images no one else draws on. The GUI thread never waits
// on a queue of work: it waits only for the one page it asks for while the
// worker composes that very page, which takes no longer than composing it
// itself would.
class PageCache {
public:
    // A composed page.
    struct Page {
        QImage Image;
        ComposeResult Result;
    };
    // A page to compose: its key, the background picture the key names and
    // the engine's stretched copy of it (used when it is of that picture and
    // size, so the worker need not stretch the picture again).
    // The console's mini view sketch of the same page, drawn with it: the
    // box as it stands before the step, the screen in the sketch's look.
    struct SketchJob {
        SketchKey Key;
        PreviewBox Box;
    };
    struct Job {
        PageKey Key;
        QImage Picture;
        ScaledBackgroundCache Scaled;
        std::optional<SketchJob> Sketch;
    };

    // Holds at most capacity pages, those being composed included; 0 holds
    // none and composes nothing.
    explicit PageCache(int capacity = DefaultCapacity);
    // Stops the worker: the jobs not started go, the one running is finished
    // and dropped.
    ~PageCache();
    PageCache(const PageCache&) = delete;
    PageCache& operator=(const PageCache&) = delete;

    // Four 1920 x 1080 pages are about 32 MiB.
    static constexpr int DefaultCapacity = 4;
    int Capacity() const;
    void SetCapacity(int capacity);

    // The pages likely next, the likeliest first. Jobs not started are
    // replaced; pages held or being composed stay, those named first. Pages
    // past the capacity are left out, and held pages that are not named make
    // room first.
    void Forecast(std::vector<Job> jobs);
    // The page for a step: a held page is handed out (it stays held); the
    // page being composed is waited for; a page queued is taken off the queue
    // and nothing is returned, as for a page not asked for: the step then
    // composes it itself.
    std::optional<Page> Take(const PageKey& key);
    // The mini view as a step's sketch leaves it, when a page held was
    // drawn with that sketch; it stays held. Nothing is waited for.
    std::optional<PreviewBox> TakeSketch(const SketchKey& key);
    // A page the step composed itself, held for a later step that asks for it
    // again (going back a page); it makes room as a page not named does.
    void Keep(const PageKey& key, const Page& page);
    // Drops every page and job; a page being composed is dropped when done.
    void Clear();

    // The worker composes a page as the GUI thread does, on an image of its
    // own of the key's size.
    static Page Compose(const Job& job, ScaledBackgroundCache& own);
    // The sketch of a job's page, drawn as the GUI thread draws it.
    static PreviewBox Sketch(const SketchJob& sketch, const QImage& picture);

    // For tests and benchmarks: waits until no job is queued, being
    // composed or having its sketch drawn, at most limit; whether it came to
    // rest.
    bool WaitUntilIdle(std::chrono::milliseconds limit) const;
    // The pages held and the bytes of their images.
    int HeldPages() const;
    qint64 HeldBytes() const;
    // How many steps were handed a page, and how many of them waited for it.
    int Hits() const;
    int Waits() const;
    int SketchHits() const;
    // For tests: runs on the worker before each composition, with the key;
    // and whether the cache is being destroyed.
    void SetBeforeCompose(std::function<void(const PageKey&)> hook);
    bool Stopping() const;

private:
    struct Held {
        PageKey Key;
        Page Value;
        // Named by the last forecast: such pages make room last.
        bool Named = false;
        // The mini view sketch drawn with the page, and the box it left.
        std::optional<SketchKey> SketchOf;
        PreviewBox Sketched;
    };
    void Run();
    // Drops held pages not named, oldest first, then any, until a page more
    // fits. Called under the lock.
    void MakeRoom(int more);
    int InUse() const;
    // Whether the worker composes that page for the pages now held (not
    // one that a Clear has dropped already).
    bool Composing(const PageKey& key) const;
    std::list<Held>::iterator Find(const PageKey& key);

    mutable std::mutex m_mutex;
    // Wakes the worker (a job or the stop); tells waiters a composition ended.
    std::condition_variable m_work;
    mutable std::condition_variable m_done;
    std::deque<Job> m_queue;
    std::list<Held> m_held;
    // The key of the page being composed.
    std::optional<PageKey> m_composing;
    // Raised by Clear: a composition started before it is dropped.
    std::uint64_t m_generation = 0;
    std::uint64_t m_composingGeneration = 0;
    // The sketch the worker draws after its page was handed over.
    std::optional<SketchKey> m_sketching;
    int m_capacity;
    int m_hits = 0;
    int m_waits = 0;
    int m_sketchHits = 0;
    bool m_stop = false;
    std::function<void(const PageKey&)> m_beforeCompose;
    std::thread m_worker;
};
