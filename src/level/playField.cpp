#include "level/playField.hpp"

#include "base/screenFit.hpp"

#include <cmath>

namespace korvane {

namespace {
constexpr float kNarrowest = 4.f / 3.f;
constexpr float kWidest = 16.f / 9.f;
}  // namespace

sf::FloatRect playField(sf::Vector2u screen) {
    const sf::FloatRect whole(0.f, 0.f, static_cast<float>(screen.x), static_cast<float>(screen.y));
    if (screen.x == 0 || screen.y == 0) return whole;
    // The widest field the height allows and the tallest the width allows.
    const float widest = std::round(whole.height * kWidest);
    const float tallest = std::round(whole.width / kNarrowest);
    if (whole.width > widest + 1.f) {
        return {std::round(0.5f * (whole.width - widest)), 0.f, widest, whole.height};
    }
    if (whole.height > tallest + 1.f) {
        return {0.f, std::round(0.5f * (whole.height - tallest)), whole.width, tallest};
    }
    return whole;
}

sf::View playFieldView(const sf::View& screenView, sf::Vector2u windowSize, sf::FloatRect field,
                       sf::Vector2f screenSize) {
    if (field == sf::FloatRect(0.f, 0.f, screenSize.x, screenSize.y) || screenSize.x <= 0.f || screenSize.y <= 0.f)
        return screenView;
    // The field in the content the screen's view shows (the screen may be drawn at a size other
    // than its layout's, as a replay in a smaller window is), then in the window's pixels.
    const sf::Vector2f content = screenView.getSize();
    const sf::Vector2f toContent(content.x / screenSize.x, content.y / screenSize.y);
    const sf::FloatRect inContent(field.left * toContent.x, field.top * toContent.y, field.width * toContent.x,
                                  field.height * toContent.y);
    const sf::FloatRect port = screenView.getViewport();
    const sf::Vector2f window(windowSize);
    const sf::Vector2f shown(port.width * window.x / content.x, port.height * window.y / content.y);
    const sf::FloatRect area(port.left * window.x + inContent.left * shown.x,
                             port.top * window.y + inContent.top * shown.y, inContent.width * shown.x,
                             inContent.height * shown.y);
    return fittedView({inContent.width, inContent.height}, windowSize, area);
}

}  // namespace korvane
