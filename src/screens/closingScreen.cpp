#include "screens/closingScreen.hpp"
#include "language/translation.hpp"

#include "app/workingSettings.hpp"
#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "base/screenFit.hpp"
#include "base/screenResults.hpp"
#include "base/screenScale.hpp"
#include "effects/easing.hpp"

#include <algorithm>
#include <utility>

namespace korvane {

namespace {

struct closingSound {
    const char* path;
    const char* failure;  // the line written when the file cannot be loaded
    float volumeShare;    // of the effects volume
};

struct closingStyle {
    const char* caption;
    unsigned characterSize;
    std::size_t soundCount;
    std::array<closingSound, 2> sounds;  // played together when the screen starts
};

// What tells victory from defeat, by closingKind.
constexpr std::array<closingStyle, 2> kStyles{{
    {N_("A Winner is You!!!"),
     96,
     2,
     {{{assets::winnerSound.path, "Could not load winner.wav.", 1.f},
       {assets::nooooSound.path, "Could not load noooo.wav.", 1.5f}}}},
    {N_("Game Over"), 128, 1, {{{assets::loserSound.path, "Could not load lost.wav.", 1.f}, {}}}},
}};

const closingStyle& styleOf(closingKind kind) { return kStyles[static_cast<std::size_t>(kind)]; }

// The score line: its size, and how far below the window's centre it stands, at 800 x 600.
constexpr unsigned kScoreLineSize = 28;
constexpr float kScoreLineDrop = 110.f;

// The caption of a run won after the first loop.
constexpr unsigned kLoopsCaptionSize = 80;
// The widest a caption stands at 800 x 600: a longer language's is written smaller to keep clear
// of the window's sides. The caption grows by the stretch, never more than the width's scale, so
// it fits every screen when it fits this.
constexpr float kCaptionMostWidth = 760.f;

const sf::Time kColourHalfCycle = sf::seconds(2.f);
const sf::Time kShowTime = sf::seconds(10.f);

}  // namespace

closingScreen::closingScreen(closingKind kind, std::optional<runEnding> ending)
    : settingsCopy(kind == closingKind::victory ? settingsReader::victory : settingsReader::defeat),
      m_kind(kind),
      m_ending(std::move(ending)) {
    result = kResultNotRun;
    const closingStyle& style = styleOf(m_kind);
    for (std::size_t i = 0; i < style.soundCount; ++i) {
        const closingSound& sound = style.sounds[i];
        m_sounds[i].load(sound.path, sound.failure, workingVolume(m_effectsVolume, sound.volumeShare));
    }
}

void closingScreen::setUp(sf::RenderWindow& window) {
    const screenScale screen = screenScale::ofDesktop();
    const float scale = screen.stretch();
    const closingStyle& style = styleOf(m_kind);
    for (std::size_t i = 0; i < style.soundCount; ++i) m_sounds[i].play();

    const sf::Vector2f centre = 0.5f * sf::Vector2f(drawnSize(window));
    if (!m_font.loadFromFile(fontPath(assets::captionFont))) reportError("Could not load contb.ttf");
    // A run won after the first loop names the loops it beat, a little smaller to fit.
    const std::string loopsBeaten =
        m_kind == closingKind::victory && m_ending ? loopsBeatenCaption(m_ending->run) : std::string();
    m_caption = loopsBeaten.empty() ? sf::Text(tr(style.caption), m_font, style.characterSize)
                                    : sf::Text(screenText(loopsBeaten), m_font, kLoopsCaptionSize);
    const sf::FloatRect captionBounds = m_caption.getGlobalBounds();
    m_caption.setOrigin(0.5f * captionBounds.width, 0.5f * captionBounds.height);
    const float fit = std::min(1.f, kCaptionMostWidth / captionBounds.width);
    m_caption.setScale(fit * scale, fit * scale);
    m_caption.setPosition(centre);
    m_caption.setFillColor(sf::Color(255, 0, 0, 255));

    if (m_ending) {
        m_scoreLine.emplace(scoreLine(*m_ending), m_font, kScoreLineSize);
        // A dark rim keeps the line readable where it crosses the boss's jaw.
        m_scoreLine->setOutlineColor(sf::Color(16, 8, 24));
        m_scoreLine->setOutlineThickness(2.f);
        const sf::FloatRect lineBounds = m_scoreLine->getLocalBounds();
        m_scoreLine->setOrigin(lineBounds.left + 0.5f * lineBounds.width, lineBounds.top + 0.5f * lineBounds.height);
        m_scoreLine->setScale(scale, scale);
        m_scoreLine->setPosition(centre.x, centre.y + kScoreLineDrop * scale);
        m_scoreLine->setFillColor(sf::Color::White);
    }

    if (!m_bossTexture.loadFromFile(assets::killerPortraitPicture.path)) reportError("Could not load .png.");
    m_boss.setTexture(m_bossTexture, true);
    const sf::FloatRect bossBounds = m_boss.getGlobalBounds();
    m_boss.setOrigin(0.5f * bossBounds.width, 0.5f * bossBounds.height);
    m_boss.setPosition(centre);
    // Up to 16:9 the picture grows with the texts. A wider screen has the texts' 16:9 sizes but
    // no more height for the picture: it keeps its 800 x 600 share of the height, and the score
    // line falls on clear ground below it instead of over its fangs.
    // (By more than a pixel: 1366 x 768 is a hair wider than 16:9.)
    const bool widerThan16x9 = screen.size().x > screen.stretch() * screenScale::kDesignWidth + 1.f;
    const float pictureScale = widerThan16x9 ? screen.bound() : scale;
    m_boss.setScale(pictureScale, pictureScale);
    if (m_scoreLine && widerThan16x9) {
        const sf::FloatRect picture = m_boss.getGlobalBounds();
        m_scoreLine->setPosition(centre.x, picture.top + picture.height + 0.5f * m_scoreLine->getGlobalBounds().height);
    }

    m_glowBar.setSize({100.f * scale, 25.f * scale});
    const sf::FloatRect barBounds = m_glowBar.getGlobalBounds();
    m_glowBar.setOrigin(0.5f * barBounds.width, 0.5f * barBounds.height);
    m_glowBar.setFillColor(sf::Color(255, 255, 0, 255));
    m_glowBar.setPosition(m_boss.getPosition().x, 0.95f * m_boss.getPosition().y);

    m_starfield.emplace(window, 0, screen.width());
    m_colour.set();
    m_totalTimer = sf::Time::Zero;
}

void closingScreen::afterFrames() {
    // Everything run built goes with it; the sounds belong to the object and play on.
    m_starfield.reset();
}

bool closingScreen::handleEvent(sf::RenderWindow&, const sf::Event& event) {
    if (event.type == sf::Event::Closed || m_actions.read(event).pressed(action::dismiss)) {
        result = kBackToMenu;
        return false;
    }
    return true;
}

bool closingScreen::step(sf::RenderWindow& window, sf::Time dt) {
    m_totalTimer += dt;
    m_starfield->update(window, dt);
    m_colour.advance(dt, kColourHalfCycle);

    // On the one step just past the half cycle the curve overshoots 255; the colours hold.
    const float v = easeSineIn(m_colour.time().asSeconds(), 0.f, 255.f, kColourHalfCycle.asSeconds());
    if (v < 255.f) {
        const auto t = static_cast<sf::Uint8>(static_cast<int>(v) & 0xFF);
        const auto rest = static_cast<sf::Uint8>(255 - t);
        if (m_colour.sign() > 0) {
            m_caption.setFillColor(sf::Color(255, rest, rest, 255));
            m_glowBar.setFillColor(sf::Color(255, t, 0, rest));
        } else {
            m_caption.setFillColor(sf::Color(255, t, t, 255));
            m_glowBar.setFillColor(sf::Color(255, rest, 0, t));
        }
    }
    return true;
}

std::string closingScreen::reportedState() const {
    std::string state = m_kind == closingKind::victory ? "victory" : "defeat";
    if (m_totalTimer > kShowTime) return state + " timed out";
    if (result == kBackToMenu) return state + " dismissed";
    return state;
}

bool closingScreen::endSteps(sf::RenderWindow&) {
    if (m_totalTimer > kShowTime) {
        result = kBackToMenu;
        return false;
    }
    return true;
}

void closingScreen::render(sf::RenderWindow& window) {
    result = kResultRunning;
    window.clear(sf::Color::Black);
    window.draw(*m_starfield);
    window.draw(m_glowBar);
    window.draw(m_boss);
    window.draw(m_caption);
    if (m_scoreLine) window.draw(*m_scoreLine);
}

}  // namespace korvane
