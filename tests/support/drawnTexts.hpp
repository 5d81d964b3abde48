#pragma once
// The texts the game draws, seen as they are drawn. While a textWatch lives, every sf::Text handed
// to a render target (a window, a texture, a button drawing its caption) is noted, whichever
// screen draws it and whether or not a test names it.
//
// The test program holds its own definition of the graphics library's RenderTarget::draw for
// drawables (drawnTexts.cpp): the game's calls, linked into this program, come to it instead of
// the library's. It notes a text, then draws as the library's does.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/String.hpp>

#include <vector>

namespace korvane::testing {

struct drawnText {
    sf::String string;
    sf::FloatRect bounds;  // on the target, before its view
};

class textWatch {
public:
    // Watches from now on, in place of a watch already living, until the end of the scope.
    textWatch();
    ~textWatch();
    textWatch(const textWatch&) = delete;
    textWatch& operator=(const textWatch&) = delete;

    // Every text drawn so far, in the order drawn.
    const std::vector<drawnText>& texts() const { return m_texts; }
    // Whether a watch is living: a test's scenes draw the frames they would only step otherwise.
    static bool watching();

private:
    friend void noteDrawn(const drawnText& text);
    textWatch* m_before;
    std::vector<drawnText> m_texts;
};

}  // namespace korvane::testing
