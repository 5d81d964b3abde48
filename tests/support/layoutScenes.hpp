#pragma once
// The scenes the layout tests measure: each screen of the game in a situation that shows its
// texts, boxes and pictures, measured from the objects themselves at the window's size. While a
// test watches what is drawn (support/drawnTexts.hpp), each scene draws the frames it measures.

#include "support/testWindow.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane::testing {

// One thing on the screen and where it lies.
struct element {
    std::string name;
    sf::FloatRect bounds;
    bool keepsShare = true;  // a text, bar, icon or picture, whose share of the screen is kept
    bool mayLeave = false;   // slides in from outside the window
};

// What a scene measured: its elements, the boxes texts must stay in, the backgrounds.
struct sceneLayout {
    std::vector<element> elements;
    std::vector<std::pair<std::string, std::string>> mayOverlap;    // pairs that may overlap
    std::vector<std::pair<std::string, std::string>> mayTouch;      // may overlap by a twentieth
    std::vector<std::pair<std::string, std::string>> staysInside;   // (text, its box)
    std::map<std::string, std::vector<sf::FloatRect>> backgrounds;  // each layer's stars, cells or tiles
    // The level's field on the screen: its elements are measured in it, from (0, 0).
    std::optional<sf::FloatRect> field;
};

struct layoutScene {
    std::string name;
    std::function<sceneLayout(sf::RenderWindow&, scopedRunFolder&)> measure;
};

// A window of `size` for the whole test program, its waiting events dropped.
sf::RenderWindow& layoutWindow(sf::Vector2u size);
// Every scene, each measured in a window of the desktop's size.
const std::vector<layoutScene>& layoutScenes();

}  // namespace korvane::testing
