#pragma once

// Memory the program has freed but the allocator still holds. Opening the
// console reads every title of the song file and composes pages ahead: the
// allocator keeps the pages of what that freed (tens of megabytes in the
// holes between what stays), and a church laptop runs the projector, the
// slides and the sound beside the program.
class FreedMemory {
public:
    // Hands the free pages back to the system. It walks the allocator's
    // heaps: a few milliseconds, for after a step that freed much, never in
    // a step the operator waits for.
    static void ReturnToSystem();
};
