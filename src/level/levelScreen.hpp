#pragma once
// The playing screen: three waves of alien ships and the boss, fought in fixed 1/60 s steps,
// with the score, the lives, the HUD, the pause overlay, the bonus tally and the captions that
// introduce each wave. The level ends with `result` kLevelLost, kLevelWon or kLevelLeft.
//
// Its state is kept in parts, each with one job (levelClocks, levelInput, levelScore,
// levelHud, levelTally, levelCaptions, levelSounds, levelExplosion, bossPhase). Tests set a
// level up with start(), drive handleEvent, step and render, read the parts through their
// const accessors, and set up a situation through the few functions that say so.

#include "app/settings.hpp"
#include "base/frameLoop.hpp"
#include "base/screenResults.hpp"
#include "base/screenScale.hpp"
#include "effects/starfield.hpp"
#include "input/controlSettings.hpp"
#include "input/playerActions.hpp"
#include "level/bossPhase.hpp"
#include "level/levelCaptions.hpp"
#include "level/levelClocks.hpp"
#include "level/levelExplosion.hpp"
#include "level/levelHud.hpp"
#include "level/levelInput.hpp"
#include "level/levelLoop.hpp"
#include "level/levelScore.hpp"
#include "level/levelSounds.hpp"
#include "level/levelTally.hpp"
#include "level/levelTape.hpp"
#include "level/playField.hpp"
#include "objects/enemyWave.hpp"
#include "objects/player.hpp"
#include "records/runResult.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace korvane {

class levelScreen : public frameScreen {
public:
    // kResultNotRun after construction, kResultRunning while playing, then the level's end.
    static int result;

    // Loads the settings and the fonts and works out the spare lives. The fire clock (how long
    // since Space was last pressed) is a wall clock unless a test hands in its own.
    // With a tape, the run is recorded on it, or played back from it (the tape then is the fire
    // clock, and the difficulty and the controls are the recorded ones). `controls` says how the
    // player fires and whether the introductions they have seen may be cut short.
    explicit levelScreen(sf::RenderWindow& window, stepClock* fireClock = nullptr, levelTape* tape = nullptr,
                         const controlSettings& controls = {});

    // A practice run, before start(): the level starts at `wave` (4 the boss) of `loop` on
    // `difficulty`, as a new run would reach it with nothing lost: the difficulty's lives, full
    // health, no score, the wave's or the boss's introduction first (a later loop's own caption).
    // A run started in a later loop goes on to the loops after it. It is never ranked. (A
    // replayed practice run starts where its recording says.)
    void startAt(int wave, int difficulty, int loop = rules::kFirstLoop);
    // The player takes a replayed run over at the frame it stands at: the level goes on under the
    // player's keys, its tape recording, as a practice run.
    void takeOver();
    bool practice() const { return m_practiceRun; }
    // A viewer's text on the HUD's panel right of the time, from `right` on (a replay's corner),
    // which the time keeps clear of (levelHud::keepTimeBefore).
    void keepHudTimeBefore(float right) { m_hud.keepTimeBefore(right); }

    // The frame hooks; each returns false once the level has ended.
    bool handleEvent(sf::RenderWindow& window, const sf::Event& event) override;
    bool step(sf::RenderWindow& window, sf::Time dt) override;
    bool endSteps(sf::RenderWindow& window) override;
    void render(sf::RenderWindow& window) override;
    // What a recording kept of an event (the actions it asked for, or the window closed), taken
    // as the event was; false once the level has ended.
    bool takeRecorded(const recordedKey& recorded);
    // "level wave N introduction" (no key but closing is taken), "level wave N fight", "level boss
    // introduction" or "level boss fight", with "paused" while the fight is; from loop 2 on
    // "level loop 2 wave N ...".
    std::string reportedState() const override;

    // The caption of the current wave's introduction, or of the boss's, `elapsed` into it (for
    // tests; the steps show them themselves).
    void showTutorial(sf::RenderWindow& window, sf::Time elapsed);
    void showBossIntro(sf::RenderWindow& window, sf::Time elapsed);
    // Sets the score, the time and the bars from the current state, as every frame does.
    void refreshHud();

    // ---- what the level is at ----
    sf::Vector2f scale() const { return m_scale; }
    sf::Vector2f screenSize() const { return m_screenSize; }  // the field's size, which the level lays out for
    // Where the level plays on the screen (level/playField.hpp), in the screen's pixels. Everything
    // of the level but its background is laid out in the field, from (0, 0) to its size.
    sf::FloatRect field() const { return m_field; }
    // What marks the bands around the field as no play, in the screen's pixels.
    const fieldEdges& edges() const { return m_edges; }
    // The view the level draws and steps through on `window`: the field's place on the screen as
    // the frame loop shows the screen in the window now.
    sf::View fieldView(const sf::RenderTarget& window) const;
    const opstruct& settings() const { return m_settings; }
    const controlSettings& controls() const { return m_controls; }
    // The introduction a press of fire or Return would cut short now (1 to 3 a wave's, 4 the
    // boss's), or 0: none is showing, or it is not one the player has watched whole before, or it
    // is past its "Ready...".
    int introductionToCut() const;
    // Whether the HUD says that the introduction may be cut short: while one may be, and the
    // player's keys drive the level (a replay's do not until it is taken over).
    bool showsSkipHint() const { return introductionToCut() != 0 && !(m_tape && m_tape->playing()); }
    // The introductions cut short so far in this run: 1 to 3 the waves', 4 the boss's.
    const std::vector<int>& introductionsCut() const { return m_introductionsCut; }
    int waveNumber() const { return m_waveNumber; }   // 1..3 the waves, 4 the boss, 5 the boss beaten
    const levelLoop& loop() const { return m_loop; }  // the loop the waves and the boss are of
    const levelClocks& clocks() const { return m_clocks; }
    const levelInput& input() const { return m_input; }
    const levelScore& score() const { return m_score; }
    const levelHud& hud() const { return m_hud; }
    const levelTally& tally() const { return m_tally; }
    const levelCaptions& captions() const { return m_captions; }
    const levelSounds& sounds() const { return m_sounds; }
    const levelExplosion& explosion() const { return m_explosion; }
    const player& ship() const { return m_ship; }
    // The ship's picture as drawn, which the band it may move in is measured in.
    sf::Vector2f shipSize() const { return m_ship.getSize() * m_screen.stretch(); }
    const enemyWave& formation() const { return m_wave; }
    const bossPhase& boss() const { return m_boss; }
    const starfield& background() const { return *m_background; }
    // The run as it stands: what the shell hands on once the level has ended.
    runResult outcome() const;
    // For a run checked without a window: the steps leave out what only the picture shows (the
    // background, the captions, the HUD's blink, the tally's slide). The play is the same.
    void playUnseen() { m_seen = false; }
    // What the play is at, folded into one number: the score, the lives, the ship, the
    // formation and the boss. A replay that keeps to its run has the same digests.
    std::uint64_t stateDigest() const;

    // ---- for tests and benchmarks: setting up a situation the play would take long to reach ----
    // The clocks as if that long had passed into the wave's and the boss's introductions.
    void setIntroClocks(sf::Time wave, sf::Time boss) { m_clocks.setIntros(wave, boss); }
    void setFightTime(sf::Time fightTime) { m_clocks.setFightTime(fightTime); }
    void setTallyTime(sf::Time sinceWaveEnd) { m_clocks.setTally(sinceWaveEnd); }
    void setBlinkTime(sf::Time time) { m_hud.setBlink(time); }
    void setWaveNumber(int waveNumber) { m_waveNumber = waveNumber; }
    void setPaused(bool paused) {
        if (m_input.paused() != paused) m_input.togglePause();
    }
    // Input held since before the situation: left and fire.
    void setHeldKeys(bool left, bool fire) { m_input.setHeld(left, fire); }
    // `lives` spare lives, with an icon for each.
    void setLives(int lives);
    void setScore(int score, int hitSteps, int missSteps) { m_score.setScore(score, hitSteps, missSteps); }
    void setBonuses(int timeMultiplier, int survival, int accuracy) {
        m_tally.record({timeMultiplier, survival, accuracy}, m_loop.number());
    }
    // Starts the explosion at `at`, as a landing shot would.
    void explodeAt(sf::Vector2f at);
    // The game objects themselves, to place shots, move the ship or set a health.
    player& shipToSetUp() { return m_ship; }
    enemyWave& formationToSetUp() { return m_wave; }
    killer& bossToSetUp() { return m_boss.boss(); }

protected:
    int& resultSlot() override { return result; }
    // The pointer would only hide the fight.
    bool showsPointer() const override { return false; }
    void setUp(sf::RenderWindow& window) override;

private:
    // set-up
    void setUpShip();

    // the hooks themselves, which the recording ones wrap
    bool takeEvent(const sf::Event& event);
    bool takeActions(const actionSet& actions);
    // Fire or Return during an introduction the player has seen whole: on to its "Ready...".
    void cutIntroductionShort();
    bool playStep(sf::RenderWindow& window, sf::Time dt);

    // one step
    void shipStep(sf::RenderWindow& window, sf::Time dt);
    bool waveBranch(sf::RenderWindow& window, sf::Time dt);
    bool waveFightStep(sf::RenderWindow& window, sf::Time dt);
    void waveEnd(sf::RenderWindow& window);
    bool bossBranch(sf::RenderWindow& window, sf::Time dt);
    bool bossFightStep(sf::RenderWindow& window, sf::Time dt);
    // The boss of a loop with one after it is beaten: that loop begins, from its first wave.
    void startNextLoop(sf::RenderWindow& window);
    // The loop's rules put to the formation and the boss, who is assembled above the window again.
    void armLoop(sf::RenderWindow& window);
    // The wave's caption as it stands `elapsed` into its introduction, a new loop's own first.
    void showWaveCaption(sf::RenderWindow& window, sf::Time elapsed);
    // Applies a hit of `damage` to the ship; false when it cost the level.
    bool hitShip(int damage);
    // Takes a spare life and its icon; false when there was none left.
    bool loseLife();
    // The player went away (the window lost the focus, the pad was unplugged): the fight pauses
    // as the pause key pauses it, unless it already is.
    void pauseWhileAway();

    // geometry, settings and fonts
    screenScale m_screen{{screenScale::kDesignWidth, screenScale::kDesignHeight}};  // the field's scales
    sf::Vector2u m_desktop;                                                         // the whole screen
    sf::FloatRect m_field;  // where the level plays on the screen
    fieldEdges m_edges;
    sf::Vector2f m_screenSize;       // the field's size, which the level lays out for
    sf::Vector2f m_scale{1.f, 1.f};  // width and height scales, which play follows
    opstruct m_settings;
    controlSettings m_controls;
    std::vector<int> m_introductionsCut;
    sf::Font m_textFont;
    sf::Font m_hudFont;

    levelSounds m_sounds;
    levelScore m_score;
    player m_ship;
    int m_waveNumber = 1;
    levelLoop m_loop;
    enemyWave m_wave;                     // the formation of the current wave
    std::vector<player::wreck> m_wrecks;  // the enemies a fight step destroyed
    bossPhase m_boss;
    std::optional<starfield> m_background;
    levelExplosion m_explosion;
    levelHud m_hud;
    levelTally m_tally;
    levelCaptions m_captions;
    levelClocks m_clocks;
    levelInput m_input;
    actionReader m_actions;
    levelTape* m_tape = nullptr;
    bool m_seen = true;
    std::mt19937 m_random;  // every random draw of the play; seeded per run
    int m_shotsFired = 0;
    bool m_practiceUsed = false;  // a practice key was pressed: the run is not ranked
    int m_startWave = 1;
    int m_startLoop = rules::kFirstLoop;
    bool m_practiceRun = false;  // started later than the first wave, or taken over
};

}  // namespace korvane
