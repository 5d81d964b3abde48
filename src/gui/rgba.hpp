#pragma once
// A colour that constant tables can hold (the multimedia library's colour is not a literal type).

#include <SFML/Graphics/Color.hpp>

#include <cstdint>

namespace gui {

struct rgba {
    std::uint8_t r, g, b, a;
    sf::Color colour() const { return sf::Color(r, g, b, a); }
};

}  // namespace gui
