#pragma once

// Random numbers for the random transitions and shuffles; tests replace it
// with a fixed sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number from 0 up to, not including, 1.
    virtual double Next();
    // A whole number from low to high, both included.
    int Between(int low, int high);
};
