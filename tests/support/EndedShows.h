#pragma once

#include "core/PresentationLink.h"

#include <QList>
#include <functional>
#include <utility>

// The slide windows as a window under test sees them: nothing is imported,
// every choice is Cancel and no LibreOffice window is open. Each open show
// the window ends is kept, in order, as what look found at that moment (the
// projector's monitor, whether the engine previews, whether the projector
// window shows).
template <typename Seen> class EndedShows : public PresentationLink {
public:
    explicit EndedShows(std::function<Seen()> look) : m_look(std::move(look)) {}

    // What look found at each show ended.
    const QList<Seen>& Ended() const { return m_ended; }
    void Forget() { m_ended.clear(); }

    void ImportPowerPointShow(const QString&, QWidget*) override {}
    Choice AskPresentationChoice(const QString&, const QString&, QWidget*) override {
        return Choice::Cancelled;
    }
    bool ClosePowerPointWindows() override { return false; }
    void FinishSlideShow() override { m_ended << m_look(); }

private:
    std::function<Seen()> m_look;
    QList<Seen> m_ended;
};
