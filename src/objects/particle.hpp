#pragma once
// A small sprite of the boss's particle stream: it falls and fades out within one second.

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Time.hpp>

namespace korvane {

class particle : public sf::Sprite {
public:
    particle() = default;

    sf::Time m_age;       // time since it was emitted
    bool m_alive = true;  // false once faded out; removed by the next update
};

}  // namespace korvane
