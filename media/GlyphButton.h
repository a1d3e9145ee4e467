#pragma once

#include <QPushButton>

// A transport button of the video panel. Its caption keeps the symbol
// font's letters the panel has always used ("4" play, ";" pause, "9" back
// to the start, ":" forward to the end); the button draws the symbol itself,
// since no font on the machine holds those shapes at those letters.
class GlyphButton : public QPushButton {
    Q_OBJECT
public:
    explicit GlyphButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
