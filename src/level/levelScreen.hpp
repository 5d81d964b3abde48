#pragma once
// The playing screen: three waves of alien ships and the boss, fought in fixed 1/60 s steps,
// with the score, the lives, the HUD, the pause overlay, the bonus tally and the captions that
// introduce each wave. The level ends with `result` 3 (lost), 4 (won) or 5 (back to the menu).
//
// Its state is open so that tests can set a level up with start(), then drive handleEvent,
// step and render directly, and read what came of it.

#include "app/frameLoop.hpp"
#include "app/settings.hpp"
#include "effects/starfield.hpp"
#include "gui/button.hpp"
#include "level/particleOffsets.hpp"
#include "objects/enemyWave.hpp"
#include "objects/explosion.hpp"
#include "objects/killer.hpp"
#include "objects/player.hpp"
#include "thor/Animations/Animator.hpp"
#include "thor/Animations/FrameAnimation.hpp"
#include "thor/Shapes/ConcaveShape.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <optional>
#include <string>
#include <vector>

namespace korvane {

class levelScreen : public frameScreen {
public:
    // 0 after construction, 1 while playing, then 3 lost, 4 won, 5 back to the menu.
    static int result;

    // Loads the settings and the fonts and works out the spare lives. The fire clock (how long
    // since Space was last pressed) is a wall clock unless a test hands in its own.
    explicit levelScreen(sf::RenderWindow& window, stepClock* fireClock = nullptr);

    // Plays the level until it ends; returns at once when it has already been played.
    void run(sf::RenderWindow& window);
    // Everything run does before its frame loop; false (and nothing set up) when the level
    // has already been played.
    bool start(sf::RenderWindow& window);

    // The frame hooks; each returns false once the level has ended.
    bool handleEvent(sf::RenderWindow& window, const sf::Event& event) override;
    bool step(sf::RenderWindow& window, sf::Time dt) override;
    void render(sf::RenderWindow& window) override;

    // The caption of the current wave's introduction, or of the boss's, `elapsed` into it.
    void showTutorial(sf::RenderWindow& window, sf::Time elapsed);
    void showBossIntro(sf::RenderWindow& window, sf::Time elapsed);
    // Writes the last wave's bonuses into the three tally texts.
    void updateTally();
    // The tally texts drawn this frame: for three seconds after a wave end, the bonuses earned.
    std::vector<const sf::Text*> visibleTally() const;
    // Sets the score, the time and the bars from the current state, as every frame does.
    void refreshHud();

    // ---- geometry and settings ----
    sf::Vector2f m_screenSize;
    sf::Vector2f m_scale{1.f, 1.f};
    opstruct m_settings;
    sf::Font m_textFont;
    sf::Font m_hudFont;

    // ---- score and lives ----
    int m_lives = 0;
    int m_initialLives = 0;
    int m_maxHealth = 0;
    int m_score = 0;
    int m_timeMultiplier = 0;
    int m_survivalBonus = 0;
    int m_accuracyBonus = 0;
    int m_hitSteps = 0;
    int m_missSteps = 0;

    // ---- sounds (buffers before the sounds that play them) ----
    sf::SoundBuffer m_beepBuffer;
    sf::SoundBuffer m_shotBuffer;
    sf::SoundBuffer m_explosionBuffer;
    sf::SoundBuffer m_hitBuffer;
    sf::SoundBuffer m_pauseBuffer;
    sf::SoundBuffer m_bossDroneBuffer;
    sf::Sound m_beepSound;
    sf::Sound m_shotSound;
    sf::Sound m_hitSound;
    sf::Sound m_pauseSound;
    sf::Sound m_bossDroneSound;
    sf::Music m_music;

    // ---- game objects and phase ----
    player m_ship;
    int m_waveNumber = 1;  // 1..3 the waves, 4 the boss, 5 the boss beaten
    enemyWave m_wave;
    killer m_boss;
    particleOffsets m_bossRandom;
    std::optional<starfield> m_background;

    // ---- the explosion every hit test shows ----
    sf::Texture m_explosionTexture;
    sf::Sprite m_explosion;
    thor::FrameAnimation m_explosionFrames;
    thor::Animator<sf::Sprite, std::string> m_explosionAnimator;

    // ---- HUD ----
    sf::Text m_scoreLabel;
    sf::Text m_scoreText;
    sf::Text m_livesLabel;
    sf::Texture m_lifeIconTexture;
    sf::Sprite m_lifeIcon;
    std::vector<sf::Sprite> m_lifeIcons;
    sf::Text m_timeText;
    sf::Text m_lifeLabel;
    sf::RectangleShape m_lifeBar;
    sf::Text m_bossLabel;
    sf::RectangleShape m_bossBar;
    sf::RectangleShape m_groundLine;
    sf::RectangleShape m_hudPanel;

    // ---- pause overlay ----
    sf::RectangleShape m_pausePanel;
    thor::ConcaveShape m_pauseCornerA;
    thor::ConcaveShape m_pauseCornerB;
    sf::Text m_pausedText;

    // ---- end-of-wave tally ----
    sf::Text m_timeBonusText;
    sf::Text m_survivalBonusText;
    sf::Text m_accuracyBonusText;

    // ---- captions ----
    gui::button m_tutorialButton;
    gui::button m_bossButton;

    // ---- run state of the frame loop ----
    sf::Time m_timePerFrame = kTimePerFrame;
    sf::Time m_waveClock;   // T1: since the current wave began
    sf::Time m_bossClock;   // T2: since the boss phase began
    sf::Time m_tallyClock;  // T3: since the last wave ended
    sf::Time m_blinkClock;  // T4: the pause overlay's colour cycle
    sf::Time m_waveTime;    // T5: the fight time of the current wave, held while paused
    stepClock* m_fireClock = nullptr;
    bool m_moveLeft = false;
    bool m_moveRight = false;
    bool m_moveUp = false;
    bool m_moveDown = false;
    bool m_fireHeld = false;
    int m_pauseSign = -1;  // +1 while paused
    int m_blinkSign = 1;
    int m_renderCount = 0;
    int m_bossSteps = 0;
    bool m_bossActive = false;
    sf::Event m_lastEvent{};

private:
    // set-up
    void loadSounds();
    void setUpShip();
    void setUpBoss(sf::RenderWindow& window);
    void setUpExplosion();
    void buildHud();
    void buildLifeIcons();
    void buildPauseOverlay(sf::RenderWindow& window);
    void placeTally(sf::Vector2u windowSize);
    void prepareCaptions();

    // one step
    bool introsOver() const;
    bool paused() const { return m_pauseSign == 1; }
    void advanceTimers(sf::Time dt);
    void recolourPause();
    void growCaption(gui::button& box, sf::Time elapsed);
    void slideTally(sf::RenderWindow& window);
    void shipStep(sf::RenderWindow& window, sf::Time dt);
    bool waveBranch(sf::RenderWindow& window, sf::Time dt);
    bool waveFightStep(sf::RenderWindow& window, sf::Time dt);
    void waveEnd(sf::RenderWindow& window);
    bool bossBranch(sf::RenderWindow& window, sf::Time dt);
    bool bossFightStep(sf::RenderWindow& window, sf::Time dt);
    // Applies a hit of `damage` to the ship; false when it cost the level.
    bool hitShip(int damage);
    // Takes a spare life and its icon; false when there was none left.
    bool loseLife();
    void showCaption(gui::button& target, int row, sf::RenderWindow& window, sf::Time elapsed);

    // drawing
    void playMusicWhileRunning();
    void drawPauseOverlay(sf::RenderTarget& target) const;

    systemClock m_ownFireClock;
};

}  // namespace korvane
