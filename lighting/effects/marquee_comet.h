#pragma once

#include <vector>

// A comet of ten brightness levels running along the N steps of a path, one
// step per frame: the head enters at the near end at level 10 with the
// levels 9 down to 1 behind it, piles into the far end and drains there.
// A pass takes N + 9 frames; the frame after it starts the next pass.
// Direction 0 (up) runs from step 0 to step N − 1, direction 1 (down) back.
class marquee_comet
{
public:
    enum direction_t { up = 0, down = 1 };
    static constexpr int head_level = 10;

    // One step to send: lit at `level` (1..10), or 0 for the key the tail
    // has just left, which goes dark.
    struct light
    {
        int step = 0;
        int level = 0;
    };

    struct frame
    {
        std::vector<light> lights;   // in sending order, at most 11
        bool pass_ended = false;     // the comet has drained at the far end
    };

    explicit marquee_comet(int steps);

    // Clears the path; the next frame starts a pass at the near end.
    void restart();

    // Draws the comet as it stands, then moves it one step. Any direction
    // other than up and down draws nothing and leaves the comet alone.
    frame step(int direction);

    int steps() const { return steps_; }

private:
    frame run(bool mirrored);

    int steps_;
    std::vector<int> level_;
    std::vector<int> next_;
    bool restart_ = true;
};
