#include "app/FontWarmUp.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp() : m_thread([this] { Run(); }) {}

FontWarmUp::~FontWarmUp() {
    Finish();
}

void FontWarmUp::ApplicationReady() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_applicationReady = true;
    }
    m_changed.notify_all();
}

void FontWarmUp::Finish() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_abandoned = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void FontWarmUp::Run() {
    // fontconfig sets itself up once per process, whichever thread asks
    // first; Qt's own call later finds it done.
    FcInit();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_applicationReady || m_abandoned; });
    if (!m_applicationReady)
        return;
    lock.unlock();
    ReadFonts();
}

void FontWarmUp::ReadFonts() {
    // Filling the database lists every font of the machine; the lookups
    // then find each family's files and its fallbacks, which the database
    // keeps for every thread.
    QFontDatabase::families();
    for (const char* family : {"Arial", "Courier New", "Times New Roman"}) {
        QFont font(QString::fromLatin1(family));
        font.setPointSize(10);
        QFontMetrics(font).horizontalAdvance(QStringLiteral("Canticorama"));
    }
    QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("Canticorama"));
}
