/*
 * Assembles the boss from his pictures, then moves and colours him, launches his projectiles and
 * tests them against the ship. setup comes first, since it gives the sprites their textures and
 * places and resets the clocks. Health decides the state in refreshState, and the state picks the
 * row of kMoods from which pulseEyes, animateMandibles and move take their timing and strength.
 * attack starts projectiles where the earrings, cannons and eyes are at that moment and moves
 * them; hitPlayer then removes one that hits and those that have left through the bottom of the
 * window.
 */
#include "objects/killer.hpp"

#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "base/screenFit.hpp"
#include "base/volume.hpp"
#include "effects/easing.hpp"
#include "objects/explosion.hpp"
#include "objects/hitBox.hpp"
#include "objects/imageFiles.hpp"
#include "objects/player.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <array>
#include <cstddef>

namespace korvane {

namespace {

// Ties a picture to its error message and to the sprite that shows it. Load order and drawing
// order differ, so the sprite must be named: the left earring is texture slot 4 but entry 10 of
// m_parts.
struct partImage {
    const char* path;
    const char* failure;
    killer::partId sprite;
};

// In load order; the index is the texture's slot in m_partTextures. The cannons have no image
// of their own: they are copies of the ear sprites.
constexpr std::array<partImage, 10> kPartImages{{
    {assets::killerFacePicture.path, "Could not load killerFace.png", killer::face},
    {assets::killerHelmetPicture.path, "Could not load killerHelmet.png", killer::helmet},
    {assets::killerLeftEarPicture.path, "Could not load killerLeftEar.png", killer::leftEar},
    {assets::killerRightEarPicture.path, "Could not load killerRightEar.png", killer::rightEar},
    {assets::killerLeftEarringPicture.path, "Could not load killerLeftEarring.png", killer::leftEarring},
    {assets::killerRightEarringPicture.path, "Could not load killerRightEarring.png", killer::rightEarring},
    {assets::killerLeftMandiblePicture.path, "Could not load killerLeftMandible.png", killer::leftMandible},
    {assets::killerRightMandiblePicture.path, "Could not load killerRightMandible.png", killer::rightMandible},
    {assets::killerLeftToothPicture.path, "Could not load killerLeftTooth.png", killer::leftTooth},
    {assets::killerRightToothPicture.path, "Could not load killerRightTooth.png", killer::rightTooth},
}};

// Sway, mandibles and eye colours by state: 0 calm, 1 enraged.
struct mood {
    float swayHalfCycle;  // seconds
    float swayWidth;      // sideways factor, times sx
    float swayDivisor;    // vertical drift is sy × t / divisor
    float jawHalfCycle;   // seconds
    float jawSwing;       // degrees factor, times scale
    bool warmEyes;        // red and yellow instead of blue and green
};

constexpr std::array<mood, 2> kMoods{{
    {5.f, 10.f, 12.f, 1.f, 1.f, false},
    {3.f, 20.f, 8.f, 0.25f, 5.f, true},
}};

// Every state but 1 reads as calm, so the index stays inside the table whatever m_state holds.
const mood& moodOf(int state) { return kMoods[state == 1 ? 1 : 0]; }

constexpr int kStartHealth = 100;
const sf::Time kEyePulse = sf::seconds(2.f);
const sf::Time kVoicePause = sf::seconds(10.f);

// Volley rhythm.
const sf::Time kGatePause = sf::seconds(0.1f);
const sf::Time kHalfCycle = sf::seconds(0.5f);
// The earrings fire in the part of the half-second cycle that lies beyond this point.
const sf::Time kEarringWindow = sf::seconds(0.25f);
const sf::Time kThreeCycle = sf::seconds(3.f);
const sf::Time kMissileFlight = sf::seconds(2.f);

constexpr int kEarringShot = 8;
constexpr int kCannonShot = 6;
constexpr int kMissile = 10;
constexpr int kShotHit = 1;
constexpr int kMissileHit = 3;

// Adds dt, or starts over once the cycle has passed its period.
void advanceCycle(sf::Time& cycle, sf::Time period, sf::Time dt) {
    // The cycle stays above its period for a single call and is then zeroed, with that call's dt
    // dropped. attack relies on this to launch once per cycle: with a period of 0.5 s and steps of
    // 0.2 s the values run 0.2, 0.4, 0.6, 0, and just the 0.6 counts as due.
    if (cycle > period) {
        cycle = sf::Time::Zero;
    } else {
        cycle += dt;
    }
}

// The ship reports its size unscaled, so the box has to be scaled here: a ship of 46 by 46 at
// scale 2 is hit within 92 by 92 pixels of its position.
bool insideShip(sf::Vector2f at, const player& ship, float scale) {
    return insideBox(at, ship.getPosition(), ship.getSize() * scale);
}

}  // namespace

killer::killer() : m_health(kStartHealth), m_fullHealth(kStartHealth) {}

// Current and full health are set together because refreshState judges one against the other. The
// gates and cycles are left alone here; setup zeroes them.
void killer::rearm(int health, int volleyPercent) {
    m_health = m_fullHealth = health;
    m_volleyPercent = volleyPercent;
    m_state = 0;
    m_shots.clear();
    m_missiles.clear();
    m_particles.clear();
    // setup places the mandibles by the width of their bounds, and a rotated sprite has different
    // bounds, so a jaw left open would be assembled in the wrong place.
    m_parts[leftMandible].setRotation(0.f);
    m_parts[rightMandible].setRotation(0.f);
}

// The order matters throughout: textures give the sprites their size, scaling changes it, and the
// placing reads the scaled bounds. A picture that fails to load is reported and the assembly goes
// on.
void killer::setup(sf::RenderWindow& window, float scale) {
    for (std::size_t i = 0; i < kPartImages.size(); ++i) {
        if (!loadTexture(m_partTextures[i], kPartImages[i].path)) reportError(kPartImages[i].failure);
        showTexture(m_parts[kPartImages[i].sprite], m_partTextures[i], true);
    }
    // Mandibles swing about their top centre.
    for (partId mandible : {leftMandible, rightMandible}) {
        // With the origin at the top centre, a position means the middle of the mandible's upper
        // edge, which is why the placing below adds or subtracts half a width.
        m_parts[mandible].setOrigin(0.5f * m_parts[mandible].getLocalBounds().width, 0.f);
    }
    for (partId scaled : {face, helmet, leftEar, rightEar}) m_parts[scaled].setScale(scale, scale);
    // Copied after the ears have their texture and scale, so that the cannons take over both. The
    // copied position is replaced further down.
    m_parts[leftCannon] = m_parts[leftEar];
    m_parts[rightCannon] = m_parts[rightEar];
    for (partId scaled : {leftTooth, rightTooth, leftMandible, rightMandible, leftEarring, rightEarring}) {
        m_parts[scaled].setScale(scale, scale);
    }

    // Assembled from the helmet down; each part is placed from the bounds of parts already placed.
    auto bounds = [this](partId id) { return m_parts[id].getGlobalBounds(); };
    const float width = static_cast<float>(drawnSize(window).x);
    m_parts[helmet].setPosition(width / 5.f, -100.f * scale);
    const sf::FloatRect hb = bounds(helmet);
    // The face starts at 85 % of the helmet's height and so overlaps its lower edge; the helmet is
    // drawn later and covers the overlap.
    m_parts[face].setPosition(hb.left + hb.width / 9.f, hb.top + 0.85f * hb.height);
    const sf::FloatRect fb = bounds(face);
    m_parts[leftEar].setPosition(fb.left - bounds(leftEar).width, fb.top);
    m_parts[rightEar].setPosition(fb.left + fb.width, fb.top);
    const sf::FloatRect leb = bounds(leftEar);
    const sf::FloatRect reb = bounds(rightEar);
    m_parts[leftCannon].setPosition(leb.left - 0.5f * leb.width, leb.top - 0.5f * leb.height);
    m_parts[rightCannon].setPosition(reb.left + 0.5f * reb.width, reb.top - 0.5f * reb.height);
    m_parts[leftEarring].setPosition(leb.left, leb.top + leb.height);
    m_parts[rightEarring].setPosition(reb.left + reb.width - bounds(rightEarring).width, reb.top + reb.height);
    // The teeth meet at the middle of the face: the left one ends where the right one begins.
    m_parts[leftTooth].setPosition(fb.left + 0.5f * fb.width - bounds(leftTooth).width, fb.top + fb.height);
    m_parts[rightTooth].setPosition(fb.left + 0.5f * fb.width, fb.top + fb.height);
    // Half a width inwards puts the mandible's outer edge in line with the face: for a face
    // starting at 300 and a mandible 40 wide, the position is 320 and the sprite spans 300 to 340.
    m_parts[leftMandible].setPosition(fb.left + 0.5f * bounds(leftMandible).width, fb.top + fb.height);
    m_parts[rightMandible].setPosition(fb.left + fb.width - 0.5f * bounds(rightMandible).width, fb.top + fb.height);
    // The scale goes into the size itself, not into the shape's scale, because player::hitBoss
    // takes getSize() as the box to hit.
    m_eyes.setSize(sf::Vector2f(70.f * scale, 20.f * scale));
    m_eyes.setFillColor(sf::Color(255, 255, 0, 255));
    m_eyes.setPosition(fb.left + 0.1f * fb.width, fb.top + 0.2f * fb.height);

    if (!loadTexture(m_particleTexture, assets::particlePicture.path)) reportError("Could not load particle.png");
    showTexture(m_particlePrototype, m_particleTexture, true);
    m_particlePrototype.setColor(sf::Color::White);

    m_eyePulse.set();
    m_sway.set();
    m_jaw.set();
    m_fireGate = m_spiralGate = m_missileGate = sf::Time::Zero;
    // m_threeCycle and m_missileClock start together and get the same steps and period in attack,
    // so they stay equal. Zeroing just one of them would separate the launch of the missiles from
    // their flight.
    m_halfCycle = m_threeCycle = m_missileClock = sf::Time::Zero;

    if (!m_laughBuffer.loadFromFile(assets::laughSound.path)) reportError("Could not load evil laugh.wav.");
    if (!m_humanoidsBuffer.loadFromFile(assets::humanoidsSound.path)) {
        reportError("Could not load destroy all humanoids.wav.");
    }
    m_voice.setVolume(audibleVolume(100.f));
    m_voice.setBuffer(m_laughBuffer);
    // With no flip pending and the count at zero, the next updateVoice plays nothing; a taunt has
    // to wait for the timer to flip.
    m_voiceFlipped = false;
    m_taunt.set();
    m_voiceCount = 0;
}

// The eyes are not among m_parts and must be moved by the same amount, since they are both the
// target of the player's shots and the place where missiles start.
void killer::moveParts(float dx, float dy) {
    for (sf::Sprite& sprite : m_parts) sprite.move(dx, dy);
    m_eyes.move(dx, dy);
}

void killer::pulseEyes(sf::Time dt) {
    m_eyePulse.advance(dt, kEyePulse);
    const int c = static_cast<int>(easeSineIn(m_eyePulse.time().asSeconds(), 0.f, 255.f, kEyePulse.asSeconds()));
    // From 255 on the last colour is kept. This also guards the conversion below, where 256 would
    // wrap to 0 in a Uint8.
    if (c >= 255) return;
    const auto rising = static_cast<sf::Uint8>(c);
    const auto falling = static_cast<sf::Uint8>(255 - c);
    const bool brightening = m_eyePulse.sign() == 1;
    const sf::Uint8 green = brightening ? rising : falling;
    if (moodOf(m_state).warmEyes) {
        m_eyes.setFillColor(sf::Color(255, green, 0, 255));
    } else {
        // Green and blue always add up to 255 and swap roles when the sign turns, so the colour
        // passes over without a jump. With c at 74, green is 74 and blue 181 while brightening,
        // and the reverse while dimming.
        m_eyes.setFillColor(sf::Color(0, green, brightening ? falling : rising, 255));
    }
}

// The eased value is a turn added at each call, not the angle itself. The degrees added while
// opening need not equal those taken back while closing, so the snap to zero keeps an error from
// building up over many swings.
void killer::animateMandibles(sf::Time dt, float scale) {
    const mood& now = moodOf(m_state);
    // A closing half cycle ends with the jaw snapped shut (the next one opens).
    if (m_jaw.advance(dt, sf::seconds(now.jawHalfCycle)) && m_jaw.sign() == 1) {
        m_parts[leftMandible].setRotation(0.f);
        m_parts[rightMandible].setRotation(0.f);
    }
    const float angle = easeExpoIn(m_jaw.time().asSeconds(), 0.f, 1.f, now.jawHalfCycle) * now.jawSwing * scale *
                        static_cast<float>(m_jaw.sign());
    // Opposite turns keep the jaw symmetrical. Enraged, at scale 1 and an eased value of 0.5, this
    // call turns the left mandible by 2.5 degrees and the right by -2.5.
    m_parts[leftMandible].rotate(angle);
    m_parts[rightMandible].rotate(-angle);
}

// Both amounts are steps for this one call and are not multiplied by dt, so the distance covered
// depends on how often it is called. The vertical step grows through the half cycle: calm, three
// seconds in, with sy 1 and a positive sign, it is 3 / 12 = 0.25 pixels down.
void killer::move(sf::Time dt, float sx, float sy) {
    const mood& now = moodOf(m_state);
    m_sway.advance(dt, sf::seconds(now.swayHalfCycle));
    const float t = m_sway.time().asSeconds();
    const float d = static_cast<float>(m_sway.sign());
    moveParts(easeBackOut(t, 0.f, 1.f, now.swayHalfCycle) * now.swayWidth * sx * d, sy * t * d / now.swayDivisor);
}

// With a full health of 75, 38 left gives 76 and calm, 37 gives 74 and enraged. An even full
// health can tie, and then neither branch runs.
void killer::refreshState() {
    // Compared doubled, so an odd full health has its exact half.
    if (2 * m_health > m_fullHealth) {
        m_state = 0;
    } else if (2 * m_health < m_fullHealth) {
        m_state = 1;
    }
}

// A flip found at the end of one call takes effect in the next: the buffer is changed first, then
// played while the count is 1. The count falls back to zero in a call without a flip, so each
// taunt is started once and not restarted while it sounds.
void killer::updateVoice(sf::Time dt) {
    if (m_voiceFlipped) m_voice.setBuffer(m_taunt.sign() == 1 ? m_laughBuffer : m_humanoidsBuffer);
    if (m_voiceCount == 1) m_voice.play();
    // Read after play(), so that a taunt started in this call is not taken for a stopped one.
    const bool soundStopped = m_voice.getStatus() == sf::Sound::Stopped;
    m_voiceStopped = m_voiceCheck != nullptr ? m_voiceCheck->stopped(soundStopped) : soundStopped;
    m_voiceFlipped = m_taunt.advance(dt, kVoicePause);
    m_voiceCount = m_voiceFlipped ? m_voiceCount + 1 : 0;
}

void killer::emitParticle(int offset) {
    const sf::FloatRect hb = m_parts[helmet].getGlobalBounds();
    m_helmetWidth = hb.width;
    m_helmetHeight = hb.height;
    const sf::Vector2f corner = m_parts[helmet].getPosition();
    // For a helmet at (100, 50) with bounds of 200 by 80 and an offset of 10, the particle starts
    // at x = 100 + 50 + 10 = 160 and y = 50 + 120 = 170. The offset is not scaled.
    m_particlePrototype.setPosition(corner.x + 0.25f * m_helmetWidth + static_cast<float>(offset),
                                    corner.y + 1.5f * m_helmetHeight);
    // The list gets a copy, and updateParticles ages the copies alone, so the prototype stays
    // fresh for the next one.
    m_particles.push_back(m_particlePrototype);
}

void killer::updateParticles(sf::Time dt, float scale) {
    for (auto it = m_particles.begin(); it != m_particles.end();) {
        // A particle that ran out in the previous call was left in the list fully transparent and
        // is removed now.
        if (!it->m_alive) {
            it = m_particles.erase(it);
            continue;
        }
        // The fall is a fixed step per call, while the fading below follows elapsed time.
        it->move(0.f, 2.f * scale);
        it->m_age += dt;
        const float age = it->m_age.asSeconds();
        sf::Color colour = it->getColor();
        if (age < 1.f) {
            colour.a = static_cast<sf::Uint8>(255 - static_cast<int>(easeSineIn(age, 0.f, 255.f, 1.f)));
        } else {
            colour.a = 0;
            it->m_alive = false;
        }
        it->setColor(colour);
        ++it;
    }
}

void killer::attack(sf::Time dt, float sx, float sy) {
    // A harder loop runs the volleys' rhythm faster; the shots themselves fly as ever.
    const sf::Time paced = m_volleyPercent == 100 ? dt : sf::microseconds(dt.asMicroseconds() * m_volleyPercent / 100);
    // The gates just measure the time since their last volley, while the cycles decide when a
    // volley is due. At 150 percent a frame of 16000 microseconds counts as 24000 for both.
    m_fireGate += paced;
    m_spiralGate += paced;
    m_missileGate += paced;
    advanceCycle(m_missileClock, kThreeCycle, paced);
    advanceCycle(m_halfCycle, kHalfCycle, paced);
    advanceCycle(m_threeCycle, kThreeCycle, paced);

    // Several volleys fit into one window. With paced steps of 20 ms they come at 0.26, 0.38 and
    // 0.50 s of the cycle, because the gate needs six steps to exceed 0.1 s.
    if (m_fireGate > kGatePause && m_halfCycle > kEarringWindow) {
        const sf::Vector2f left = m_parts[leftEarring].getPosition();
        const sf::Vector2f right = m_parts[rightEarring].getPosition();
        m_shots.emplace_back(kEarringShot, sf::Vector2f(left.x + 15.f * sx, left.y - 10.f * sy), sy);
        m_shots.emplace_back(kEarringShot, sf::Vector2f(right.x, right.y - 10.f * sy), sy);
        m_fireGate = sf::Time::Zero;
    }
    // True just in the call where the half cycle has passed its end, before advanceCycle zeroes
    // it, so the cannons fire once per cycle.
    if (m_spiralGate > kGatePause && m_halfCycle > kHalfCycle) {
        const sf::Vector2f left = m_parts[leftCannon].getPosition();
        const sf::Vector2f right = m_parts[rightCannon].getPosition();
        m_shots.emplace_back(kCannonShot, sf::Vector2f(left.x + 10.f * sx, left.y + 60.f * sy), sy);
        m_shots.emplace_back(kCannonShot, sf::Vector2f(right.x + 30.f * sx, right.y + 60.f * sy), sy);
        m_spiralGate = sf::Time::Zero;
    }
    // One pair per three-second cycle, starting a fifth of the width in from either end of the
    // eyes: 14 and 56 pixels for eyes 70 wide.
    if (m_missileGate > kGatePause && m_threeCycle > kThreeCycle) {
        const sf::Vector2f eyes = m_eyes.getPosition();
        const float w = m_eyes.getGlobalBounds().width;
        m_missiles.emplace_back(kMissile, sf::Vector2f(eyes.x + w / 5.f, eyes.y), sy);
        m_missiles.emplace_back(kMissile, sf::Vector2f(eyes.x + w - w / 5.f, eyes.y), sy);
        m_missileGate = sf::Time::Zero;
    }

    // Shots fired above are already in the list and move in this same call, by the unpaced frame
    // time.
    for (ammo& shot : m_shots) shot.update(dt);
    // Missiles take the cycle time, not the frame time: they speed up for two seconds, then
    // hang still until the cycle starts over.
    if (m_missileClock < kMissileFlight) {
        // All missiles share this clock, including its pace. A new pair does not move in the call
        // that launches it, because the clock is then above three seconds; it starts once the
        // clock is back at zero.
        for (ammo& missile : m_missiles) missile.update(m_missileClock);
    }
}

// Reports one hit per call at most. Shots are tested first, and when one hits, the missiles are
// neither tested nor cleared until the next call.
int killer::hitPlayer(sf::RenderWindow& window, player& ship, float sx, float, sf::Sprite& explosion, sf::Sound& sound,
                      const sf::SoundBuffer& explosionBuffer, thor::Animator<sf::Sprite, std::string>& animator,
                      const std::string& animationId) {
    const float height = static_cast<float>(drawnSize(window).y);
    auto strike = [&](std::list<ammo>& projectiles, bool missiles) {
        for (auto it = projectiles.begin(); it != projectiles.end();) {
            // A copy, so the explosion's place does not depend on the list entry that is erased.
            const sf::Vector2f at = it->getPosition();
            const bool gone = missiles ? at.y >= height : at.y > height;
            if (gone) {
                it = projectiles.erase(it);
                continue;
            }
            if (insideShip(at, ship, sx)) {
                startExplosion(explosion, at, sound, explosionBuffer, animator, animationId);
                projectiles.erase(it);
                return true;
            }
            ++it;
        }
        return false;
    };
    if (strike(m_shots, false)) return kShotHit;
    if (strike(m_missiles, true)) return kMissileHit;
    return 0;
}

// The boss's own transform is not applied, so calling setPosition or move on him as an
// sf::Transformable would change nothing on screen; moveParts does the moving. The eyes are drawn
// before the face and therefore show where nothing drawn later covers them.
void killer::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    for (const particle& drop : m_particles) target.draw(drop, states);
    target.draw(m_eyes, states);
    for (const sf::Sprite& sprite : m_parts) target.draw(sprite, states);
    for (const ammo& missile : m_missiles) target.draw(missile, states);
    for (const ammo& shot : m_shots) target.draw(shot, states);
}

}  // namespace korvane
