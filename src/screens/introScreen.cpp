/*
 * Plays a seven-second sequence that ignores input: a logo drops in and fades out, a second
 * picture fades in, then black covers it. Both pictures are halves of one texture on one sprite,
 * so changing the texture rectangle swaps them. setUp needs the sequence clock that run or start
 * stores first. After it, step picks the phase from elapsed() and feeds the easing functions from
 * timers that add up dt.
 */
#include "screens/introScreen.hpp"

#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "base/screenFit.hpp"
#include "base/screenResults.hpp"
#include "base/screenScale.hpp"
#include "effects/easing.hpp"

#include <cstdint>

namespace korvane {

namespace {

// The picture's two halves: the logo above, the second picture below.
const sf::IntRect kLogoRect(0, 0, 800, 230);
const sf::IntRect kSecondPictureRect(0, 230, 800, 230);

// The alpha byte keeps only the low eight bits, so values past 255 wrap round.
sf::Uint8 wrappedAlpha(std::int64_t value) { return static_cast<sf::Uint8>(value & 0xFF); }

}  // namespace

int introScreen::result = kResultNotRun;

introScreen::introScreen() = default;

// The clock is local to this call, so m_sequenceClock is valid only until it returns.
void introScreen::run(sf::RenderWindow& window) {
    systemClock sequenceClock;
    run(window, sequenceClock);
}

void introScreen::run(sf::RenderWindow& window, stepClock& sequenceClock) {
    m_sequenceClock = &sequenceClock;
    frameScreen::run(window);
}

// The clock is kept by address and has to outlive the frames that follow.
bool introScreen::start(sf::RenderWindow& window, stepClock& sequenceClock) {
    m_sequenceClock = &sequenceClock;
    return frameScreen::start(window);
}

void introScreen::setUp(sf::RenderWindow& window) {
    const screenScale screen = screenScale::ofDesktop();
    const float scale = screen.stretch();
    m_logoDrop = screen.height();
    m_sequenceClock->restart();

    m_hasPicture = m_texture.loadFromFile(assets::introPicture.path);
    if (!m_hasPicture) reportError("Could not load image.");
    m_logo.setTexture(m_texture, true);
    const sf::FloatRect whole = m_logo.getGlobalBounds();
    // The bounds were taken before the rectangle and scale were set, so they cover both halves: at
    // 800 by 460 the origin is (400, 115), the middle of one half.
    m_logo.setOrigin(0.5f * whole.width, 0.25f * whole.height);  // the logo's centre
    m_logo.setTextureRect(kLogoRect);
    m_logo.setScale(0.5f * scale, 0.5f * scale);
    m_logo.setPosition(0.5f * drawnSize(window).x, -100.f * scale);

    m_overlay.setSize(sf::Vector2f(drawnSize(window)));
    m_overlay.setPosition(0.f, 0.f);
    m_overlay.setFillColor(sf::Color(0, 0, 0, 0));

    m_logoTimer = m_pictureTimer = m_fadeTimer = sf::Time::Zero;
}

bool introScreen::handleEvent(sf::RenderWindow& /*window*/, const sf::Event& /*event*/) { return true; }

bool introScreen::beginFrame(sf::RenderWindow& /*window*/) { return result == kResultRunning && elapsed() < 7.f; }

bool introScreen::step(sf::RenderWindow& /*window*/, sf::Time dt) {
    const sf::Time oneSecond = sf::seconds(1.f);
    const sf::Time twoSeconds = sf::seconds(2.f);

    if (elapsed() < 3.f) {
        // Held at zero for three seconds, so it reads about 1 s when the fade-in starts at 4 s.
        m_pictureTimer = sf::Time::Zero;
    } else {
        m_pictureTimer += dt;
    }
    m_logoTimer += dt;
    m_fadeTimer += dt;

    if (elapsed() < 4.f) {
        if (m_logoTimer < oneSecond) {
            const float travel = m_logoDrop * 65.f;
            m_logo.move(0.f, easeBackOut(m_logoTimer.asSeconds(), 0.f, 1.f, 1.f) * travel);
        } else if (m_logoTimer > oneSecond && m_logoTimer < twoSeconds) {
            const float v = easeSineIn(m_logoTimer.asSeconds(), 0.f, 255.f, 1.f);
            // Once v passes 255 the difference turns negative and wraps: 256 gives -1, stored as
            // 255, and 510 gives -255, stored as 1.
            m_logo.setColor(sf::Color(255, 255, 255, wrappedAlpha(255 - static_cast<std::int64_t>(v))));
        } else if (elapsed() > 3.f) {
            // The halves are swapped while the sprite is fully transparent, so the change is not
            // seen.
            m_logo.setColor(sf::Color(255, 255, 255, 0));
            m_logo.setTextureRect(kSecondPictureRect);
        }
        return true;
    }

    if (elapsed() > 4.f && elapsed() < 5.f) {
        const float v = easeSineIn(m_pictureTimer.asSeconds(), 0.f, 255.f, 1.f);
        m_logo.setColor(sf::Color(255, 255, 255, wrappedAlpha(static_cast<std::int64_t>(v))));
    } else if (elapsed() > 5.f && elapsed() < 6.f) {
        m_logo.setColor(sf::Color(255, 255, 255, 255));
        // Kept at zero until 6 s, so the overlay starts from clear.
        m_fadeTimer = sf::Time::Zero;
    } else if (elapsed() > 6.f) {
        const float v = easeSineIn(m_fadeTimer.asSeconds(), 0.f, 255.f, 1.f);
        m_overlay.setFillColor(sf::Color(0, 0, 0, wrappedAlpha(static_cast<std::int64_t>(v))));
    }
    return true;
}

std::string introScreen::reportedState() const {
    if (!m_hasPicture || m_logo.getColor().a == 0) return "intro dark";
    if (m_logo.getTextureRect() == kLogoRect) return "intro logo";
    // A picture still fading in, or one at least half covered by the overlay, counts as dark.
    return m_logo.getColor().a == 255 && m_overlay.getFillColor().a < 128 ? "intro picture" : "intro dark";
}

void introScreen::render(sf::RenderWindow& window) {
    window.clear(sf::Color(0, 0, 0, 255));
    // Without its picture the sprite would show as a plain white block.
    if (m_hasPicture) window.draw(m_logo);
    window.draw(m_overlay);
}

}  // namespace korvane
