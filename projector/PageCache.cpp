/*
 * Holds composed pages up to a capacity and composes forecast ones ahead on a single worker
 * thread. Forecast fills the queue; Run turns the front job into a held page and then, if the job
 * has one, draws its sketch. Take and TakeSketch hand out copies, and Keep adds a page composed
 * elsewhere. The shared state is guarded by m_mutex, with m_work waking the worker and m_done
 * waking those who wait for its results. Clear raises a generation number by which the worker
 * knows that the result in hand is outdated.
 */
#include "projector/PageCache.h"

#include "projector/ImageSurface.h"

#include <algorithm>

PageCache::PageCache(int capacity) : m_capacity(std::max(0, capacity)) {
    // Started in the body, when all members are built, since the worker uses them at once.
    m_worker = std::thread([this] { Run(); });
}

PageCache::~PageCache() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock, so the worker cannot test it, find it false and then sleep through
        // the wake-up.
        m_stop = true;
        m_queue.clear();
    }
    m_work.notify_all();
    // A composition under way is not broken off; this waits for it, as the worker still uses the
    // members.
    m_worker.join();
}

int PageCache::Capacity() const {
    std::lock_guard lock(m_mutex);
    return m_capacity;
}

void PageCache::SetCapacity(int capacity) {
    std::lock_guard lock(m_mutex);
    m_capacity = std::max(0, capacity);
    m_queue.clear();
    // The queue is emptied first, so waiting jobs do not push out finished pages. The forecast has
    // to be given again to fill the new room.
    MakeRoom(0);
    m_done.notify_all();
}

std::list<PageCache::Held>::iterator PageCache::Find(const PageKey& key) {
    return std::find_if(m_held.begin(), m_held.end(),
                        [&key](const Held& held) { return held.Key == key; });
}

bool PageCache::Composing(const PageKey& key) const {
    // A composition begun before the last Clear does not count, since its page will be thrown
    // away.
    return m_composing && m_composingGeneration == m_generation && *m_composing == key;
}

int PageCache::InUse() const {
    // Queued and running jobs count as pages already, so that each finds its place when it is
    // done.
    return int(m_held.size()) + (m_composing ? 1 : 0) + int(m_queue.size());
}

void PageCache::MakeRoom(int more) {
    // The first pass drops only pages the forecast did not name, the second drops any, oldest
    // first. With capacity 3, A named and B and C not, room for one more costs B. If nothing is
    // held and jobs alone fill the capacity, there is still no room on return.
    const auto over = [&] { return !m_held.empty() && InUse() + more > m_capacity; };
    // The held pages are kept oldest first.
    for (auto it = m_held.begin(); it != m_held.end() && over();)
        it = it->Named ? std::next(it) : m_held.erase(it);
    while (over())
        m_held.pop_front();
}

void PageCache::Forecast(std::vector<Job> jobs) {
    {
        std::lock_guard lock(m_mutex);
        // A new forecast replaces the old one whole; only the job already running goes on.
        m_queue.clear();
        for (Held& held : m_held)
            held.Named = false;
        for (Job& job : jobs) {
            if (Composing(job.Key))
                continue;
            // A page held with another sketch (or none) is drawn again with
            // the sketch named now; the new one replaces it when done.
            if (auto it = Find(job.Key); it != m_held.end()) {
                it->Named = true;
                if (!job.Sketch || it->SketchOf == job.Sketch->Key ||
                    m_sketching == job.Sketch->Key)
                    continue;
            }
            if (std::any_of(m_queue.begin(), m_queue.end(),
                            [&job](const Job& queued) { return queued.Key == job.Key; }))
                continue;
            MakeRoom(1);
            // MakeRoom cannot remove queued or running jobs, so the result is checked. Jobs are
            // taken in the order given, and those after the first that finds no room are left out.
            if (InUse() + 1 > m_capacity)
                break;
            m_queue.push_back(std::move(job));
        }
    }
    m_work.notify_one();
}

std::optional<PageCache::Page> PageCache::Take(const PageKey& key) {
    std::unique_lock lock(m_mutex);
    if (Composing(key)) {
        // That one composition only: the wait ends as soon as it is done,
        // whatever the worker takes up next.
        ++m_waits;
        // The wait releases the mutex, so the worker can deliver. A Clear ends it too, and the
        // page is then not found below.
        m_done.wait(lock, [&] { return !Composing(key); });
    }
    if (auto it = Find(key); it != m_held.end()) {
        ++m_hits;
        // Most recently used last: it makes room after the older pages.
        m_held.splice(m_held.end(), m_held, it);
        return it->Value;
    }
    // The caller is told to do without the page, so the worker need not start on it any more.
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                 [&key](const Job& job) { return job.Key == key; }),
                  m_queue.end());
    // The queue may have just become empty, which WaitUntilIdle looks for.
    m_done.notify_all();
    return std::nullopt;
}

std::optional<PreviewBox> PageCache::TakeSketch(const SketchKey& key) {
    // Unlike Take, this neither waits for a sketch being drawn nor makes its page count as
    // recently used.
    std::lock_guard lock(m_mutex);
    for (const Held& held : m_held)
        if (held.SketchOf && *held.SketchOf == key) {
            ++m_sketchHits;
            return held.Sketched;
        }
    return std::nullopt;
}

void PageCache::Keep(const PageKey& key, const Page& page) {
    std::lock_guard lock(m_mutex);
    // MakeRoom cannot make room at capacity 0, so the page would be stored all the same without
    // this return.
    if (m_capacity == 0)
        return;
    if (auto it = Find(key); it != m_held.end())
        m_held.erase(it);
    MakeRoom(1);
    m_held.push_back({key, page, false, std::nullopt, PreviewBox()});
}

void PageCache::Clear() {
    std::lock_guard lock(m_mutex);
    m_queue.clear();
    m_held.clear();
    // Outdates the running composition: a Take waiting for it returns, and the worker drops its
    // page.
    ++m_generation;
    m_done.notify_all();
}

PageCache::Page PageCache::Compose(const Job& job, ScaledBackgroundCache& own) {
    Page page;
    page.Image = QImage(job.Key.Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; zero is fully transparent in this format.
    page.Image.fill(0);
    ScreenRequest request = job.Key.Request;
    // The request points into the job, which has to live until Compose is done.
    request.BackgroundPicture = &job.Picture;
    // The engine's stretched picture when it is the one this page needs;
    // otherwise the worker's own, which keeps it for the next page.
    ScaledBackgroundCache given = job.Scaled;
    ScaledBackgroundCache& cache = given.Holds(job.Picture, job.Key.Size) ? given : own;
    ImageSurface surface(page.Image, &cache);
    page.Result = ScreenComposer::Compose(surface, request);
    return page;
}

PreviewBox PageCache::Sketch(const SketchJob& sketch, const QImage& picture) {
    PreviewBox box = sketch.Box;
    MiniViewSketch::Prepare(box, sketch.Key.Look, picture);
    MiniViewSketch::Draw(box, sketch.Key.Screen, sketch.Key.Look, sketch.Key.Context);
    return box;
}

void PageCache::Run() {
    ScaledBackgroundCache own;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            return;
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        // Set under the same lock that takes the job off the queue, so a job is never seen as
        // neither waiting nor running.
        m_composing = job.Key;
        m_composingGeneration = m_generation;
        const std::uint64_t generation = m_generation;
        // Copied so that it can be called without the lock while SetBeforeCompose replaces the
        // original.
        const auto hook = m_beforeCompose;
        lock.unlock();
        if (hook)
            hook(job.Key);
        Page page = Compose(job, own);
        lock.lock();
        const bool current = generation == m_generation && !m_stop;
        if (current) {
            // A page held already, drawn with another sketch, makes way.
            if (auto it = Find(job.Key); it != m_held.end())
                m_held.erase(it);
            // Not MakeRoom(1), because m_composing is still set and holds this page's place. With
            // capacity 3 and two pages held, InUse is 3 and nothing has to go.
            MakeRoom(0);
            m_held.push_back({job.Key, std::move(page), true, std::nullopt, PreviewBox()});
        }
        // The page is there before its sketch is drawn: a step waiting for
        // it waits no longer than composing it takes.
        m_composing.reset();
        m_done.notify_all();
        if (!current || !job.Sketch)
            continue;
        // Keeps WaitUntilIdle waiting, and lets Forecast see that this sketch is on its way.
        m_sketching = job.Sketch->Key;
        lock.unlock();
        PreviewBox sketch = Sketch(*job.Sketch, job.Picture);
        lock.lock();
        // The lock was released while drawing, so the page is looked up again; if it has gone, the
        // sketch is dropped.
        if (generation == m_generation && !m_stop)
            if (auto it = Find(job.Key); it != m_held.end()) {
                it->SketchOf = job.Sketch->Key;
                it->Sketched = std::move(sketch);
            }
        m_sketching.reset();
        m_done.notify_all();
    }
}

bool PageCache::WaitUntilIdle(std::chrono::milliseconds limit) const {
    std::unique_lock lock(m_mutex);
    // Returns false when the limit passes with work still left.
    return m_done.wait_for(lock, limit,
                           [this] { return m_queue.empty() && !m_composing && !m_sketching; });
}

int PageCache::HeldPages() const {
    std::lock_guard lock(m_mutex);
    return int(m_held.size());
}

qint64 PageCache::HeldBytes() const {
    std::lock_guard lock(m_mutex);
    qint64 bytes = 0;
    // Counts the pixels of the pages only, not those of their sketches.
    for (const Held& held : m_held)
        bytes += held.Value.Image.sizeInBytes();
    return bytes;
}

int PageCache::Hits() const {
    std::lock_guard lock(m_mutex);
    return m_hits;
}

int PageCache::Waits() const {
    std::lock_guard lock(m_mutex);
    return m_waits;
}

int PageCache::SketchHits() const {
    std::lock_guard lock(m_mutex);
    return m_sketchHits;
}

bool PageCache::Stopping() const {
    std::lock_guard lock(m_mutex);
    return m_stop;
}

void PageCache::SetBeforeCompose(std::function<void(const PageKey&)> hook) {
    std::lock_guard lock(m_mutex);
    m_beforeCompose = std::move(hook);
}
