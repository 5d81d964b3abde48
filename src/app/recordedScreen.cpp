/*
 * Saves the screen override and drawn size in force, replaces both with the recording's, and puts
 * them back on destruction, so that nested uses unwind in order.
 */
#include "app/recordedScreen.hpp"

#include "base/platform.hpp"
#include "base/screenWindow.hpp"

namespace korvane {

recordedScreen::recordedScreen(const recording& run)
    : m_screenBefore(desktopModeOverride()), m_drawnBefore(screensDrawnAt()) {
    overrideDesktopMode(sf::VideoMode(run.screenWidth, run.screenHeight));
    drawScreensAt(sf::Vector2u(run.windowWidth, run.windowHeight));
}

recordedScreen::~recordedScreen() {
    drawScreensAt(m_drawnBefore);
    overrideDesktopMode(m_screenBefore);
}

}  // namespace korvane
