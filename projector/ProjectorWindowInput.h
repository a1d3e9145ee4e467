#pragma once

#include <Qt>

// Where the projector window hands the keys and mouse buttons pressed on it.
// The projector keys implement it; the engine gives it to every projector
// window it makes.
class ProjectorWindowInput {
public:
    virtual ~ProjectorWindowInput();
    // True when the key was acted on and is used up.
    virtual bool KeyDown(int key, Qt::KeyboardModifiers modifiers) = 0;
    virtual void MouseDown(Qt::MouseButton button) = 0;
    // Ends a preview on the primary monitor as a key pressed on it would, for
    // the windows that must not leave one behind when they close.
    virtual void ExitPreview() = 0;
};
