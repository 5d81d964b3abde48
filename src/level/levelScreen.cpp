#include "level/levelScreen.hpp"
#include "language/translation.hpp"

#include "app/workingSettings.hpp"
#include "base/platform.hpp"
#include "base/screenFit.hpp"
#include "input/keyWords.hpp"
#include "level/loadOrReport.hpp"
#include "level/playField.hpp"
#include "level/rules.hpp"
#include "objects/imageFiles.hpp"
#include "records/scoreTable.hpp"

#include <algorithm>

namespace korvane {

int levelScreen::result = kResultNotRun;

// What the records keep of a run's loop is what the rules let it reach.
static_assert(rules::kLastLoop == kLastRunLoop);

namespace {

// The keys a recording of format 1 was played with: the defaults, whatever the player has bound.
const controlBindings& recordedKeys() {
    static const controlBindings kDefaults;
    return kDefaults;
}

}  // namespace

levelScreen::levelScreen(sf::RenderWindow& /*window*/, stepClock* fireClock, levelTape* tape,
                         const controlSettings& controls)
    : m_controls(controls),
      m_input(tape != nullptr ? tape : fireClock),
      m_actions(tape != nullptr && tape->playing() ? actionReader(recordedKeys()) : actionReader()),
      m_tape(tape) {
    result = kResultNotRun;
    // The level plays with the record itself, so a failed load leaves the fallback in it.
    const workingSettings working = loadWorkingSettings(settingsReader::level, m_settings, kOptionsPath);
    m_settings = opstruct{working.musicVolume, working.effectsVolume, working.difficulty};
    if (m_tape && m_tape->playing()) {
        m_settings.m_difficulty = m_tape->difficulty();
        m_controls = m_tape->controls();
        if (const std::optional<recordedStart>& start = m_tape->start()) {
            m_startWave = start->wave;
            m_startLoop = start->loop;
            m_practiceRun = true;
        }
    }
    m_input.setFireMode(m_controls.fire);
    loadOrReport(m_textFont, assets::captionFont);
    loadOrReport(m_hudFont, assets::hudFont);
    m_score.setLives(rules::livesForDifficulty(m_settings.m_difficulty));
    m_wave.m_ready = false;
}

sf::View levelScreen::fieldView(const sf::RenderTarget& window) const {
    return playFieldView(window.getView(), window.getSize(), m_field, sf::Vector2f(m_desktop));
}

void levelScreen::setUp(sf::RenderWindow& window) {
    const sf::VideoMode desktop = desktopMode();
    m_desktop = {desktop.width, desktop.height};
    m_field = playField(m_desktop);
    m_edges = fieldEdges(m_field, sf::Vector2f(m_desktop));
    const sf::View screenView = window.getView();
    const sf::Vector2u drawn = drawnSize(window);
    const viewScope inField(window, fieldView(window));

    m_screen = screenScale({m_field.width, m_field.height});
    m_screenSize = m_screen.size();
    // Play (speeds, distances, the formation and the boss) follows the width and the height.
    m_scale = {m_screen.width(), m_screen.height()};

    m_sounds.load(m_settings.m_volume, m_settings.m_effects);
    setUpShip();
    m_wave.spawn(window, 4, 10, m_scale.x);
    // The boss's first step clears the formation, as after the third wave.
    m_waveNumber = m_startWave;
    // A run started in a later loop goes on to the loops after it, whatever the setting.
    m_loop.start(m_startLoop, m_controls.loops == loopMode::on || m_startLoop > rules::kFirstLoop);
    armLoop(window);
    m_sounds.loadBossDrone(m_settings.m_effects);
    m_hud.build(m_hudFont, m_screen, m_ship.m_health, rules::kLoops[0].bossHealth, m_score.lives());
    m_loop.setUp(m_hudFont, m_screen, drawnSize(window));
    {
        // The background fills the whole screen, the play only its field.
        const viewScope onScreen(window, screenView);
        m_background.emplace(window, 2, screenScale(sf::Vector2f(m_desktop)).width());
    }
    m_explosion.setUp(m_scale.x);
    // The captions keep the design's size against the field's height and its place against the
    // play, so at 16:9 they stay clear of the formation's lowest row, of the boss and of the
    // ship as at 800 x 600. Their advice names the player's keys, which a run taken over plays with.
    m_captions.setUp(m_textFont, m_screen.bound(), m_scale.x / m_scale.y, controlsInForce().bindings);
    m_hud.buildPauseOverlay(m_textFont, drawnSize(window), m_screen);
    // Fire or Return cuts an introduction seen before short; the hint names the keys in force.
    m_hud.buildSkipHint(
        m_hudFont, fillUtf8(trUtf8("{1}: skip"),
                            {keysAndButtonsOf(controlsInForce().bindings, {boundAction::fire, boundAction::take})}));
    m_tally.setUp(m_hudFont, drawnSize(window), m_screen.stretch());
    m_sounds.loadPause(m_settings.m_effects);

    m_clocks = levelClocks{};
    // A later loop opens on its own caption.
    if (m_startLoop > rules::kFirstLoop) m_clocks.setIntros(kLoopCaptionAt, kLoopCaptionAt);
    m_input.reset();
    m_introductionsCut.clear();
    m_random.seed(m_tape ? m_tape->seed() : std::random_device{}());
    if (m_tape) {
        m_boss.boss().m_voiceCheck = m_tape;
        // The recording keeps the whole screen: a replay works the same field out of it.
        m_tape->begin(tableDifficulty(m_settings.m_difficulty), m_controls, m_desktop.x, m_desktop.y, drawn.x, drawn.y);
        if (m_practiceRun) m_tape->startsAt({m_startWave, 0, m_startLoop});
    }
    m_shotsFired = 0;
    m_practiceUsed = false;
}

void levelScreen::setUpShip() {
    m_ship = player(0, m_screen.stretch());
    m_ship.setPosition(0.5f * m_screenSize.x, m_screenSize.y / 1.25f);
    m_score.start(m_score.lives(), m_ship.m_health);
    m_input.fireClock().restart();

    // The spare-life icons show the ship's own picture.
    if (const assets::assetFile* picture = shipPicture(m_ship.m_type)) m_hud.loadLifeIcon(*picture);
}

void levelScreen::startAt(int wave, int difficulty, int loop) {
    m_startWave = std::clamp(wave, 1, kBossWave);
    m_startLoop = std::clamp(loop, rules::kFirstLoop, rules::kLastLoop);
    m_settings.m_difficulty = difficulty;
    m_score.setLives(rules::livesForDifficulty(difficulty));
    m_practiceRun = true;
}

void levelScreen::takeOver() {
    m_practiceRun = true;
    if (m_tape) m_tape->takeOver();
    // From here on the player's own keys are read, as they are bound.
    m_actions = actionReader();
}

void levelScreen::setLives(int lives) {
    m_score.setLives(lives);
    m_hud.showLives(lives);
}

void levelScreen::armLoop(sf::RenderWindow& window) {
    const rules::loopRules& loop = m_loop.rules();
    m_wave.setPace(sf::milliseconds(loop.enemyFirePauseMs), static_cast<float>(loop.enemyShotSpeedPercent) / 100.f);
    m_boss.boss().rearm(loop.bossHealth, loop.bossVolleyPercent);
    m_boss.setUp(window, m_scale.x);
}

runResult levelScreen::outcome() const {
    runResult run;
    run.score = m_score.score();
    run.wave = std::min(m_waveNumber, kBossWave);
    run.lives = m_score.lives();
    run.shots = m_shotsFired;
    run.hits = m_score.hitSteps();
    run.difficulty = m_settings.m_difficulty;
    run.practice = m_practiceUsed || m_practiceRun;
    run.heldFire = m_controls.fire == fireMode::hold;
    run.loop = m_loop.number();
    run.firstLoop = m_loop.first();
    return run;
}

void levelScreen::explodeAt(sf::Vector2f at) {
    startExplosion(m_explosion.sprite(), at, m_sounds.hit(), m_sounds.explosionBuffer(), m_explosion.animator(),
                   kExplosionAnimation);
}

}  // namespace korvane
