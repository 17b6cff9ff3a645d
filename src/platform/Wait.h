#pragma once

// Holds the screen still for a moment (the full progress bar, a pressed
// panel) while it keeps repainting; clicks and keys wait until it is over.
// A class rather than a namespace: POSIX already declares a function wait().
class Wait {
public:
    static void milliseconds(int ms);
    // Multiplies every wait; 0 makes waits return at once, as tests need.
    static void setScale(double factor);
};
