#pragma once
// Breaking a text into lines that fit a width, for texts whose words are not known in advance
// (the keys a player has chosen, a hint that names them).

#include <SFML/Graphics/Text.hpp>

#include <string>

namespace gui {

// `text` with each of its lines that `look` (its font, character size, style and spacing) would
// draw wider than `width` broken at the spaces, each line holding as many words as fit; a word
// wider than `width` stands on a line of its own. The width is in the text's own units, before
// its scale. Lines that fit, empty ones among them, are kept as they are.
std::string wrapText(const std::string& text, const sf::Text& look, float width);

}  // namespace gui
