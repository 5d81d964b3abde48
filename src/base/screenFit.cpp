/*
 * Fits one rectangle into another with a single scale for both axes, stores the outcome as a
 * view's viewport, and reads that viewport back to turn pixels into content points. fittedView and
 * contentPoint are two directions of one mapping, so they need the same target size and have to
 * change together.
 */
#include "base/screenFit.hpp"

#include <cmath>

namespace korvane {

sf::FloatRect fitInside(sf::Vector2f shape, sf::FloatRect area) {
    if (shape.x <= 0.f || shape.y <= 0.f || area.width <= 0.f || area.height <= 0.f) return area;
    // Bound by the width when the area is the wider shape of the two, else by the height.
    const float scale = std::fmin(area.width / shape.x, area.height / shape.y);
    // 800 x 600 in 1920 x 1080: the scales are 2.4 and 1.8, so 1.8 gives 1440 x 1080 with 240 free
    // on either side.
    const sf::Vector2f size(shape.x * scale, shape.y * scale);
    return {area.left + 0.5f * (area.width - size.x), area.top + 0.5f * (area.height - size.y), size.x, size.y};
}

sf::View fittedView(sf::Vector2f content, sf::Vector2u targetSize, sf::FloatRect area) {
    sf::View view(sf::FloatRect(0.f, 0.f, content.x, content.y));
    const sf::Vector2f target(targetSize);
    if (target.x <= 0.f || target.y <= 0.f) return view;
    const sf::FloatRect shown = fitInside(content, area);
    view.setViewport({shown.left / target.x, shown.top / target.y, shown.width / target.x, shown.height / target.y});
    return view;
}

sf::View fittedView(sf::Vector2f content, sf::Vector2u targetSize) {
    const sf::Vector2f target(targetSize);
    return fittedView(content, targetSize, {0.f, 0.f, target.x, target.y});
}

sf::Vector2f contentPoint(sf::Vector2i pixel, const sf::View& view, sf::Vector2u targetSize) {
    const sf::FloatRect port = view.getViewport();
    const sf::Vector2f target(targetSize);
    const sf::Vector2f shownAt(port.left * target.x, port.top * target.y);
    const sf::Vector2f shownSize(port.width * target.x, port.height * target.y);
    // An empty viewport or target would divide by zero below, so the pixel comes back unchanged.
    if (shownSize.x <= 0.f || shownSize.y <= 0.f) return sf::Vector2f(pixel);
    // With that 240 pixel band, x = 960 gives (960 - 240) * 800 / 1440 = 400, and x = 0 gives
    // about -133, outside the content.
    const sf::Vector2f size = view.getSize();
    const sf::Vector2f corner = view.getCenter() - 0.5f * size;
    // Pixel to view in one multiplication each way, so the default view gives the pixel exactly.
    return {corner.x + (static_cast<float>(pixel.x) - shownAt.x) * size.x / shownSize.x,
            corner.y + (static_cast<float>(pixel.y) - shownAt.y) * size.y / shownSize.y};
}

sf::Vector2u drawnSize(const sf::RenderTarget& target) {
    const sf::Vector2f size = target.getView().getSize();
    return {static_cast<unsigned>(std::lround(size.x)), static_cast<unsigned>(std::lround(size.y))};
}

}  // namespace korvane
