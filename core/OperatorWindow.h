#pragma once

// What the navigation window and the hand-over set on the main operator
// windows (song editor, queue list editor, live console) before showing them,
// whichever library builds the window. The window itself keeps the state
// under its own names; the others go through the procedures.
class OperatorWindow {
public:
    virtual ~OperatorWindow() = default;
    // The next activation does the window's full preparation.
    void SetFirstActivate(bool first) { FirstActivate = first; }
    bool FirstActivatePending() const { return FirstActivate; }
    // Resize events rescale the controls from now on.
    void EnableResize() { ResizeEnable = true; }
    bool ResizesControls() const { return ResizeEnable; }
    // The inner width in twips at the end of the load, from which a resize
    // rescales; 0 before the load.
    int DesignWidthTwips() const { return InitialWidth; }

protected:
    bool FirstActivate = false;
    bool ResizeEnable = false;
    // The inner width and height in twips at the end of the load: the
    // reference size for rescaling.
    int InitialWidth = 0;
    int InitialHeight = 0;
};
