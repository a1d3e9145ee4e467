/*
 * Plays one transition at a time as a series of small steps on a window. Run resets the counters
 * and the clock, settles a random direction and calls the method for the effect. Most effects
 * uncover the new picture by Copy, which also gathers the touched area, and Step then repaints
 * that area and waits. The fly effects move an overlay instead and count their steps themselves.
 * Run returns only when the effect has finished, so the caller waits through all of it.
 */
#include "projector/TransitionEngine.h"

#include "platform/Clock.h"
#include "platform/Pacer.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "projector/TransitionWindow.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace {
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Strip
// positions and counts depend on this.
int Near(double v) {
    return int(std::nearbyint(v));
}

constexpr EffectDirection Right = EffectDirection::Right;
constexpr EffectDirection Left = EffectDirection::Left;
constexpr EffectDirection Up = EffectDirection::Up;
constexpr EffectDirection Down = EffectDirection::Down;
constexpr EffectDirection Out = EffectDirection::Out;
constexpr EffectDirection In = EffectDirection::In;
} // namespace

TransitionEngine::TransitionEngine(TransitionWindow& window) : m_window(window) {}

void TransitionEngine::Copy(int x, int y, int w, int h) {
    const QRect area(x, y, w, h);
    m_window.Copy(area);
    m_changed += area;
}

void TransitionEngine::Refresh(const QRegion& area) {
    m_window.Refresh(area);
    ++m_steps;
}

// The whole window is repainted, so the area gathered so far is dropped; otherwise the next step
// would paint it again.
void TransitionEngine::RefreshAll() {
    m_changed = QRegion();
    Refresh(QRegion(0, 0, m_window.Width(), m_window.Height()));
}

// Waits against the planned time of the whole run, so slow drawing is made up for by shorter
// waits. With three pauses of 4 ms, 12 ms are due: if 10 have passed it sleeps 2, if 15 have
// passed it does not sleep.
void TransitionEngine::Pause(int ms) {
    m_pauses.append(ms);
    m_due += ms;
    // This is the time passed since the run began, to be compared with the total due.
    const qint64 behind = Services::clock().Milliseconds() - m_start;
    // Capped at the pause asked for, so one wait is never longer than its own step.
    const qint64 wait = std::min<qint64>(ms, m_due - behind);
    if (wait > 0)
        Services::pacer().Sleep(int(wait));
}

EffectDirectionWord TransitionEngine::Run(const Effect& e) {
    m_pauses.clear();
    m_steps = 0;
    m_changed = QRegion();
    m_start = Services::clock().Milliseconds();
    m_due = 0;

    // The position in this list is the number used by the switch and by the random choice below,
    // so a change of order must be made in all three places.
    static const TransitionEffect effects[] = {
        TransitionEffect::Wipe,       TransitionEffect::Blinds, TransitionEffect::ScrollHoriz,
        TransitionEffect::ScrollVert, TransitionEffect::Iris,   TransitionEffect::Spiral,
        TransitionEffect::FlyIn,      TransitionEffect::FlyOut, TransitionEffect::BlindsSplit,
        TransitionEffect::Zigzag};
    const auto found = std::find(std::begin(effects), std::end(effects), e.Type);
    // An effect outside the list draws nothing, and its direction comes back as given, even if it
    // is Random.
    if (found == std::end(effects))
        return e.Direction;
    const int which = int(found - std::begin(effects));

    EffectDirectionWord direction = e.Direction;
    if (direction == EffectDirection::Random) {
        // Positions 2 to 5 are the two scrolls, the iris and the spiral, which run only outward or
        // inward; the others go towards a side.
        const bool outIn = which >= 2 && which <= 5;
        if (outIn) {
            const int k = int(Services::random().Next() * 2 + 1);
            direction = k == 1 ? Out : In;
        } else {
            static const EffectDirection four[] = {Right, Left, Up, Down};
            // A draw of 0.6 gives 3.4, cut to 3, which is Up. The clamp keeps the index inside the
            // table if a draw ever reaches 1.
            const int k = int(Services::random().Next() * 4 + 1);
            direction = four[std::clamp(k, 1, 4) - 1];
        }
    }
    // Comes after the random choice, so a caller that wants no drawing still learns which
    // direction was picked.
    if (e.DrawNothing)
        return direction;

    const int sp = e.Speed;
    const EffectDirection d = direction.Value();
    // Each effect handles only the directions it knows; with another one it returns without a
    // step.
    switch (which) {
    case 0:
        Wipe(d, sp);
        break;
    case 1:
        Blinds(d, sp);
        break;
    case 2:
        Scroll(true, d, sp);
        break;
    case 3:
        Scroll(false, d, sp);
        break;
    case 4:
        Iris(d, sp);
        break;
    case 5:
        Spiral(d, sp);
        break;
    case 6:
        FlyIn(d, sp);
        break;
    case 7:
        FlyOut(d, sp, e.BackColor, e.FlyOut);
        break;
    case 8:
        BlindsSplit(d, sp);
        break;
    case 9:
        Zigzag(d, sp);
        break;
    }
    return direction;
}

// The gathered area is emptied after the repaint, so each step repaints only its own strips. The
// wait comes last, to leave the result visible for that time.
void TransitionEngine::Step(int pauseMs, bool pause) {
    Refresh(m_changed);
    m_changed = QRegion();
    if (pause)
        Pause(pauseMs);
}

void TransitionEngine::Wipe(EffectDirection d, int sp) {
    const int W = m_window.Width();
    const int H = m_window.Height();
    // From a speed of 30 on, the wipe runs without waiting, as fast as the window can repaint.
    const bool pause = sp < 30;
    if (d == Right) {
        for (int x = 0; x <= Near(W); x += sp) {
            Copy(x, 0, sp, H);
            Step(4, pause);
        }
    } else if (d == Left) {
        // With a width of 100 and a speed of 30 the strips start at 70, 40 and 10.
        for (int x = Near(W - sp); x >= 0; x -= sp) {
            Copy(x, 0, sp, H);
            Step(4, pause);
        }
        // The loop ends before a start below zero, which can leave a remainder at the edge,
        // columns 0 to 9 in that example. This last strip covers it.
        Copy(0, 0, sp, H);
        Step(0, false);
    } else if (d == Down) {
        for (int y = 0; y <= Near(H); y += sp) {
            Copy(0, y, W, sp);
            Step(5, pause);
        }
    } else if (d == Up) {
        for (int y = Near(H - sp); y >= 0; y -= sp) {
            Copy(0, y, W, sp);
            Step(5, pause);
        }
        Copy(0, 0, W, sp);
        Step(0, false);
    }
}

// The window is cut into five equal bands, and each step uncovers one strip in all five at once. A
// strip is a third of the speed, so a speed of 20 gives 7 pixels.
void TransitionEngine::Blinds(EffectDirection d, int sp) {
    const int W = m_window.Width();
    const int H = m_window.Height();
    int s = Near(sp / 3.0);
    if (d == Down) {
        // A speed of 1 rounds to a strip of 0, with which the loop below would not advance.
        if (s == 0)
            s = 1;
        const int b = Near(H / 5.0);
        // Runs one strip past the band, which covers what rounding the band's height may leave at
        // the bottom: a height of 768 gives bands of 154, but 767 gives 153 and two rows over.
        for (int k = 0; k <= b + s; k += s) {
            for (int i = 1; i <= 5; ++i)
                Copy(0, (i - 1) * b + k, W, s);
            Step(5, s < 10);
        }
    } else if (d == Up) {
        const int b = Near(H / 5.0);
        for (int k = b; k >= -s; k -= s) {
            for (int i = 1; i <= 5; ++i)
                Copy(0, (i - 1) * b + k, W, s);
            Step(5, s < 10);
        }
    } else if (d == Right) {
        const int b = Near(W / 5.0);
        for (int k = 0; k <= b; k += s) {
            for (int i = 1; i <= 5; ++i)
                Copy((i - 1) * b + k, 0, s, H);
            Step(4, s < 10);
        }
    } else if (d == Left) {
        const int b = Near(W / 5.0);
        for (int k = b; k >= -5; k -= s) {
            for (int i = 1; i <= 5; ++i)
                Copy((i - 1) * b + k, 0, s, H);
            Step(4, s < 10);
        }
    }
}

void TransitionEngine::Scroll(bool horizontal, EffectDirection d, int sp) {
    const int W = m_window.Width();
    const int H = m_window.Height();
    const int extent = horizontal ? W : H;
    const int pauseMs = horizontal ? 4 : 5;
    // Copies two strips placed as mirror images about the middle, then shows them as one step.
    auto strips = [&](int v) {
        if (horizontal) {
            Copy(v, 0, sp, H);
            Copy(W - v, 0, sp, H);
        } else {
            Copy(0, v, W, sp);
            Copy(0, H - v, W, sp);
        }
        Step(pauseMs, sp < 30);
    };
    if (d == Out) {
        // Outward, both strips start at the middle: with a width of 800 they are at 400 and 400,
        // then at 380 and 420 for a speed of 20. Going on to -sp takes them past both edges.
        for (int v = Near(extent / 2.0); v >= -sp; v -= sp)
            strips(v);
    } else if (d == In) {
        for (int v = 0; v <= Near(extent / 2.0) + sp; v += sp)
            strips(v);
    }
}

// Works on a grid of cells shaped like the window, around one cell in the middle. A speed of 20
// gives 42 cells each way, so at 1920 x 1080 a cell is 46 x 26 and the middle one starts at 937,
// 527. A higher speed means fewer, larger cells.
void TransitionEngine::Iris(EffectDirection d, int sp) {
    const int W = m_window.Width();
    const int H = m_window.Height();
    const int n = Near(840.0 / sp);
    const int dx = Near(double(W) / n);
    const int dy = Near(double(H) / n);
    const int x0 = Near(Near(W / 2.0) - dx / 2.0);
    const int y0 = Near(Near(H / 2.0) - dy / 2.0);
    const bool pause = Near(sp / 3.0) < 10;
    // Ring i is the outline of a square of 2i + 1 cells: two columns and two rows, each one cell
    // thick. The corners are copied twice, which does no harm.
    auto ring = [&](int i) {
        Copy(x0 - i * dx, y0 - i * dy, dx, (2 * i + 1) * dy);
        Copy(x0 + i * dx, y0 - i * dy, dx, (2 * i + 1) * dy);
        Copy(x0 - i * dx, y0 - i * dy, (2 * i + 1) * dx, dy);
        Copy(x0 - i * dx, y0 + i * dy, (2 * i + 1) * dx, dy);
        Step(4, pause);
    };
    if (d == Out) {
        Copy(x0, y0, dx, dy);
        Step(4, pause);
        // The extra ring makes up for rounding. In the example above the last ring is 22, which
        // spans 45 cells or 2070 pixels and so passes both sides of the window.
        for (int i = 1; i <= Near(n / 2.0) + 1; ++i)
            ring(i);
    } else if (d == In) {
        for (int i = Near(n / 2.0) + 1; i >= 0; --i)
            ring(i);
        Copy(x0, y0, dx, dy);
        Step(0, false);
    }
}

// Uses the same kind of rings as Iris, but shows each side as a step of its own. The speed sets
// only the size of the cells: 20 gives 10 cells each way, 192 x 108 at 1920 x 1080.
void TransitionEngine::Spiral(EffectDirection d, int sp) {
    const int W = m_window.Width();
    const int H = m_window.Height();
    const int t = Near((40 - sp) / 2.0);
    const int dx = Near(double(W) / t);
    const int dy = Near(double(H) / t);
    const int x0 = Near(Near(W / 2.0) - dx / 2.0);
    const int y0 = Near(Near(H / 2.0) - dy / 2.0);
    auto side = [&](int x, int y, int w, int h) {
        Copy(x, y, w, h);
        // The pause is the same at any speed, so a faster spiral comes from having fewer sides to
        // draw.
        Step(20, true);
    };
    auto leftColumn = [&](int i) { side(x0 - i * dx, y0 - i * dy, dx, (2 * i + 1) * dy); };
    auto rightColumn = [&](int i) { side(x0 + i * dx, y0 - i * dy, dx, (2 * i + 1) * dy); };
    auto topRow = [&](int i) { side(x0 - i * dx, y0 - i * dy, (2 * i + 1) * dx, dy); };
    auto bottomRow = [&](int i) { side(x0 - i * dx, y0 + i * dy, (2 * i + 1) * dx, dy); };
    if (d == Out) {
        side(x0, y0, dx, dy);
        for (int i = 1; i <= Near(t / 2.0 + 1); ++i) {
            // Left, top, right, bottom: outward the sides follow each other clockwise.
            leftColumn(i);
            topRow(i);
            rightColumn(i);
            bottomRow(i);
        }
    } else if (d == In) {
        for (int i = Near(t / 2.0); i >= 0; --i) {
            // Left, bottom, right, top: inward they run anticlockwise, which is the outward order
            // turned round.
            leftColumn(i);
            bottomRow(i);
            rightColumn(i);
            topRow(i);
        }
        Copy(x0, y0, dx, dy);
        Step(0, false);
    }
}

// Slides the overlay with the new picture over the window, which keeps the old one until the end.
void TransitionEngine::FlyIn(EffectDirection d, int sp) {
    const int Pw = m_window.BufferWidth();
    const int Ph = m_window.BufferHeight();
    auto moveTo = [&](int left, int top, int pauseMs) {
        // No area is gathered here, so Step is not used; the step is counted and the pause taken
        // directly.
        m_window.MoveOverlay(left, top); // repaints what the move changed
        ++m_steps;
        Pause(pauseMs);
    };
    if (d == Right) {
        // Moved outside the window while still hidden, so it does not flash up at its former
        // place.
        m_window.MoveOverlay(-Pw, 0);
        m_window.SetOverlayVisible(true);
        // With a buffer 100 wide and a speed of 30 the stops are -70, -40 and -10; the move to 0,
        // 0 after the branches closes the rest.
        for (int left = Near(sp - Pw); left <= 0; left += sp)
            moveTo(left, 0, 4);
    } else if (d == Left) {
        m_window.MoveOverlay(Pw, 0);
        m_window.SetOverlayVisible(true);
        for (int left = Near(Pw - sp); left >= 0; left -= sp)
            moveTo(left, 0, 4);
    } else if (d == Down) {
        m_window.MoveOverlay(0, -Ph);
        m_window.SetOverlayVisible(true);
        for (int top = Near(sp - Ph); top <= 0; top += sp)
            moveTo(0, top, 5);
    } else if (d == Up) {
        m_window.MoveOverlay(0, -Ph);
        m_window.SetOverlayVisible(true);
        for (int top = Near(Ph - sp); top >= 0; top -= sp)
            moveTo(0, top, 5);
    } else {
        return;
    }
    m_window.MoveOverlay(0, 0);
    RefreshAll();
    // The new picture is put on the window while the overlay still covers it. Hiding the overlay
    // first would bring the old picture back for a moment.
    Copy(0, 0, m_window.Width(), m_window.Height());
    m_window.SetOverlayVisible(false);
    RefreshAll();
}

// Slides the overlay off the window. With flyOut true it reveals what the window already holds;
// with false the window is first cleared to the back colour, so a plain surface appears. A
// direction other than the four sides leaves everything untouched.
void TransitionEngine::FlyOut(EffectDirection d, int sp, const QColor& back, bool flyOut) {
    if (d != Right && d != Left && d != Down && d != Up)
        return;
    const int Pw = m_window.BufferWidth();
    const int Ph = m_window.BufferHeight();
    if (!flyOut) {
        Copy(0, 0, m_window.Width(), m_window.Height());
        RefreshAll();
    }
    m_window.MoveOverlay(0, 0);
    m_window.SetOverlayVisible(true);
    RefreshAll();
    if (!flyOut) {
        // Cleared only once the overlay lies on top and is painted, so the colour does not show
        // before the slide starts.
        m_window.ClearWindow(back);
        RefreshAll();
    }
    auto moveTo = [&](int left, int top, int pauseMs) {
        m_window.MoveOverlay(left, top); // repaints what the move changed
        ++m_steps;
        Pause(pauseMs);
    };
    if (d == Right) {
        // Goes on until the overlay is fully outside: at 100 wide and a speed of 30 the stops are
        // 30, 60, 90 and 120.
        for (int left = sp; left <= Near(Pw + sp); left += sp)
            moveTo(left, 0, 4);
    } else if (d == Left) {
        for (int left = -sp; left >= Near(-Pw - sp); left -= sp)
            moveTo(left, 0, 4);
    } else if (d == Down) {
        for (int top = sp; top <= Near(Ph); top += sp)
            moveTo(0, top, 5);
    } else {
        for (int top = -sp; top >= Near(-Ph - sp); top -= sp)
            moveTo(0, top, 5);
    }
    // Hidden before it goes back to 0, 0; the other order would show the old picture again over
    // the new one.
    m_window.SetOverlayVisible(false);
    m_window.MoveOverlay(0, 0);
    RefreshAll();
}

// Five bands as in Blinds, but each is split into halves that open in opposite directions.
void TransitionEngine::BlindsSplit(EffectDirection d, int sp) {
    const int W = m_window.Width();
    const int H = m_window.Height();
    int s = Near(sp / 3.0);
    if (d == Down && s == 0)
        s = 1;
    const int halfW = Near(W / 2.0);
    const int halfH = Near(H / 2.0);
    if (d == Down || d == Up) {
        const int b = Near(H / 5.0);
        for (int k = 0; k <= b + s; k += s) {
            for (int i = 1; i <= 5; ++i) {
                if (d == Down) {
                    // In a band from 0 to 200, the left half's strip starts at 0 and moves down
                    // while the right half's starts at 200 and moves up. For Up the two halves
                    // change places.
                    Copy(0, (i - 1) * b + k, halfW, s);
                    Copy(halfW, i * b - k, halfW, s);
                } else {
                    Copy(halfW, (i - 1) * b + k, halfW, s);
                    Copy(0, i * b - k, halfW, s);
                }
            }
            Step(6, s < 10);
        }
    } else if (d == Right || d == Left) {
        const int b = Near(W / 5.0);
        for (int k = 0; k <= b + s; k += s) {
            for (int i = 1; i <= 5; ++i) {
                if (d == Right) {
                    // Across the window the split is between top and bottom: for Right the upper
                    // strips move right and the lower ones left.
                    Copy((i - 1) * b + k, 0, s, halfH);
                    Copy(i * b - k, halfH, s, halfH);
                } else {
                    Copy((i - 1) * b + k, halfH, s, halfH);
                    Copy(i * b - k, 0, s, halfH);
                }
            }
            Step(4, s < 10);
        }
    }
}

// Uncovers one half of the window cell by cell, then the other half in the opposite direction. A
// higher speed leaves fewer and larger cells.
void TransitionEngine::Zigzag(EffectDirection d, int sp) {
    const int W = m_window.Width();
    const int H = m_window.Height();
    const int m = 40 - sp;
    const bool pause = sp < 30;
    auto cell = [&](int x, int y, int w, int h) {
        Copy(x, y, w, h);
        Step(4, pause);
    };
    auto run = [&](bool forward, const std::function<void(int)>& at) {
        if (forward)
            for (int j = 0; j <= m; ++j)
                at(j);
        else
            for (int j = m; j >= 0; --j)
                at(j);
    };
    if (d == Right || d == Left) {
        const int c = Near(double(W) / m);
        const int half = Near(H / 2.0);
        // The upper half always comes first. Right goes along it from the left and returns below
        // from the right; Left does the reverse.
        run(d == Right, [&](int j) { cell(j * c, 0, c, half); });
        run(d == Left, [&](int j) { cell(j * c, half, c, half); });
    } else if (d == Down || d == Up) {
        const int c = Near(double(H) / m);
        const int half = Near(W / 2.0);
        // The left half comes first here, downward for Down and upward for Up, and the right half
        // follows the other way.
        run(d == Down, [&](int j) { cell(0, j * c, half, c); });
        run(d == Up, [&](int j) { cell(half, j * c, half, c); });
    }
}
