#pragma once
// A recorded run played back in the window: each frame shown plays one recorded frame of the
// level (its keys and its steps), so the run goes by at the speed it was played. The player's
// keys are ignored but Escape, which ends the replay, as closing the window does.

#include "base/frameLoop.hpp"
#include "base/screenResults.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"
#include "records/recording.hpp"
#include "records/runResult.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

namespace korvane {

class replayScreen : public frameScreen {
public:
    // 0 built, 1 running, 2 finished.
    int result = kResultNotRun;

    replayScreen(sf::RenderWindow& window, recording run);
    replayScreen(const replayScreen&) = delete;
    replayScreen& operator=(const replayScreen&) = delete;

    bool handleEvent(sf::RenderWindow& window, const sf::Event& event) override;
    // Plays the next recorded frame.
    bool beginFrame(sf::RenderWindow& window) override;
    // The recorded frames bring their own steps.
    bool step(sf::RenderWindow& window, sf::Time dt) override;
    void render(sf::RenderWindow& window) override;

    // How the replayed level ended (kLevelLeft when Escape cut it short), and its run.
    int levelResult() const { return m_levelResult; }
    runResult outcome() const { return m_level.outcome(); }
    const levelScreen& level() const { return m_level; }

protected:
    int& resultSlot() override { return result; }
    void setUp(sf::RenderWindow& window) override;

private:
    levelTape m_tape;
    levelScreen m_level;
    int m_levelResult = kLevelLeft;
};

}  // namespace korvane
