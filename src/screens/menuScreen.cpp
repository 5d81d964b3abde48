#include "screens/menuScreen.hpp"
#include "language/translation.hpp"

#include "app/workingSettings.hpp"
#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "base/platform.hpp"
#include "base/screenFit.hpp"
#include "base/screenResults.hpp"
#include "effects/easing.hpp"
#include "effects/overlay.hpp"

#include <sstream>

namespace korvane {

namespace {

// What each selection leaves as the result, and the colour of the chosen item.
struct menuChoice {
    int result;
    sf::Color colour;
};

const std::array<menuChoice, 3> kChoices{{
    {kMenuPlay, sf::Color(255, 0, 255, 255)},
    {kMenuInfo, sf::Color(255, 55, 0, 255)},
    {kMenuOptions, sf::Color(0, 255, 0, 255)},
}};

constexpr std::array<const char*, 3> kItemNames{{N_("Play"), N_("Info"), N_("Options")}};

template <class Value>
void printLine(const Value& value) {
    std::ostringstream line;
    line << value;
    reportInfo(line.str());
}

sf::Vector2f centreOf(const sf::FloatRect& bounds) {
    return {bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f};
}

}  // namespace

int menuScreen::result = kResultNotRun;

menuScreen::menuScreen(stepClock* idleClock, bool hasDemo)
    : settingsCopy(settingsReader::menu), m_idle(idleClock), m_hasDemo(hasDemo) {
    result = kResultNotRun;
    loadTransition(workingVolume(m_effectsVolume));
}

void menuScreen::prepare(sf::RenderWindow& /*window*/) {
    m_screen = screenScale::ofDesktop();
    m_screenScale = m_screen.stretch();
    m_desktopWidth = m_screen.size().x;
    m_desktopHeight = m_screen.size().y;
    printLine(m_desktopWidth);
    printLine(m_desktopHeight);
}

void menuScreen::buildTitle() {
    const float scale = m_screenScale;
    if (!m_titleTexture.loadFromFile(assets::titlePicture.path)) reportError("Could not load title.png.");
    m_title.setTexture(m_titleTexture, true);
    m_title.setOrigin(centreOf(m_title.getLocalBounds()));
    m_title.setScale(scale, scale);
    m_title.setPosition(0.5f * m_desktopWidth, m_desktopHeight / 6.f);
    m_title.setColor(sf::Color(255, 255, 255, 255));
    printLine(m_title.getPosition().x);
    printLine(m_title.getPosition().y);

    m_tagline.setFont(m_font);
    m_tagline.setString("...Korvane!");
    m_tagline.setCharacterSize(24);
    m_tagline.setOrigin(centreOf(m_tagline.getLocalBounds()));
    m_tagline.setScale(scale, scale);
    // 1.25 times the title picture's own height below the title's centre at 800 x 600; the
    // distance grows with the screen's bounding scale, so the tagline stays below the growing
    // title and above the items on every shape.
    m_tagline.setPosition(m_title.getPosition().x, m_title.getPosition().y + 1.25f * m_title.getGlobalBounds().height /
                                                                                 scale * m_screen.bound());
    m_tagline.setFillColor(sf::Color(0, 255, 255, 255));
}

void menuScreen::buildItems(sf::RenderWindow& window) {
    const float scale = m_screenScale;
    const float height = static_cast<float>(drawnSize(window).y);
    float itemY = 0.5f * height;
    // Two heights of each item apart, the height of its word as the game first wrote it, so the
    // taller letters of a language keep the spacing; the column never runs off the window.
    float step[kItemNames.size()];
    float steps = 0.f;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        sf::Text english(kItemNames[i], m_font, 52);
        english.setScale(scale, scale);
        step[i] = 2.f * english.getGlobalBounds().height;
        if (i + 1 < m_items.size()) steps += step[i];
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        sf::Text& item = m_items[i];
        item.setFont(m_font);
        item.setString(tr(kItemNames[i]));
        item.setCharacterSize(52);
        item.setOrigin(0.f, item.getLocalBounds().height / 2.f);
        item.setScale(scale, scale);
    }
    const sf::FloatRect last = m_items.back().getGlobalBounds();
    const float room = 0.98f * height - (last.top - m_items.back().getPosition().y + last.height) - itemY;
    const float squeeze = steps > room && steps > 0.f ? room / steps : 1.f;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        m_items[i].setPosition(20.f * scale, itemY);
        itemY += squeeze * step[i];
    }
}

void menuScreen::setUp(sf::RenderWindow& window) {
    m_transitionSound.play();

    if (!m_font.loadFromFile(fontPath(assets::captionFont))) reportError("Could not load contb.ttf.");

    buildTitle();

    buildItems(window);

    m_hexgrid.emplace(window, 1, m_screen);
    m_starfield.emplace(window, 2, m_screen.width());

    m_veil.setSize(sf::Vector2f(drawnSize(window)));
    m_veil.setPosition(0.f, 0.f);
    setVeil(255);

    m_selectSound.load(assets::selectSound.path, "Could not load select.wav.", workingVolume(m_effectsVolume));

    const bool hasMusic = m_music.openFromFile(assets::menuMusic.path);
    if (!hasMusic) reportInfo("Could not open stream for beepboop.wav");
    m_music.setVolume(workingVolume(m_musicVolume));
    m_music.setLoop(true);
    if (hasMusic) m_music.play();

    m_fadeTimer = m_slideTimer = sf::Time::Zero;
    m_pulse.set();
    m_hoverCount = 0;
    m_boundCount = 0;
    m_selection = 0;
    m_idle.restart();
}

void menuScreen::afterFrames() {
    m_music.stop();
    m_selectSound.stop();
}

void menuScreen::moveSelection(int by) {
    const int last = static_cast<int>(m_items.size()) - 1;
    const int target = static_cast<int>(m_selection) + by;
    if (target >= 0 && target <= last) {
        m_selection = static_cast<unsigned>(target);
        m_boundCount = 0;
        reportInfo("bound count : 0");
        playSelect();
    } else {
        // A press past the first or the last item only counts how often the bound was hit.
        ++m_boundCount;
        reportInfo("bound count : " + std::to_string(m_boundCount));
        m_selection = std::min(m_selection, static_cast<unsigned>(last));
    }
}

bool menuScreen::handleEvent(sf::RenderWindow& window, const sf::Event& event) {
    if (event.type == sf::Event::Closed) {
        result = kMenuQuit;
        return false;
    }
    m_idle.noticed(event);
    // Only Escape quits: a pad's B or Back on the menu does nothing.
    const actionSet actions = m_actions.read(event);
    if (actions.pressed(action::quit)) {
        result = kMenuQuit;
        return false;
    }
    if (actions.pressed(action::accept)) return false;  // the result the last step left stands
    if (actions.pressed(action::up)) moveSelection(-1);
    if (actions.pressed(action::down)) moveSelection(+1);

    // Every event that did not end the menu also tests the pointer against the items. Each
    // item's hit box starts at its position, which is the middle of the caption (the origin
    // sits half a caption down), and reaches one caption height below it.
    const sf::Vector2i pointer = pointerPosition(window);
    const sf::Vector2f mouse(static_cast<float>(pointer.x), static_cast<float>(pointer.y));
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const sf::Vector2f corner = m_items[i].getPosition();
        const sf::FloatRect bounds = m_items[i].getGlobalBounds();
        const bool hit = corner.x <= mouse.x && mouse.x <= corner.x + bounds.width && corner.y <= mouse.y &&
                         mouse.y <= corner.y + bounds.height;
        if (!hit) continue;
        if (++m_hoverCount == 1) playSelect();
        if (event.type == sf::Event::MouseButtonPressed) return false;  // chosen: the last step's result
        m_selection = static_cast<unsigned>(i);
        return true;
    }
    m_hoverCount = 0;
    return true;
}

bool menuScreen::beginFrame(sf::RenderWindow& /*window*/) {
    if (!m_hasDemo || !m_idle.demoDue()) return true;
    result = kMenuDemo;
    return false;
}

bool menuScreen::step(sf::RenderWindow& window, sf::Time dt) {
    const sf::Time oneSecond = sf::seconds(1.f);
    m_starfield->update(window, dt);
    m_fadeTimer += dt;
    if (m_fadeTimer < oneSecond) {
        const int faded = static_cast<int>(easeSineIn(m_fadeTimer.asSeconds(), 0.f, 255.f, 1.f));
        setVeil(static_cast<sf::Uint8>(255 - faded));
    }
    if (!(m_fadeTimer > oneSecond)) return true;

    m_slideTimer += dt;
    m_pulse.advance(dt, sf::seconds(3.f));
    const float pulse = easeSineIn(m_pulse.time().asSeconds(), 0.f, 255.f, 2.f);

    if (m_slideTimer < oneSecond) {
        // A hundredth of the design's width a step at the curve's top, grown with the items.
        const float slide =
            easeBackInOut(m_slideTimer.asSeconds(), 0.f, 1.f, 1.f) * 0.01f * screenScale::kDesignWidth * m_screenScale;
        for (sf::Text& item : m_items) item.move(slide, 0.f);
    }

    if (m_selection < kChoices.size()) {
        result = kChoices[m_selection].result;
        for (std::size_t i = 0; i < m_items.size(); ++i)
            m_items[i].setFillColor(i == m_selection ? kChoices[i].colour : sf::Color(255, 255, 255, 255));
    }

    // The title turns yellow and back; it holds its colour once the curve passes 255.
    if (pulse < 255.f) {
        const float blue = m_pulse.sign() == 1 ? 255.f - pulse : pulse;
        m_title.setColor(sf::Color(255, 255, static_cast<sf::Uint8>(static_cast<int>(blue)), 255));
    }
    return true;
}

std::string menuScreen::reportedState() const {
    const sf::Time oneSecond = sf::seconds(1.f);
    if (!(m_fadeTimer > oneSecond)) return "menu fading in";
    return "menu choice " + std::to_string(m_selection) + (m_slideTimer < oneSecond ? " sliding" : "");
}

void menuScreen::setVeil(sf::Uint8 alpha) {
    m_veil.setFillColor(sf::Color(0, 0, 0, alpha));
    m_starfield->setOverlay(m_veil.getFillColor());
    m_hexgrid->setOverlay(m_veil.getFillColor());
}

// The veil lies over everything; the layers are drawn as they show under it instead of drawing
// it, which spares a pass over the whole window every frame (it never quite lifts).
void menuScreen::render(sf::RenderWindow& window) {
    const sf::Color veil = m_veil.getFillColor();
    window.clear(sf::Color(0, 0, 0, 255));  // black stays black under the veil
    window.draw(*m_starfield);
    window.draw(*m_hexgrid);
    window.draw(underVeil(m_title, veil.a));
    window.draw(throughOverlay(m_tagline, veil));
    for (const sf::Text& item : m_items) window.draw(throughOverlay(item, veil));
}

}  // namespace korvane
