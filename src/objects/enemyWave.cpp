/*
 * Builds the formation, moves it, lets it shoot and tests its shots against the ship. The
 * formation's own shots and the parting shots of destroyed enemies lie in separate lists, so a
 * parting shot never holds up the formation's fire. A fight step calls fire, then update, then the
 * hit tests, which also remove shots that have left the screen. The hit tests return a code for
 * the shot that landed, and the caller turns it into damage.
 */
#include "objects/enemyWave.hpp"

#include "base/screenFit.hpp"
#include "effects/easing.hpp"
#include "objects/explosion.hpp"
#include "objects/hitBox.hpp"
#include "objects/player.hpp"
#include "objects/spriteRuns.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>

namespace korvane {

namespace {

// The rows are not evenly spaced: y = whole × s, plus s / divisor when divisor is not zero.
struct formationRow {
    int kind;
    float whole;
    float divisor;
};

constexpr std::array<formationRow, 4> kRows{{
    {3, 0.5f, 0.f},  // Rhiians
    {1, 1.5f, 0.f},  // Agravu
    {0, 2.f, 5.f},   // Delsiriak
    {2, 3.f, 6.f},   // Gluorn
}};

// With a spacing of 50 the rows lie at 25, 75, 110 (100 + 50 / 5) and about 158.3 (150 + 50 / 6).
float rowY(const formationRow& row, float spacing) {
    return row.whole * spacing + (row.divisor != 0.f ? spacing / row.divisor : 0.f);
}

// The shot an enemy fires, by the enemy's kind.
constexpr std::array<int, 4> kShotOfKind{7, 8, 9, 6};

// What a landing shot costs, as a code by the shot's kind 6..9.
constexpr int kFirstEnemyShot = 6;
constexpr std::array<int, 4> kHitCodeOfShot{4, 1, 2, 3};

// Shot kinds 6, 7, 8 and 9 give codes 4, 1, 2 and 3, the codes rules::waveShotDamage looks up: a
// spiral shot (6) becomes 4 and costs 20. Any other kind gives 0, which callers take as no hit.
int hitCode(int shotKind) {
    const int index = shotKind - kFirstEnemyShot;
    if (index < 0 || index >= static_cast<int>(kHitCodeOfShot.size())) return 0;
    return kHitCodeOfShot[static_cast<std::size_t>(index)];
}

int shotOfKind(int kind) {
    if (kind < 0 || kind >= static_cast<int>(kShotOfKind.size())) return kShotOfKind[0];
    return kShotOfKind[static_cast<std::size_t>(kind)];
}

const sf::Time kSwayHalfCycle = sf::seconds(5.f);

}  // namespace

// Adds to whatever m_enemies already holds, so a new wave needs clear() first. Rows beyond the
// four in kRows are dropped. On a field 1600 wide at scale 2 the columns start at x = 100 and
// stand 100 apart.
void enemyWave::spawn(sf::RenderWindow& window, int rows, int columns, float scale) {
    const float spacing = 50.f * scale;
    const float left = static_cast<float>(drawnSize(window).x) / 16.f;
    const int builtRows = std::min(rows, static_cast<int>(kRows.size()));
    for (int r = 0; r < builtRows; ++r) {
        const formationRow& row = kRows[static_cast<std::size_t>(r)];
        for (int c = 0; c < columns; ++c) {
            enemy& built = m_enemies.emplace_back(row.kind, scale);
            built.setPosition(left + static_cast<float>(c) * spacing, rowY(row, spacing));
        }
    }
    m_sway.set();
    // The first shot of a new formation waits a full pause.
    m_fireTime = sf::Time::Zero;
    m_ready = true;
}

// Empties the lists only; lowering m_ready is left to the caller.
void enemyWave::clear() {
    m_enemies.clear();
    m_shots.clear();
    m_partingShots.clear();
}

void enemyWave::animate(sf::Time dt) {
    for (enemy& ship : m_enemies) ship.animate(dt);
}

void enemyWave::fire(sf::Time dt, float scale, std::mt19937& random) {
    // With no enemies the modulo below would divide by zero.
    if (m_enemies.empty()) return;
    m_fireTime += dt;
    // The time keeps running while a shot flies, so if the flight outlasts the pause, the next
    // shot comes in the first call after the old one is gone.
    if (m_fireTime <= m_firePause || !m_shots.empty()) return;
    // The engine's raw output, which the standard fixes, rather than a distribution, which it
    // does not: a recorded run picks the same shooters on every build.
    const auto pick = static_cast<std::size_t>(random()) % m_enemies.size();
    enemy& shooter = *std::next(m_enemies.begin(), static_cast<std::ptrdiff_t>(pick));
    const sf::Vector2f corner = shooter.getPosition();
    const sf::Vector2f size = shooter.getSize();
    ammo& shot = m_shots.emplace_back(shotOfKind(shooter.m_kind),
                                      sf::Vector2f(corner.x + 0.5f * size.x, corner.y + 0.5f * size.y), scale);
    shot.m_pace = m_shotPace;
    m_fireTime = sf::Time::Zero;
}

// Each shot takes the pace when it is made, so a change leaves shots already in flight as they
// are.
void enemyWave::setPace(sf::Time firePause, float shotPace) {
    m_firePause = firePause;
    m_shotPace = shotPace;
}

// The heading has length 1, so the aim does not change the speed: from (100, 100) towards (400,
// 500) the way is (300, 400), its length 500 and the heading (0.6, 0.8). A target level with the
// wreck or above it leaves the heading straight down, so every parting shot falls.
void enemyWave::leaveShot(int kind, sf::Vector2f from, sf::Vector2f towards, float scale) {
    m_partingShots.push_back(partingShot{ammo(shotOfKind(kind), from, scale), from});
    ++m_partingShotsLeft;
    ammo& shot = m_partingShots.back().shot;
    shot.m_pace = m_shotPace;
    const sf::Vector2f way = towards - from;
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    if (way.y > 0.f && length > 0.f) shot.m_heading = way / length;
}

void enemyWave::update(sf::Time dt, float scale) {
    m_sway.advance(dt, kSwayHalfCycle);
    // A distance per call: a fast start sideways with a small drift back, and a growing drift
    // down (first half) or up (second half); in the step that passes 5 s nothing moves.
    const float t = m_sway.time().asSeconds();
    const float d = static_cast<float>(m_sway.sign());
    const bool sways = t < kSwayHalfCycle.asSeconds();
    // Neither part is multiplied by dt, so more calls per second would carry the ships further. At
    // scale 1 and t = 3 s the vertical part is 3 / 12 = 0.25 pixels a call.
    const sf::Vector2f step(d * 5.f * scale * easeBackOut(t, 0.f, 1.f, 5.f), d * scale * t / 12.f);
    for (enemy& ship : m_enemies) {
        ship.update(dt);
        if (sways) ship.move(step);
    }
    for (ammo& shot : m_shots) shot.update(dt);
    for (partingShot& left : m_partingShots) left.shot.update(dt);
}

int enemyWave::hitPlayer(sf::RenderWindow& window, player& ship, float scale, sf::Sprite& explosion, sf::Sound& sound,
                         const sf::SoundBuffer& explosionBuffer, thor::Animator<sf::Sprite, std::string>& animator,
                         const std::string& animationId) {
    if (m_shots.empty()) return 0;
    const float height = static_cast<float>(drawnSize(window).y);
    // These shots keep the default heading, straight down, so the bottom edge is the only one to
    // test. Removing the shot is what lets fire() shoot again.
    const auto gone = std::find_if(m_shots.begin(), m_shots.end(),
                                   [height](const ammo& shot) { return shot.getPosition().y > height; });
    if (gone != m_shots.end()) {
        m_shots.erase(gone);
        return 0;
    }

    // fire() adds a shot only to an empty list, so testing the front one is enough.
    ammo& shot = m_shots.front();
    const sf::Vector2f at = shot.getPosition();
    if (!insideBox(at, ship.getPosition(), ship.getSize() * scale)) return 0;

    startExplosion(explosion, at, sound, explosionBuffer, animator, animationId);
    // The code has to be read before pop_front destroys the shot.
    const int code = hitCode(shot.m_kind);
    m_shots.pop_front();
    return code;
}

// At most one shot lands per call. Those behind it in the list are neither tested nor removed
// until the next call, so two shots reaching the ship together cost health in separate steps.
int enemyWave::hitPlayerByPartingShots(sf::RenderWindow& window, player& ship, float scale, sf::Sprite& explosion,
                                       sf::Sound& sound, const sf::SoundBuffer& explosionBuffer,
                                       thor::Animator<sf::Sprite, std::string>& animator,
                                       const std::string& animationId) {
    const sf::Vector2f size(drawnSize(window));
    for (auto left = m_partingShots.begin(); left != m_partingShots.end();) {
        const sf::Vector2f at = left->shot.getPosition();
        // Aimed shots can also leave by the sides. The top needs no test, as none of them rises.
        if (at.y > size.y || at.x < 0.f || at.x > size.x) {
            left = m_partingShots.erase(left);
            continue;
        }
        if (insideBox(at, ship.getPosition(), ship.getSize() * scale)) {
            startExplosion(explosion, at, sound, explosionBuffer, animator, animationId);
            const int code = hitCode(left->shot.m_kind);
            m_partingShots.erase(left);
            return code;
        }
        ++left;
    }
    return 0;
}

// The wave's own transform moves only the picture: the hit tests use the sprites' plain positions,
// so shifting the wave itself would part the two.
void enemyWave::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    drawSpriteRuns(target, m_enemies, states, m_batch);
    drawSpriteRuns(target, m_shots, states, m_batch);
    for (const partingShot& left : m_partingShots) target.draw(left.shot, states);
}

}  // namespace korvane
