#include "level/playField.hpp"

#include "base/screenFit.hpp"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {
constexpr float kNarrowest = 4.f / 3.f;
constexpr float kWidest = 16.f / 9.f;

// The edge line's thickness against the field's height: 4 pixels on a field 1080 high.
constexpr float kEdgeShare = 1.f / 300.f;

void addQuad(sf::VertexArray& quads, const sf::FloatRect& r, sf::Color colour) {
    quads.append({{r.left, r.top}, colour});
    quads.append({{r.left + r.width, r.top}, colour});
    quads.append({{r.left + r.width, r.top + r.height}, colour});
    quads.append({{r.left, r.top + r.height}, colour});
}
}  // namespace

const sf::Color fieldEdges::kBandCover(0, 0, 0, 150);
const sf::Color fieldEdges::kEdgeLine(100, 100, 100, 255);

fieldEdges::fieldEdges(sf::FloatRect field, sf::Vector2f screen) {
    const float line = std::max(1.f, std::round(kEdgeShare * field.height));
    const float right = field.left + field.width;
    const float bottom = field.top + field.height;
    // Each band, and the line along the field's side that meets it, inside the band.
    if (field.left > 0.f) {
        m_bands.push_back({0.f, 0.f, field.left, screen.y});
        m_lines.push_back({field.left - std::min(line, field.left), 0.f, std::min(line, field.left), screen.y});
    }
    if (right < screen.x) {
        m_bands.push_back({right, 0.f, screen.x - right, screen.y});
        m_lines.push_back({right, 0.f, std::min(line, screen.x - right), screen.y});
    }
    if (field.top > 0.f) {
        m_bands.push_back({0.f, 0.f, screen.x, field.top});
        m_lines.push_back({0.f, field.top - std::min(line, field.top), screen.x, std::min(line, field.top)});
    }
    if (bottom < screen.y) {
        m_bands.push_back({0.f, bottom, screen.x, screen.y - bottom});
        m_lines.push_back({0.f, bottom, screen.x, std::min(line, screen.y - bottom)});
    }
    for (const sf::FloatRect& band : m_bands) addQuad(m_quads, band, kBandCover);
    for (const sf::FloatRect& edge : m_lines) addQuad(m_quads, edge, kEdgeLine);
}

void fieldEdges::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    if (m_quads.getVertexCount() > 0) target.draw(m_quads, states);
}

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
