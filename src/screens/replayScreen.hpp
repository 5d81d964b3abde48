#pragma once
// A recorded run played back in the window: each frame shown plays one recorded frame of the
// level (its keys and its steps), so the run goes by at the speed it was played. A corner of the
// HUD's panel says it is a replay, of which difficulty, recorded when, and the HUD's note that
// Return takes it over. The viewer's own keys are the only ones read: P (a pad's Start) pauses
// and resumes, F (the right shoulder button) held plays four recorded frames a frame, Escape (B,
// Back) or closing the window leaves. No other key reaches the level, which takes nothing but the
// recording.
//
// Return (a pad's A) hands the run to the player at the frame it stands at: from there the level
// goes on under the player's keys as in a practice run, its tape recording (the recording's
// frames so far, then the player's), the corner says "Practice" and the window's title too.
//
// As the menu's demo, the corner says "Demo", and any key, pad button or click ends it at once
// (and does nothing else); so does the recording's end.

#include "base/frameLoop.hpp"
#include "base/screenResults.hpp"
#include "input/playerActions.hpp"
#include "language/translation.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"
#include "records/recording.hpp"
#include "records/runResult.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>

namespace korvane {

class replayScreen : public frameScreen {
public:
    // 0 built, 1 running, 2 finished.
    int result = kResultNotRun;

    // How many recorded frames each frame plays while fast-forward is held.
    static constexpr int kFastFrames = 4;

    // A recording watched, or the menu's demo.
    enum class viewing { replay, demo };

    // `recorded` is when the run was played, in UTC ("2026-12-15T20:41:07Z"); the corner shows
    // its day. Empty when nobody knows.
    replayScreen(sf::RenderWindow& window, recording run, std::string recorded = "", viewing how = viewing::replay);
    replayScreen(const replayScreen&) = delete;
    replayScreen& operator=(const replayScreen&) = delete;

    bool handleEvent(sf::RenderWindow& window, const sf::Event& event) override;
    // Plays the next recorded frame, four while fast-forward is held, none while paused.
    bool beginFrame(sf::RenderWindow& window) override;
    // The recorded frames bring their own steps; once taken over, the level steps.
    bool step(sf::RenderWindow& window, sf::Time dt) override;
    bool endSteps(sf::RenderWindow& window) override;
    void render(sf::RenderWindow& window) override;
    // "replay playing", "replay paused" or "replay fast", then the replayed level's state.
    std::string reportedState() const override;

    // The window's title once the player has taken the run over.
    static constexpr const char* kTakenOverTitle = N_("Practice");
    bool takenOver() const { return m_takenOver; }
    // The recording of a run taken over, ended as the level ended (once the screen has).
    recording finishTakeOver();

    // How the replayed level ended (kLevelLeft when Escape cut it short), and its run.
    int levelResult() const { return m_levelResult; }
    runResult outcome() const { return m_level.outcome(); }
    const levelScreen& level() const { return m_level; }
    const levelTape& tape() const { return m_tape; }
    bool paused() const { return m_paused; }
    bool fast() const { return m_fast; }
    // The corner's text, as the last frame drew it.
    const sf::Text& corner() const { return m_corner; }
    // The note that the run may be taken over ("Return: take over", naming take's keys in force),
    // drawn until it is.
    const sf::Text& takeOverHint() const { return m_takeOverHint; }
    bool offersTakeOver() const;

protected:
    int& resultSlot() override { return result; }
    // The pointer would only hide the fight, as in the level.
    bool showsPointer() const override { return false; }
    void setUp(sf::RenderWindow& window) override;

private:
    // The corner's text for the viewer's state, placed at the right end of the HUD's panel.
    void placeCorner();
    // The corner's lines under `firstLine`: the difficulty, and the day when it is known.
    std::string cornerText(const std::string& firstLine) const;
    void takeOver(sf::RenderWindow& window);
    // After a hook of the level taken over: false, with the level's end kept, once it ended.
    bool levelGoesOn(bool goesOn);

    levelTape m_tape;
    levelScreen m_level;
    std::string m_recorded;
    viewing m_viewing = viewing::replay;
    int m_levelResult = kLevelLeft;
    actionReader m_actions;
    bool m_paused = false;
    bool m_fast = false;
    bool m_takenOver = false;
    sf::Font m_font;
    sf::Text m_corner;
    sf::Text m_takeOverHint;
    sf::FloatRect m_panel;
    float m_margin = 0.f;
};

}  // namespace korvane
