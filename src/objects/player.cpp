/*
 * Keeps the player's ship, with its health, state and shots, and tests those shots against enemies
 * and the boss. The ship's type number picks a row of kTypes, which supplies picture, health,
 * speed and hit box. fire adds shots, updateShots moves them, and hitEnemies and hitBoss take out
 * those that land or leave through the top. Damage and healing change just the number; updateState
 * later turns it into a state, a colour and a speed.
 */
#include "objects/player.hpp"

#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "base/screenFit.hpp"
#include "objects/explosion.hpp"
#include "objects/hitBox.hpp"
#include "objects/imageFiles.hpp"
#include "objects/killer.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace korvane {

namespace {

struct shipType {
    const assets::assetFile* image;
    const char* failure;
    int health;
    int speed;
    float width;  // the only hit box the ship has; not taken from the image
    float height;
};

// The index is the ship's type number, so reordering the rows changes which ship a number means.
constexpr std::array<shipType, 3> kTypes{{
    {&assets::warriorPicture, "Could not load warriors.png", 100, 400, 46.f, 46.f},
    {&assets::hunterPicture, "Could not load hunter.png", 150, 300, 23.f, 23.f},
    {&assets::guardPicture, "Could not load guard.png", 200, 200, 24.f, 27.f},
}};

// Null for a number outside the table; callers test for it before using the row.
const shipType* typeOf(int type) {
    if (type < 0 || type >= static_cast<int>(kTypes.size())) return nullptr;
    return &kTypes[static_cast<std::size_t>(type)];
}

}  // namespace

const assets::assetFile* shipPicture(int type) {
    const shipType* known = typeOf(type);
    return known ? known->image : nullptr;
}

namespace {

// The code hitEnemies returns for a destroyed enemy, by the enemy's kind.
constexpr std::array<int, 4> kDestroyedCode{2, 1, 3, 4};

// An unknown kind gives 0, the same value hitEnemies returns when nothing was hit.
int destroyedCode(int kind) {
    if (kind < 0 || kind >= static_cast<int>(kDestroyedCode.size())) return 0;
    return kDestroyedCode[static_cast<std::size_t>(kind)];
}

constexpr int kLandedCode = 5;
// How many shots may exist at once; fire ignores requests beyond that.
constexpr std::size_t kMaxShots = 2;
constexpr int kBossDamage = 2;

}  // namespace

player::player() = default;

// An unknown type loads nothing and leaves health and speed at their defaults; just the scale is
// applied.
player::player(int type, float scale) : m_type(type) {
    if (const shipType* known = typeOf(type)) {
        m_health = m_baseHealth = known->health;
        m_speed = m_baseSpeed = known->speed;
        if (!loadTexture(m_texture, known->image->path)) reportError(known->failure);
        showTexture(m_sprite, m_texture, true);
    }
    m_sprite.setScale(scale, scale);
}

// Members are listed one by one here and in the assignment below, so a new member has to be added
// to both.
player::player(const player& other)
    : sf::Drawable(other),
      sf::Transformable(other),
      m_health(other.m_health),
      m_speed(other.m_speed),
      m_baseHealth(other.m_baseHealth),
      m_baseSpeed(other.m_baseSpeed),
      m_recentred(other.m_recentred),
      m_sprite(other.m_sprite),
      m_texture(other.m_texture),
      m_state(other.m_state),
      m_type(other.m_type),
      m_shots(other.m_shots) {
    // A copied sprite still points at the other ship's texture and would dangle once that ship is
    // gone. It is turned to this ship's own copy, and false keeps the texture rectangle that was
    // copied with it.
    if (other.m_sprite.getTexture() == &other.m_texture) m_sprite.setTexture(m_texture, false);
}

player& player::operator=(const player& other) {
    if (this == &other) return *this;
    sf::Transformable::operator=(other);
    m_health = other.m_health;
    m_speed = other.m_speed;
    m_baseHealth = other.m_baseHealth;
    m_baseSpeed = other.m_baseSpeed;
    m_recentred = other.m_recentred;
    m_sprite = other.m_sprite;
    m_texture = other.m_texture;
    m_state = other.m_state;
    m_type = other.m_type;
    m_shots = other.m_shots;
    if (other.m_sprite.getTexture() == &other.m_texture) m_sprite.setTexture(m_texture, false);
    return *this;
}

// The ship's place is kept in the sprite, not in its sf::Transformable base; getPosition and the
// hit tests read it there.
void player::setPosition(float x, float y) { m_sprite.setPosition(x, y); }

// Velocities are in pixels per second: 400 over half a second moves the ship 200 pixels.
void player::move(float vx, float vy, sf::Time dt) {
    const float t = dt.asSeconds();
    m_sprite.move(vx * t, vy * t);
}

sf::Vector2f player::getPosition() const { return m_sprite.getPosition(); }

sf::Vector2f player::getSize() const {
    const shipType* known = typeOf(m_type);
    return known ? sf::Vector2f(known->width, known->height) : sf::Vector2f(0.f, 0.f);
}

int player::getState() const { return m_state; }

// Neither this nor heal limits the result, so health can fall below zero or rise above the base.
// The state follows at the next refreshState.
void player::takeDamage(int n) { m_health -= n; }

void player::heal(int n) { m_health += n; }

void player::fire(bool requested, float scale, sf::Sound& shotSound) {
    if (!requested || m_shots.size() >= kMaxShots) return;
    const sf::Vector2f position = m_sprite.getPosition();
    const float width = m_sprite.getGlobalBounds().width;
    // The shot starts at the middle of the sprite's upper edge: a ship at x = 100 drawn 46 wide
    // fires from 123.
    m_shots.emplace_back(0, sf::Vector2f(position.x + 0.5f * width, position.y), scale);
    shotSound.play();
}

// Of a base of 150, 45 is still normal, 44 down to 1 gives state 1, and zero or less gives 3. An
// unknown type keeps its state.
void player::refreshState() {
    if (!typeOf(m_type)) return;
    // At least 30 % of the base health is normal (30 of 100 still is).
    if (static_cast<double>(m_health) >= 0.3 * static_cast<double>(m_baseHealth)) {
        m_state = 0;
    } else if (m_health <= 0) {
        m_state = 3;
    } else {
        m_state = 1;
    }
}

// State 3 is answered once by recentring the ship and setting the state to 0 for this call. Health
// is not restored, so if it is still zero or less at the next call, the state becomes 3 again and
// stays, since m_recentred blocks a second rescue.
void player::updateState(sf::RenderWindow& window, sf::Time) {
    refreshState();
    if (m_state == 0) {
        m_sprite.setColor(sf::Color::White);
    } else if (m_state == 1) {
        m_sprite.setColor(sf::Color::Red);
        // The slowdown lasts: a heal back to normal restores the colour only.
        m_speed = static_cast<int>(static_cast<float>(m_baseSpeed) * 0.75f);
    } else if (m_state == 3 && !m_recentred) {
        const sf::Vector2u size = drawnSize(window);
        m_sprite.setColor(sf::Color::White);
        m_sprite.setPosition(0.5f * static_cast<float>(size.x), static_cast<float>(size.y) / 1.25f);
        m_state = 0;
        m_recentred = true;
    }
}

// A shot that has left the top is not removed here and counts towards the limit in fire until a
// hit test drops it.
void player::updateShots(sf::Time dt) {
    for (ammo& shot : m_shots) shot.update(dt);
}

// Each shot is spent on the first enemy in list order whose box contains it. The return value is
// that of the last hit handled: if one enemy is destroyed and a later one merely hit, the result
// is 5.
int player::hitEnemies(sf::RenderWindow&, std::list<enemy>& enemies, sf::Sprite& explosion, sf::Sound& sound,
                       const sf::SoundBuffer& explosionBuffer, const sf::SoundBuffer& hitBuffer,
                       thor::Animator<sf::Sprite, std::string>& animator, const std::string& animationId, float scale,
                       std::vector<wreck>* wrecks) {
    for (auto shot = m_shots.begin(); shot != m_shots.end();) {
        shot = shot->getPosition().y < 0.f ? m_shots.erase(shot) : std::next(shot);
    }

    int result = 0;
    for (auto target = enemies.begin(); target != enemies.end();) {
        const sf::Vector2f corner = target->getPosition();
        // Corner and size are taken as copies before any erasing, and the size is scaled here
        // because the enemy's own is multiplied by scale for the test.
        const sf::Vector2f size = target->getSize() * scale;
        bool destroyed = false;
        for (auto shot = m_shots.begin(); shot != m_shots.end();) {
            if (!insideBox(shot->getPosition(), corner, size)) {
                ++shot;
                continue;
            }
            shot = m_shots.erase(shot);
            target->takeHit(1);
            // The state is the one of the last wave update, so a fresh hit never destroys.
            if (target->getState() != 2) {
                sound.setBuffer(hitBuffer);
                sound.play();
                result = kLandedCode;
                continue;
            }
            startExplosion(explosion, corner, sound, explosionBuffer, animator, animationId);
            result = destroyedCode(target->m_kind);
            // The wreck is recorded while the enemy still exists, at the middle of its box: corner
            // (100, 40) and size 30 by 20 give (115, 50). The list is optional and may be null.
            if (wrecks) wrecks->push_back({target->m_kind, corner + 0.5f * size});
            destroyed = true;
            break;
        }
        // Erasing waits until the shot loop is left, because that loop still uses the enemy.
        target = destroyed ? enemies.erase(target) : std::next(target);
    }
    return result;
}

// Handles one event per call: the first shot that lands or has left the top ends it, and shots
// behind that one are looked at in the next call. The boss's state is not refreshed here.
bool player::hitBoss(killer& boss, sf::Sprite& explosion, sf::Sound& sound, const sf::SoundBuffer& explosionBuffer,
                     thor::Animator<sf::Sprite, std::string>& animator, const std::string& animationId) {
    const sf::Vector2f eyes = boss.m_eyes.getPosition();
    const sf::Vector2f eyesSize = boss.m_eyes.getSize();
    for (auto shot = m_shots.begin(); shot != m_shots.end(); ++shot) {
        const sf::Vector2f at = shot->getPosition();
        // Strict comparisons, unlike insideBox: a shot exactly on the edge of the eyes does not
        // land.
        const bool lands = eyes.y < at.y && at.y < eyes.y + eyesSize.y && eyes.x < at.x && at.x < eyes.x + eyesSize.x;
        if (lands) {
            startExplosion(explosion, at, sound, explosionBuffer, animator, animationId);
            // A shot that lands once his health is gone (he was taunting) hurts no further.
            boss.m_health = std::max(boss.m_health - kBossDamage, 0);
            m_shots.erase(shot);
            return true;
        }
        if (at.y < 0.f) {
            m_shots.erase(shot);
            return false;
        }
    }
    return false;
}

void player::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    // Applies the ship's own transform on top of the sprite's position. The hit tests do not see
    // that transform, so moving the ship through its base class would separate the picture from
    // its hit box.
    states.transform *= getTransform();
    target.draw(m_sprite, states);
    for (const ammo& shot : m_shots) target.draw(shot, states);
}

}  // namespace korvane
