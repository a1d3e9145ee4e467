#pragma once

// What the navigation window and the hand-over set on the main operator
// windows (song editor, queue list editor, live console) before showing them,
// whichever library builds the window.
class OperatorWindow {
public:
    virtual ~OperatorWindow() = default;
    // The next activation does the window's full preparation.
    bool FirstActivate = false;
    // Resize events rescale the controls.
    bool ResizeEnable = false;
    // The inner width and height in twips at the end of the load: the
    // reference size for rescaling.
    int InitialWidth = 0;
    int InitialHeight = 0;
};
