#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Reads the machine's fonts on a thread of its own while the main thread
// starts the application: fontconfig's configuration and caches from the
// moment the program is loaded, Qt's font database and the fonts the first
// windows draw in once the application object stands. The main thread's
// first text then finds them ready instead of reading them itself (it waits
// for the thread, under the font database's lock, if it gets there first).
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The application object stands: Qt's font database may be filled.
    void ApplicationReady();
    // Waits until the thread has done its work (at the latest before the
    // application object goes); its Qt part is left out when the
    // application was not said to stand by then.
    void Finish();

private:
    void Run();
    // The families the first windows and the splash draw their text in.
    static void ReadFonts();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_applicationReady = false;
    bool m_abandoned = false;
    std::thread m_thread;
};
