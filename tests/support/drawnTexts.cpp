#include "support/drawnTexts.hpp"

#include <SFML/Config.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

// The library's own draw for drawables hands the drawable the target and the states, nothing
// more, in the versions this copy stands in for.
static_assert(SFML_VERSION_MAJOR == 2 && SFML_VERSION_MINOR == 5, "RenderTarget::draw stands in for SFML 2.5's");

namespace korvane::testing {

namespace {

textWatch* g_watch = nullptr;

}  // namespace

void noteDrawn(const drawnText& text) {
    if (g_watch) g_watch->m_texts.push_back(text);
}

textWatch::textWatch() : m_before(g_watch) { g_watch = this; }

textWatch::~textWatch() { g_watch = m_before; }

bool textWatch::watching() { return g_watch != nullptr; }

}  // namespace korvane::testing

void sf::RenderTarget::draw(const sf::Drawable& drawable, const sf::RenderStates& states) {
    if (const auto* text = dynamic_cast<const sf::Text*>(&drawable); text && korvane::testing::textWatch::watching())
        korvane::testing::noteDrawn({text->getString(), states.transform.transformRect(text->getGlobalBounds())});
    drawable.draw(*this, states);
}
