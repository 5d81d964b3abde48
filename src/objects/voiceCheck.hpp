#pragma once
// Whether the boss's taunt has finished decides whether a landing shot can beat it, and only the
// sound knows. A recorded run keeps what the sound said, and its replay gives it back, so the
// replay plays as the run did whatever the sound does now.

namespace korvane {

class voiceCheck {
public:
    virtual ~voiceCheck() = default;
    // What the boss takes as its voice having stopped, given what the sound says.
    virtual bool stopped(bool soundStopped) = 0;
};

}  // namespace korvane
