#include "level/levelScreen.hpp"

#include "app/assetFiles.hpp"
#include "app/diagnostics.hpp"
#include "app/platform.hpp"
#include "app/volume.hpp"
#include "level/rules.hpp"
#include "objects/imageFiles.hpp"

namespace korvane {

int levelScreen::result = 0;

namespace {

// What the level plays with when the settings file cannot be read: quiet music and effects,
// and the "Easy as Pie" difficulty.
constexpr int kFallbackVolume = 15;
constexpr int kFallbackEffects = 15;
constexpr int kFallbackDifficulty = 1;

template <class Resource>
void loadOrReport(Resource& resource, const assets::assetFile& file) {
    if (!resource.loadFromFile(file.path)) reportError(std::string("Could not load ") + file.name);
}

}  // namespace

levelScreen::levelScreen(sf::RenderWindow& window, stepClock* fireClock)
    : m_fireClock(fireClock != nullptr ? fireClock : &m_ownFireClock) {
    result = 0;
    if (!opstruct::loadOptions(m_settings, kOptionsPath.c_str())) {
        reportError("Could not load options.xml");
        m_settings.m_volume = kFallbackVolume;
        m_settings.m_effects = kFallbackEffects;
        m_settings.m_difficulty = kFallbackDifficulty;
    }
    loadOrReport(m_textFont, assets::captionFont);
    loadOrReport(m_hudFont, assets::hudFont);
    m_lives = rules::livesForDifficulty(m_settings.m_difficulty);

    for (sf::Text* text : {&m_timeBonusText, &m_survivalBonusText, &m_accuracyBonusText}) {
        text->setFont(m_hudFont);
        text->setCharacterSize(18);
    }
    placeTally(window.getSize());
    m_wave.m_ready = false;
}

void levelScreen::run(sf::RenderWindow& window) {
    if (!start(window)) return;
    systemClock frameClock;
    runFrames(window, *this, frameClock);
}

bool levelScreen::start(sf::RenderWindow& window) {
    const sf::VideoMode desktop = desktopMode();
    m_screenSize = {static_cast<float>(desktop.width), static_cast<float>(desktop.height)};
    m_scale = {m_screenSize.x / 800.f, m_screenSize.y / 600.f};
    window.setKeyRepeatEnabled(false);
    window.setFramerateLimit(60);
    if (result != 0) return false;
    result = 1;

    loadSounds();
    setUpShip();
    m_wave.spawn(window, 4, 10, m_scale.x);
    m_waveNumber = 1;
    setUpBoss(window);
    buildHud();
    m_background.emplace(window, 2, m_scale.x);
    setUpExplosion();
    prepareCaptions();
    buildPauseOverlay(window);
    loadOrReport(m_pauseBuffer, assets::pauseSound);
    m_pauseSound.setBuffer(m_pauseBuffer);
    m_pauseSound.setVolume(audibleVolume(static_cast<float>(m_settings.m_effects)));
    m_pauseSound.setLoop(false);

    m_waveClock = m_bossClock = m_tallyClock = m_blinkClock = m_waveTime = sf::Time::Zero;
    m_moveLeft = m_moveRight = m_moveUp = m_moveDown = m_fireHeld = false;
    m_pauseSign = -1;
    m_blinkSign = 1;
    m_renderCount = 0;
    m_bossSteps = 0;
    m_bossActive = false;
    m_lastEvent = sf::Event{};
    return true;
}

void levelScreen::loadSounds() {
    const float effects = audibleVolume(static_cast<float>(m_settings.m_effects));
    loadOrReport(m_beepBuffer, assets::menuMusic);
    m_beepSound.setBuffer(m_beepBuffer);
    m_beepSound.setVolume(effects);
    m_beepSound.setLoop(true);
    m_beepSound.play();

    if (!m_music.openFromFile(assets::themeMusic.path)) reportError("Could not load theme.ogg");
    m_music.setVolume(audibleVolume(static_cast<float>(m_settings.m_volume)));
    m_music.setLoop(true);

    loadOrReport(m_shotBuffer, assets::shotSound);
    m_shotSound.setBuffer(m_shotBuffer);
    m_shotSound.setVolume(effects);
    loadOrReport(m_explosionBuffer, assets::explosionSound);
    loadOrReport(m_hitBuffer, assets::hitSound);
    m_hitSound.setVolume(effects);
}

void levelScreen::setUpShip() {
    m_ship = player(0, m_scale.x);
    m_ship.setPosition(0.5f * m_screenSize.x, m_screenSize.y / 1.25f);
    m_initialLives = m_lives;
    m_maxHealth = m_ship.m_health;
    m_fireClock->restart();

    // The spare-life icons show the ship's own picture.
    if (const assets::assetFile* picture = shipPicture(m_ship.m_type)) loadOrReport(m_lifeIconTexture, *picture);
}

void levelScreen::setUpExplosion() {
    loadOrReport(m_explosionTexture, assets::explosionPicture);
    showTexture(m_explosion, m_explosionTexture);
    m_explosion.setScale(m_scale.x, m_scale.x);
    for (int frame = 0; frame < 9; ++frame) m_explosionFrames.addFrame(1.f, sf::IntRect(24 * frame, 0, 24, 25));
    m_explosionAnimator.addAnimation(kExplosionAnimation, m_explosionFrames, sf::seconds(1.f));
}

}  // namespace korvane
