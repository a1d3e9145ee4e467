#pragma once

#include "settings/TransitionModes.h"

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QVector>

class TransitionWindow;

// The ten stepwise effects that bring the composition buffer onto the
// projector window: Wipe, Blinds, ScrollHoriz, ScrollVert, Iris, Spiral,
// FlyIn, FlyOut, Blinds-split and Zigzag. Each step copies a few strips or
// cells of the buffer, repaints just that part of the window and pauses 4,
// 5, 6 or 20 ms (none at the highest speeds) through the pacer service.
//
// The pauses are kept on a schedule from the start of the effect: time a
// step spends copying and repainting is taken off the next pause, so an
// effect lasts as long as its pauses add up to.
class TransitionEngine {
public:
    explicit TransitionEngine(TransitionWindow& window);

    struct Effect {
        TransitionEffect Type = TransitionEffect::None;
        EffectDirectionWord Direction; // Random is drawn here
        int Speed = 25;                // already within 10..30
        QColor BackColor = Qt::black;
        // The caller laid the old screen over the window in the buffer and
        // drew the new screen on the window (a FlyOut entrance).
        bool FlyOut = false;
        // An exit over a cleared window: nothing is drawn.
        bool DrawNothing = false;
    };

    // Runs the effect; returns the direction it used (after a random draw).
    // A type or direction the effects do not know draws nothing.
    EffectDirectionWord Run(const Effect& effect);

    // The pauses asked of the pacer during the last run, in milliseconds
    // (for the tests and the benchmarks).
    const QVector<int>& Pauses() const { return m_pauses; }
    // The number of repaints in the last run.
    int Steps() const { return m_steps; }

private:
    void Copy(int x, int y, int w, int h);
    void Refresh(const QRegion& area);
    void RefreshAll();
    void Pause(int ms);
    // Repaints what the step copied, then pauses when asked to.
    void Step(int pauseMs, bool pause);

    void Wipe(EffectDirection direction, int sp);
    void Blinds(EffectDirection direction, int sp);
    void Scroll(bool horizontal, EffectDirection direction, int sp);
    void Iris(EffectDirection direction, int sp);
    void Spiral(EffectDirection direction, int sp);
    void FlyIn(EffectDirection direction, int sp);
    void FlyOut(EffectDirection direction, int sp, const QColor& back, bool flyOut);
    void BlindsSplit(EffectDirection direction, int sp);
    void Zigzag(EffectDirection direction, int sp);

    TransitionWindow& m_window;
    QRegion m_changed;
    QVector<int> m_pauses;
    int m_steps = 0;
    qint64 m_start = 0;
    qint64 m_due = 0;
};
