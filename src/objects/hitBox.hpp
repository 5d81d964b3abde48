#pragma once
// Whether a point lies in a box, its edges included: how every shot is tested against a ship.

#include <SFML/System/Vector2.hpp>

namespace korvane {

inline bool insideBox(sf::Vector2f at, sf::Vector2f corner, sf::Vector2f size) {
    return corner.y <= at.y && at.y <= corner.y + size.y && corner.x <= at.x && at.x <= corner.x + size.x;
}

}  // namespace korvane
