#pragma once

#include "projector/LineWidthCheck.h"

#include <QMetaObject>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

// The song editor's line-width gauges: each lyric box has a bar showing how
// wide the caret's line would be on the projector, and the label under them
// shows that line. A line too wide for the projector turns its box's text
// red until the window's timer puts the colour back. A box whose text is
// replaced (another song, a new one) shows its own width at once, never the
// last song's.
class LineWidthGauges {
public:
    struct Gauge {
        QPlainTextEdit* Box;
        QProgressBar* Bar;
    };
    LineWidthGauges(std::vector<Gauge> gauges, QLabel* caretLine);
    ~LineWidthGauges();
    LineWidthGauges(const LineWidthGauges&) = delete;
    LineWidthGauges& operator=(const LineWidthGauges&) = delete;

    // The bars' scale: the projector's width in pixels.
    void SetLimit(int limit);
    // Measures the caret's line of the box against the limit; true when it
    // is too wide (the box's text is then red).
    bool Measure(QPlainTextEdit* box, int limit);
    const LineWidthCheck& Check() const { return m_check; }
    // The measure takes the projector's font from the settings' look.
    LineWidthCheck& Check() { return m_check; }

private:
    // The width of the caret's line of the box, as the projector draws it.
    int CaretLineWidth(const QPlainTextEdit* box) const;
    static void ShowWidth(QProgressBar* bar, int width);

    std::vector<Gauge> m_gauges;
    std::vector<QMetaObject::Connection> m_followed;
    QLabel* m_caretLine;
    LineWidthCheck m_check;
};
