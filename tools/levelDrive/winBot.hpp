#pragma once
// A small bot that plays the level to win, reading it as a player reads the screen; the win
// recorder plays whole runs with it, the random player lends it the frames in which it aims.
// In a wave it steps out from under a falling shot (in loop 3 also from under the shots destroyed
// enemies left, where their slant brings them), else moves under the enemy its shot would meet
// soonest (the formation sways while the shot rises), and fires when a shot is free and would
// land. Against the boss it steps out from under what falls on the ship, else keeps it
// under his eyes (the only place he can be hurt), firing whenever a shot is free. Without the
// whole level it calls the boss with B once the first wave's introduction is over. Looking ahead
// (as it plays the loops), it steps every shot and missile coming down half a second ahead for
// each way it could move a while and then stand, and takes the way that is hit last, or never,
// nearest where it aims.

#include "levelDrive.hpp"

#include "base/frameLoop.hpp"
#include "level/levelScreen.hpp"
#include "objects/ammo.hpp"
#include "objects/enemy.hpp"
#include "objects/enemyWave.hpp"
#include "objects/hitBox.hpp"
#include "objects/killer.hpp"
#include "objects/player.hpp"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <array>
#include <cmath>
#include <cstddef>
#include <list>
#include <optional>
#include <vector>

namespace korvane::tools {

using sf::Keyboard;

// The bot reads the level as laid out at 800x600, its distances grown with the scale.
constexpr float kDesignWidth = 800.f;
constexpr float kDesignHeight = 600.f;
// How far (in pixels) the ship's gun may be from the middle of the eyes before it moves.
constexpr float kAimSlack = 4.f;
// What the bot dodges (pixels at 800x600): shots this far above the ship, missiles at any
// height (they hang, then fall fast), within this much of either side of the ship.
constexpr float kShotReach = 140.f;
constexpr float kSideRoom = 24.f;
// How far ahead the bot follows a shot it would fire: more steps than one takes to leave the screen.
constexpr int kShotSteps = 60;
// Looking ahead: how many steps it steps the projectiles, and for how many steps it would move
// before standing (0: it stands).
constexpr int kLookAhead = 30;
constexpr std::array<int, 7> kMoveFor{{0, 3, 6, 10, 15, 22, 30}};

// One frame's keys from what the level shows.
class winBot {
public:
    explicit winBot(bool wholeLevel, bool holdsFire = false, bool looksAhead = false)
        : m_wholeLevel(wholeLevel), m_holdsFire(holdsFire), m_looksAhead(looksAhead) {}

    // How many times it has pressed fire.
    int firePresses() const { return m_firePresses; }

    std::vector<sf::Event> keysFor(const levelScreen& level, int frame) {
        std::vector<sf::Event> keys;
        if (frame == 0) keys.push_back(keyEvent(Keyboard::Return, false));  // the menu's Return, let go
        // Keys are sent only in a fight: the introductions take none, not even a release, so the
        // keys the bot holds stay the keys the level holds.
        const bool fighting = level.clocks().waveIntroOver() && level.clocks().bossIntroOver();
        if (!fighting) return keys;
        if (level.waveNumber() < 4) {
            if (m_wholeLevel) {
                fightWave(level, keys);
            } else if (!m_calledBoss) {
                // Past the first wave's introduction, straight to the boss.
                keys.push_back(keyEvent(Keyboard::B, true));
                keys.push_back(keyEvent(Keyboard::B, false));
                m_calledBoss = true;
            }
            return keys;
        }
        if (!level.boss().active()) return keys;
        const killer& boss = level.boss().boss();
        const float eyes = boss.m_eyes.getPosition().x + 0.5f * boss.m_eyes.getSize().x;
        if (m_looksAhead && boss.m_health <= 0 && level.ship().m_health <= 0) {
            // A spent ship cannot beat him: it lets the next shot cost it a life, under his eyes.
            steer(level, std::nullopt, eyes, kAimSlack, keys);
        } else if (m_looksAhead) {
            steerAhead(level, eyes, keys);
        } else {
            const std::optional<float> threat = nearer(level, fallingOnShip(level, boss.m_shots, kShotReach),
                                                       fallingOnShip(level, boss.m_missiles, kDesignHeight));
            steer(level, threat, eyes, kAimSlack, keys);
        }
        fire(level.ship().m_shots.size() < 2, true, keys);
        return keys;
    }

private:
    // The wave: out from under the formation's shot, else under the enemy a shot would meet
    // soonest; a shot goes only when it would land.
    void fightWave(const levelScreen& level, std::vector<sf::Event>& keys) {
        const std::list<enemy>& enemies = level.formation().m_enemies;
        if (enemies.empty()) return;
        const std::array<sf::Vector2f, kShotSteps> sway = swayAhead(level);
        const player& ship = level.ship();
        const float gun = gunOf(ship);
        std::optional<float> target;
        for (const enemy& candidate : enemies) {
            const std::optional<float> met = metAt(level, candidate, sway, gun);
            if (met && (!target || std::abs(*met - gun) < std::abs(*target - gun))) target = met;
        }
        // A harder loop's shots fall faster: they are watched from as much farther up.
        const float reach = kShotReach * level.formation().m_shotPace;
        const std::optional<float> threat =
            nearer(level, fallingOnShip(level, level.formation().m_shots, reach), leftOnShip(level, reach));
        if (m_looksAhead)
            steerAhead(level, target.value_or(gun), keys);
        else
            steer(level, threat, target.value_or(gun), kAimSlack, keys);
        // The ship moves in the step before it fires.
        const float moved = static_cast<float>(ship.m_speed) * level.scale().x * kTimePerFrame.asSeconds();
        const float gunAtFire = gun + (m_right ? moved : 0.f) - (m_left ? moved : 0.f);
        const bool lands = wouldLand(level, enemies, sway, gunAtFire);
        // Looking ahead it fires one shot at a time: two landing on a ship of two hit points in
        // one step, its last hit point left, leave it a ship no shot can destroy.
        const std::size_t mostInFlight = m_looksAhead ? 1 : 2;
        fire(ship.m_shots.size() < mostInFlight && lands, lands, keys);
    }

    // Where the formation will have moved after each of the next steps: a formation of one
    // enemy, swaying as the real one does, stepped ahead.
    static std::array<sf::Vector2f, kShotSteps> swayAhead(const levelScreen& level) {
        enemyWave probe;
        probe.m_sway = level.formation().m_sway;
        probe.m_enemies.push_back(level.formation().m_enemies.front());
        const sf::Vector2f start = probe.m_enemies.front().getPosition();
        std::array<sf::Vector2f, kShotSteps> moved{};
        for (std::size_t i = 1; i < moved.size(); ++i) {
            probe.update(kTimePerFrame, level.scale().x);
            moved[i] = probe.m_enemies.front().getPosition() - start;
        }
        return moved;
    }

    // A shot fired from `gun` now, step by step: in a fight it moves twice a step (the ship's
    // step and the fight's), then meets the formation as it stands after the steps before.
    template <class Meets>
    static void followShot(const levelScreen& level, float gun, Meets meets) {
        ammo shot(0, {gun, level.ship().getPosition().y}, level.scale().y);
        for (int step = 1; step < kShotSteps; ++step) {
            shot.update(kTimePerFrame);
            shot.update(kTimePerFrame);
            if (shot.getPosition().y < 0.f) return;
            if (meets(shot.getPosition(), step - 1)) return;
        }
    }

    // The middle of `target` when a shot from `gun` reaches its height; nullopt if it never does.
    static std::optional<float> metAt(const levelScreen& level, const enemy& target,
                                      const std::array<sf::Vector2f, kShotSteps>& sway, float gun) {
        const sf::FloatRect box = target.getGlobalBounds();
        std::optional<float> middle;
        followShot(level, gun, [&](sf::Vector2f at, int swayStep) {
            const sf::Vector2f moved = sway[static_cast<std::size_t>(swayStep)];
            if (at.y > box.top + box.height + moved.y) return false;
            middle = box.left + 0.5f * box.width + moved.x;
            return true;
        });
        return middle;
    }

    static bool wouldLand(const levelScreen& level, const std::list<enemy>& enemies,
                          const std::array<sf::Vector2f, kShotSteps>& sway, float gun) {
        bool lands = false;
        followShot(level, gun, [&](sf::Vector2f at, int swayStep) {
            const sf::Vector2f moved = sway[static_cast<std::size_t>(swayStep)];
            for (const enemy& target : enemies) {
                sf::FloatRect box = target.getGlobalBounds();
                box.left += moved.x;
                box.top += moved.y;
                if (box.contains(at)) lands = true;
            }
            return lands;
        });
        return lands;
    }

    // Where the ship's shot leaves from: the middle of its top edge.
    static float gunOf(const player& ship) {
        const sf::FloatRect sprite = ship.m_sprite.getGlobalBounds();
        return sprite.left + 0.5f * sprite.width;
    }

    // The falling shot nearest the ship's middle among those above it, within `reach` and beside it.
    static std::optional<float> fallingOnShip(const levelScreen& level, const std::list<ammo>& falling, float reach) {
        const player& ship = level.ship();
        const float scale = level.scale().x;
        const sf::FloatRect box(ship.getPosition(), ship.getSize() * scale);
        const float middle = box.left + 0.5f * box.width;
        std::optional<float> threat;
        for (const ammo& projectile : falling) {
            const sf::Vector2f at = projectile.getPosition();
            const bool above = at.y < box.top + box.height && at.y > box.top - reach * scale;
            const bool inColumn =
                at.x > box.left - kSideRoom * scale && at.x < box.left + box.width + kSideRoom * scale;
            if (above && inColumn && (!threat || std::abs(at.x - middle) < std::abs(*threat - middle))) threat = at.x;
        }
        return threat;
    }

    // Where the nearest of the shots destroyed enemies left will cross the ship's top, among
    // those within `reach` above it whose slant brings them on it.
    static std::optional<float> leftOnShip(const levelScreen& level, float reach) {
        const player& ship = level.ship();
        const float scale = level.scale().x;
        const sf::FloatRect box(ship.getPosition(), ship.getSize() * scale);
        const float middle = box.left + 0.5f * box.width;
        std::optional<float> threat;
        for (const enemyWave::partingShot& left : level.formation().m_partingShots) {
            const sf::Vector2f at = left.shot.getPosition();
            const sf::Vector2f heading = left.shot.m_heading;
            if (heading.y <= 0.f || at.y > box.top + box.height || at.y < box.top - reach * scale) continue;
            const float crossing = at.x + heading.x / heading.y * (box.top - at.y);
            const bool inColumn =
                crossing > box.left - kSideRoom * scale && crossing < box.left + box.width + kSideRoom * scale;
            if (inColumn && (!threat || std::abs(crossing - middle) < std::abs(*threat - middle))) threat = crossing;
        }
        return threat;
    }

    // Of two threats, the one nearer the ship's middle.
    static std::optional<float> nearer(const levelScreen& level, std::optional<float> a, std::optional<float> b) {
        if (!a || !b) return a ? a : b;
        const sf::FloatRect box(level.ship().getPosition(), level.ship().getSize() * level.scale().x);
        const float middle = box.left + 0.5f * box.width;
        return std::abs(*a - middle) <= std::abs(*b - middle) ? a : b;
    }

    // What comes down on the ship, stepped ahead as the fight steps it: the formation's shots and
    // those destroyed enemies left, or the boss's shots and his missiles on his cycle's clock.
    struct comingDown {
        std::vector<ammo> shots;
        std::vector<ammo> missiles;
        sf::Time missileClock;
        int volleyPercent = 100;

        explicit comingDown(const levelScreen& level) {
            if (level.waveNumber() >= 4) {
                const killer& boss = level.boss().boss();
                shots.assign(boss.m_shots.begin(), boss.m_shots.end());
                missiles.assign(boss.m_missiles.begin(), boss.m_missiles.end());
                missileClock = boss.m_missileClock;
                volleyPercent = boss.m_volleyPercent;
                return;
            }
            shots.assign(level.formation().m_shots.begin(), level.formation().m_shots.end());
            for (const enemyWave::partingShot& left : level.formation().m_partingShots) shots.push_back(left.shot);
        }
        void step() {
            for (ammo& shot : shots) shot.update(kTimePerFrame);
            const sf::Time paced = sf::microseconds(kTimePerFrame.asMicroseconds() * volleyPercent / 100);
            missileClock = missileClock > sf::seconds(3.f) ? sf::Time::Zero : missileClock + paced;
            if (missileClock < sf::seconds(2.f))
                for (ammo& missile : missiles) missile.update(missileClock);
        }
        // The damage of what lies in the ship's box at `corner`.
        int damageAt(sf::Vector2f corner, sf::Vector2f size) const {
            int damage = 0;
            for (const ammo& shot : shots) damage += insideBox(shot.getPosition(), corner, size) ? 10 : 0;
            for (const ammo& missile : missiles) damage += insideBox(missile.getPosition(), corner, size) ? 30 : 0;
            return damage;
        }
    };

    // For each way of moving a while and then standing: when it is first hit (later is better,
    // never best), how much it takes in the steps looked at, and how near it ends to `target`; the
    // first step of the best goes to the level.
    void steerAhead(const levelScreen& level, float target, std::vector<sf::Event>& keys) {
        const player& ship = level.ship();
        const sf::Vector2f size = ship.getSize() * level.scale().x;
        const float step = static_cast<float>(ship.m_speed) * level.scale().x * kTimePerFrame.asSeconds();
        const float leftmost = -size.x / 2.f;
        const float rightmost = level.screenSize().x - 2.f * size.x;
        const float gunOffset = gunOf(ship) - ship.getPosition().x;
        const comingDown now(level);
        struct plan {
            int way = 0;
            int firstHit = 0;
            int damage = 0;
            float distance = 0.f;
        };
        std::optional<plan> best;
        for (const int way : {0, -1, 1}) {
            for (const int moves : kMoveFor) {
                if ((way == 0) != (moves == 0)) continue;
                comingDown ahead = now;
                sf::Vector2f corner = ship.getPosition();
                plan tried{way, kLookAhead + 1, 0, 0.f};
                for (int k = 1; k <= kLookAhead; ++k) {
                    const bool moving = k <= moves;
                    if (moving && way < 0 && corner.x >= leftmost) corner.x -= step;
                    if (moving && way > 0 && corner.x <= rightmost) corner.x += step;
                    ahead.step();
                    const int damage = ahead.damageAt(corner, size);
                    if (damage > 0 && tried.firstHit > kLookAhead) tried.firstHit = k;
                    tried.damage += damage;
                }
                tried.distance = std::abs(corner.x + gunOffset - target);
                const bool better = !best || tried.damage < best->damage ||
                                    (tried.damage == best->damage && tried.firstHit > best->firstHit) ||
                                    (tried.damage == best->damage && tried.firstHit == best->firstHit &&
                                     tried.distance + kAimSlack < best->distance);
                if (better) best = tried;
            }
        }
        send(keys, Keyboard::Left, best->way < 0, m_left);
        send(keys, Keyboard::Right, best->way > 0, m_right);
    }

    // Out of the way of what falls on the ship first, then the gun under `target`.
    void steer(const levelScreen& level, std::optional<float> threat, float target, float slack,
               std::vector<sf::Event>& keys) {
        const player& ship = level.ship();
        const float scale = level.scale().x;
        const sf::FloatRect box(ship.getPosition(), ship.getSize() * scale);
        const float middle = box.left + 0.5f * box.width;
        const float width = kDesignWidth;
        bool goLeft = false;
        bool goRight = false;
        if (threat) {
            goLeft = *threat > middle;
            if (goLeft && box.left < kSideRoom * scale) goLeft = false;
            if (!goLeft && box.left + box.width > width * scale - kSideRoom * scale) goLeft = true;
            goRight = !goLeft;
        } else {
            const float gun = gunOf(ship);
            goLeft = gun > target + slack;
            goRight = gun < target - slack;
        }
        send(keys, Keyboard::Left, goLeft, m_left);
        send(keys, Keyboard::Right, goRight, m_right);
    }

    // Tapping: a press when a shot is `wanted`, then its release the next frame; the ship fires
    // once a press, two shots at most. Holding: the key down while the bot `aims` (a shot would
    // land, or the boss is in the sights), whatever flies, as a player holding fire does.
    void fire(bool wanted, bool aims, std::vector<sf::Event>& keys) {
        if (m_holdsFire) {
            if (aims && !m_fireDown) ++m_firePresses;
            send(keys, Keyboard::Space, aims, m_fireDown);
            return;
        }
        if (m_fireDown) {
            keys.push_back(keyEvent(Keyboard::Space, false));
            m_fireDown = false;
        } else if (wanted) {
            keys.push_back(keyEvent(Keyboard::Space, true));
            m_fireDown = true;
            ++m_firePresses;
        }
    }

    static void send(std::vector<sf::Event>& keys, Keyboard::Key key, bool down, bool& held) {
        if (held == down) return;
        held = down;
        keys.push_back(keyEvent(key, down));
    }

    bool m_wholeLevel = false;
    bool m_holdsFire = false;
    bool m_looksAhead = false;
    int m_firePresses = 0;
    bool m_calledBoss = false;
    bool m_left = false;
    bool m_right = false;
    bool m_fireDown = false;
};

}  // namespace korvane::tools
