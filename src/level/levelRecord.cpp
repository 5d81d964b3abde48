// The level's hooks as a recording or a replay sees them: every event the level takes and every
// step it runs goes on its tape, if it has one.

#include "level/levelScreen.hpp"
#include "level/rules.hpp"

#include <cstring>

namespace korvane {

namespace {

std::uint64_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

bool levelScreen::handleEvent(sf::RenderWindow& /*window*/, const sf::Event& event) { return takeEvent(event); }

bool levelScreen::takeRecorded(const recordedKey& recorded) {
    if (recorded.kind == 'x') {
        if (m_tape) m_tape->tookClose();
        result = kLevelLeft;
        return false;
    }
    const actionSet actions = levelTape::actionsOf(recorded);
    if (m_tape) m_tape->took(actions);
    return takeActions(actions);
}

bool levelScreen::step(sf::RenderWindow& window, sf::Time dt) {
    const bool goesOn = playStep(window, dt);
    if (m_tape) m_tape->stepped(stateDigest());
    return goesOn;
}

bool levelScreen::endSteps(sf::RenderWindow& /*window*/) {
    if (m_tape) m_tape->frameEnded();
    return true;
}

std::uint64_t levelScreen::stateDigest() const {
    std::uint64_t digest = kDigestStart;
    const killer& boss = m_boss.boss();
    const std::uint64_t values[] = {
        static_cast<std::uint64_t>(m_score.score()),
        static_cast<std::uint64_t>(m_score.hitSteps()),
        static_cast<std::uint64_t>(m_score.missSteps()),
        static_cast<std::uint64_t>(m_score.lives()),
        static_cast<std::uint64_t>(m_waveNumber),
        static_cast<std::uint64_t>(m_ship.m_health),
        bitsOf(m_ship.getPosition().x),
        bitsOf(m_ship.getPosition().y),
        m_ship.m_shots.size(),
        m_wave.m_enemies.size(),
        m_wave.m_shots.size(),
        static_cast<std::uint64_t>(boss.m_health),
        boss.m_shots.size(),
        boss.m_missiles.size(),
        static_cast<std::uint64_t>(result),
    };
    for (const std::uint64_t value : values) digest = foldDigest(digest, value);
    // The later loops', and the shots their enemies leave; loop 1's digest is the game's as ever.
    if (m_loop.number() > rules::kFirstLoop) {
        digest = foldDigest(digest, static_cast<std::uint64_t>(m_loop.number()));
        digest = foldDigest(digest, m_wave.m_partingShots.size());
    }
    return digest;
}

}  // namespace korvane
