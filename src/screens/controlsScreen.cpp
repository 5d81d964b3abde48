/*
 * Lets the player rebind each action's keys and pad button and switch a few game modes, working on
 * a copy of the controls. handleEvent changes only that copy, the note and the cursor; showCells,
 * called by setUp and endSteps, turns them into texts and colours, and render just draws the
 * result. A rebinding spans two events: choose sets m_waiting, then a later press goes to
 * takeNewBinding. The copy takes effect in leave, and only if it differs from the controls found
 * on opening. setUp must run before step or render, which use the starfield it builds.
 */
#include "screens/controlsScreen.hpp"
#include "gui/wrapText.hpp"
#include "language/translation.hpp"

#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "base/screenFit.hpp"
#include "base/screenResults.hpp"
#include "base/screenScale.hpp"
#include "effects/overlay.hpp"
#include "input/controlsFile.hpp"
#include "input/keyNames.hpp"

#include <algorithm>

namespace korvane {

namespace {

// Translucent blue over the whole window, between the stars and the grid.
const sf::Color kControlsBackdrop(0, 110, 190, 200);
const sf::Color kChosen(255, 255, 0, 255);
const sf::Color kWaiting(255, 150, 0, 255);
const sf::Color kPlain(255, 255, 255, 255);
const sf::Color kHeading(200, 220, 255, 255);
const sf::Color kPanel(0, 20, 60, 170);

constexpr unsigned kTitleSize = 48;
constexpr unsigned kRowSize = 20;

// Where the rows and their places go, as shares of the window.
constexpr float kFirstRow = 0.19f;
// Row n stands at 0.19 + n * 0.052 of the window's height, so row 2 is at 0.294. The headings
// stand one step above row 0, at 0.138.
constexpr float kRowStep = 0.052f;
constexpr std::array<float, 1 + controlsScreen::kPlaceCount> kColumns{{0.1f, 0.34f, 0.52f, 0.72f}};

// What a row's text does with `actions`: what a screen reads to move about and choose.
bool movesAbout(const actionSet& actions) {
    for (const action what : {action::up, action::down, action::left, action::right, action::accept, action::back})
        if (actions.pressed(what)) return true;
    return false;
}

// sf::Keyboard::Unknown marks a place with no key. rowTexts looks for this same dash to find an
// empty place under the cursor, so the two must change together.
std::string placeText(sf::Keyboard::Key key) { return key == sf::Keyboard::Unknown ? "-" : shownKeyName(key); }

// An empty place under the cursor: a word as wide as a key's name, so the cursor shows as
// plainly there as on a filled place (a lone dash in its colour is hard to find).
constexpr const char* kEmptyChosen = N_("none");

// The pad's B, as the library numbers a common pad's buttons: like Escape, it goes back, so while
// a new key or button is awaited it leaves the place as it was.
constexpr unsigned kPadB = 1;

}  // namespace

int controlsScreen::result = kResultNotRun;

// Members are built in the order the class declares them, so m_controls and m_gameKeys exist
// before the two readers take bindings from them.
controlsScreen::controlsScreen(from cameFrom)
    : m_controls(controlsInForce()),
      m_opened(controlsInForce()),
      m_cameFrom(cameFrom),
      m_bound(m_controls.bindings),
      m_usual(m_gameKeys) {
    // The result is static and would otherwise still hold where an earlier visit ended.
    result = kResultNotRun;
}

std::vector<std::string> controlsScreen::rowTexts(std::size_t row) const {
    if (row == kFireRow)
        return {m_controls.fire == fireMode::hold ? trUtf8("fire: hold (a held key keeps firing)")
                                                  : trUtf8("fire: tap (one shot a press)")};
    if (row == kIntroductionsRow)
        return {m_controls.introductions == introductionMode::full ? trUtf8("introductions: full (always whole)")
                                                                   : trUtf8("introductions: skippable (once seen)")};
    if (row == kLoopsRow)
        return {m_controls.loops == loopMode::on ? trUtf8("after the boss: the next loop")
                                                 : trUtf8("after the boss: the victory")};
    if (row == kDefaultsRow) return {trUtf8("restore the defaults")};
    // The rows below kBoundActionCount are the actions in the order of their enum, so the number
    // converts directly; the other rows have returned by now.
    const auto what = static_cast<boundAction>(row);
    const actionKeys& keys = m_controls.bindings.of(what);
    std::vector<std::string> texts{shownActionName(what), placeText(keys.keys[0]), placeText(keys.keys[1]),
                                   keys.button ? shownPadButtonName(*keys.button) : "-"};
    if (row != m_row) return texts;
    // The action's name is texts[0], so places are shifted by one: place 0 is texts[1], and the
    // pad button, place 2, is texts[3].
    std::string& chosen = texts[1 + m_place];
    if (m_waiting)
        chosen = m_place == kButtonPlace ? trUtf8("press a button") : trUtf8("press a key");
    else if (chosen == "-")
        chosen = trUtf8(kEmptyChosen);
    return texts;
}

void controlsScreen::setUp(sf::RenderWindow& window) {
    const screenScale screen = screenScale::ofDesktop();
    const sf::Vector2f size(drawnSize(window));
    const float textScale = screen.bound();

    if (!m_font.loadFromFile(fontPath(assets::captionFont))) reportError("Could not load contb.ttf");
    // x and y are shares of the window, while the letters grow by a scale on a fixed character
    // size.
    const auto text = [&](const sf::String& string, unsigned characterSize, float x, float y) {
        sf::Text made(string, m_font, characterSize);
        made.setScale(textScale, textScale);
        made.setPosition(x * size.x, y * size.y);
        return made;
    };
    m_panel.setPosition(0.08f * size.x, (kFirstRow - 1.3f * kRowStep) * size.y);
    // The panel starts 1.3 steps above row 0 and is 3.9 steps taller than the rows, so it ends 2.6
    // steps below where a further row would start. The hint starts at 1.5 of those steps, which
    // leaves 1.1 for it.
    m_panel.setSize({0.84f * size.x, (kRowStep * (kRowCount + 3.9f)) * size.y});
    m_panel.setFillColor(kPanel);
    m_title = text(tr("Controls"), kTitleSize, 0.01f, 0.01f);
    m_title.setFillColor(sf::Color(20, 20, 80, 255));
    constexpr std::array<const char*, 1 + kPlaceCount> kHeadings{
        {N_("action"), N_("key"), N_("second key"), N_("pad")}};
    for (std::size_t column = 0; column < m_headings.size(); ++column) {
        m_headings[column] = text(tr(kHeadings[column]), kRowSize, kColumns[column], kFirstRow - kRowStep);
        m_headings[column].setFillColor(kHeading);
    }
    for (std::size_t row = 0; row < kRowCount; ++row)
        for (std::size_t column = 0; column < m_cells[row].size(); ++column)
            m_cells[row][column] = text("", kRowSize, kColumns[column], kFirstRow + kRowStep * static_cast<float>(row));
    m_noteText = text("", kRowSize, kColumns[0], kFirstRow + kRowStep * (kRowCount + 0.5f));
    m_noteText.setFillColor(kChosen);
    m_hint = text("", kRowSize, kColumns[0], kFirstRow + kRowStep * (kRowCount + 1.5f));
    // The panel ends at 0.08 + 0.84 = 0.92 of the width and the hint starts at 0.1. In a window
    // 1000 pixels wide with a text scale of 2, that gives (920 - 100) / 2 = 410.
    m_lineWidth = (m_panel.getPosition().x + m_panel.getSize().x - m_hint.getPosition().x) / textScale;
    // These are the one-line measures, taken before any text is wrapped. showCells works from them
    // each time, so its changes never add up.
    m_hintTop = m_hint.getPosition().y;
    m_panelHeight = m_panel.getSize().y;
    m_lineHeight = m_font.getLineSpacing(kRowSize) * textScale;
    m_windowBottom = size.y;

    m_starfield.emplace(window, 0, screen.width());
    m_starfield->setOverlay(kControlsBackdrop);
    m_hexgrid.emplace(window, 0, screen);
    m_selectSound.load(assets::selectSound.path, "Could not load select.wav.", 100.f);

    m_row = 0;
    m_place = 0;
    m_waiting = false;
    m_note.clear();
    // Comes last because it needs the font, the measures above and the cursor just reset.
    showCells();
}

void controlsScreen::afterFrames() { m_selectSound.stop(); }

void controlsScreen::leave() {
    if (m_controls != m_opened) {
        // The controls come into force before they are saved, so a failed save is reported but
        // does not undo them for this session.
        useControls(m_controls);
        if (const auto failed = saveControls(m_controls, kControlsPath))
            reportError("Could not save the controls to " + kControlsPath + ": " + *failed);
    }
    result = m_cameFrom == from::options ? kControlsToOptions : kControlsToInfo;
    m_selectSound.stop();
}

bool controlsScreen::handleEvent(sf::RenderWindow&, const sf::Event& event) {
    // Checked before m_waiting, so closing the window works, and keeps earlier changes, even while
    // a key is awaited.
    if (event.type == sf::Event::Closed) {
        leave();
        return false;
    }
    // Both readers read every event, so each knows where the sticks are.
    const actionSet bound = m_bound.read(event);
    const actionSet usual = m_usual.read(event);
    // Nothing below runs while a key is awaited, so pressing Up to bind it does not also move the
    // cursor.
    if (m_waiting) {
        takeNewBinding(event);
        return true;
    }
    // One reader's answer is used whole, never a mix. If the Up arrow is bound to down, the cursor
    // goes down and the default meaning, up, is ignored.
    const actionSet actions = movesAbout(bound) ? bound : usual;
    if (actions.pressed(action::back)) {
        leave();
        return false;
    }
    // The row is unsigned, so stepping up from 0 would wrap to a huge number; the cursor stops at
    // both ends instead.
    if (actions.pressed(action::up) && m_row > 0) {
        --m_row;
        m_selectSound.play();
    }
    if (actions.pressed(action::down) && m_row + 1 < kRowCount) {
        ++m_row;
        m_selectSound.play();
    }
    if (const int change = actions.horizontalPress()) {
        if (m_row < kBoundActionCount) {
            // Worked out as a signed number, so left from place 0 gives -1 and is refused.
            const int place = static_cast<int>(m_place) + change;
            if (place >= 0 && place < static_cast<int>(kPlaceCount)) {
                m_place = static_cast<std::size_t>(place);
                m_selectSound.play();
            }
        } else if (m_row != kDefaultsRow) {
            // These rows have two settings each, so left and right both flip them. The defaults
            // row is left out, so that only accept can discard the player's bindings.
            choose();
        }
    }
    if (actions.pressed(action::accept)) choose();
    return true;
}

void controlsScreen::choose() {
    m_selectSound.play();
    m_note.clear();
    if (m_row < kBoundActionCount) {
        // The press that led here has already been read, so it is not taken as the new binding.
        m_waiting = true;
    } else if (m_row == kFireRow) {
        m_controls.fire = m_controls.fire == fireMode::tap ? fireMode::hold : fireMode::tap;
    } else if (m_row == kIntroductionsRow) {
        m_controls.introductions = m_controls.introductions == introductionMode::skippable
                                       ? introductionMode::full
                                       : introductionMode::skippable;
    } else if (m_row == kLoopsRow) {
        m_controls.loops = m_controls.loops == loopMode::on ? loopMode::off : loopMode::on;
    } else {
        // Replaces the whole copy, the modes as well as the bindings. Like other changes, it takes
        // effect on leaving.
        m_controls = controlSettings{};
        m_note = trUtf8("The game's own controls are back");
    }
}

void controlsScreen::takeNewBinding(const sf::Event& event) {
    const bool key = event.type == sf::Event::KeyPressed;
    const bool button = event.type == sf::Event::JoystickButtonPressed;
    // Other events keep the wait going, among them the release of the key that started it.
    if (!key && !button) return;
    // Cleared before the checks below, so a refused press ends the wait too.
    m_waiting = false;
    // Escape and the pad's B, and a press of the other kind, leave the place as it was.
    if (key && event.key.code == sf::Keyboard::Escape) return;
    if (button && event.joystickButton.button == kPadB) return;
    // Both sides must agree: a key press needs a key place, a button press the button place. A key
    // pressed on the button place compares true with false and returns. Past this line, m_place is
    // a valid key index whenever a key is bound.
    if (key != (m_place != kButtonPlace)) return;
    // m_waiting is set only on an action's row and the cursor cannot move meanwhile, so the row is
    // a real action.
    const auto what = static_cast<boundAction>(m_row);
    const rebinding change = key ? m_controls.bindings.bindKey(what, m_place, event.key.code)
                                 : m_controls.bindings.bindButton(what, event.joystickButton.button);
    m_note = change.note;
    if (change.changed) m_selectSound.play();
}

bool controlsScreen::step(sf::RenderWindow& window, sf::Time dt) {
    m_starfield->update(window, dt);
    return true;
}

bool controlsScreen::endSteps(sf::RenderWindow&) {
    showCells();
    return true;
}

void controlsScreen::showCells() {
    for (std::size_t row = 0; row < kRowCount; ++row) {
        const std::vector<std::string> texts = rowTexts(row);
        for (std::size_t column = 0; column < m_cells[row].size(); ++column) {
            sf::Text& cell = m_cells[row][column];
            // Rows other than the actions have a single text; their remaining cells are emptied,
            // which leaves it room to run across the columns.
            cell.setString(column < texts.size() ? screenText(texts[column]) : sf::String());
            // On an action's row only the chosen place lights up, place 0 being column 1. On the
            // other rows the whole row counts as chosen.
            const bool chosen = row == m_row && (row >= kBoundActionCount || column == 1 + m_place);
            cell.setFillColor(chosen ? (m_waiting ? kWaiting : kChosen) : kPlain);
        }
    }
    // A longer language's lines break at the panel's edge.
    const auto fitted = [&](const std::string& text, const sf::Text& look) {
        return screenText(gui::wrapText(text, look, m_lineWidth));
    };
    m_noteText.setString(fitted(m_note, m_noteText));
    if (m_waiting)
        m_hint.setString(
            fitted(m_place == kButtonPlace
                       ? trUtf8("Press the new pad button; B or a key leaves it as it is.")
                       : trUtf8("Press the new key (the one it has keeps it); Escape or a pad button leaves it."),
                   m_hint));
    else
        m_hint.setString(
            fitted(trUtf8("Up, Down, Left, Right: choose   Return or A: change   Escape or B: back"), m_hint));
    // The note's lines past its first push the hint down, and the panel grows to hold the hint's
    // lines past its first, as far as the window goes.
    const auto linesPastFirst = [](const sf::Text& text) {
        // Counts line breaks, so a text of three lines gives 2, and an empty or one-line text
        // gives 0.
        const sf::String string = text.getString();
        return static_cast<float>(std::count(string.begin(), string.end(), sf::Uint32('\n')));
    };
    m_hint.setPosition(m_hint.getPosition().x, m_hintTop + linesPastFirst(m_noteText) * m_lineHeight);
    // With a note of two lines and a hint of three, the hint moves down one line and the panel
    // grows by 1 + 2 = 3.
    const float height = m_panelHeight + (linesPastFirst(m_noteText) + linesPastFirst(m_hint)) * m_lineHeight;
    // The height is capped at what is left between the panel's top and the window's bottom.
    m_panel.setSize({m_panel.getSize().x, std::min(height, m_windowBottom - m_panel.getPosition().y)});
}

void controlsScreen::render(sf::RenderWindow& window) {
    // Clears to black as seen through the backdrop, the same tint the starfield's overlay was
    // given in setUp.
    window.clear(throughOverlay(sf::Color::Black, kControlsBackdrop));
    window.draw(*m_starfield);
    window.draw(*m_hexgrid);
    // Drawn over the stars and grid but before the texts, which it would otherwise dim.
    window.draw(m_panel);
    window.draw(m_title);
    for (const sf::Text& heading : m_headings) window.draw(heading);
    for (const auto& row : m_cells)
        for (const sf::Text& cell : row) window.draw(cell);
    window.draw(m_noteText);
    window.draw(m_hint);
}

}  // namespace korvane
