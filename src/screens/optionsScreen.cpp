#include "screens/optionsScreen.hpp"
#include "language/translation.hpp"

#include "app/workingSettings.hpp"
#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "base/screenFit.hpp"
#include "base/screenResults.hpp"
#include "base/screenScale.hpp"
#include "base/volume.hpp"
#include "effects/overlay.hpp"
#include "input/controlSettings.hpp"
#include "records/scoreTable.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvane {

namespace {

struct rowLayout {
    const char* caption;
    float heightShare;  // centre of the row as a share of the window's height
    unsigned max;
};

constexpr std::array<rowLayout, optionsScreen::rowCount> kRows{{
    {N_("Volume"), 0.25f, 20},
    {N_("Effects Volume"), 0.5f, 20},
    {N_("Difficulty"), 1.f / 1.25f, 3},
}};

struct difficultyLook {
    const char* name;
    std::uint8_t r, g, b;
};

constexpr std::array<difficultyLook, 4> kDifficulties{{
    {N_("Infantile"), 255, 100, 100},
    {N_("Easy as Pie"), 200, 0, 200},
    {N_("Normal"), 0, 200, 0},
    {N_("Very Hard"), 200, 0, 0},
}};

// A row cannot show a negative value; a hand-edited file with one starts that row at 0
// rather than at a huge number the keys could never bring back.
unsigned rowStart(int value) { return value < 0 ? 0u : static_cast<unsigned>(value); }

// The volume a slider position stands for, slider x 5. A row started from a hand-edited file
// can hold up to 2,147,483,647 / 5, whose volume is near the top of int and beyond what a
// float holds exactly; the product is taken in a wider integer and kept within int.
int sliderVolume(unsigned slider) {
    const long long volume = 5LL * slider;
    return static_cast<int>(std::min<long long>(volume, std::numeric_limits<int>::max()));
}

// Translucent orange over the whole window, between the stars and the grid.
const sf::Color kBackdrop(255, 150, 0, 200);

// The title's and the values' character size at 800 x 600.
constexpr unsigned kTextSize = 48;

// The line naming the way to the controls screen: its size at 800 x 600, and its top as a share
// of the window's height, below the difficulty row.
constexpr unsigned kControlsLineSize = 24;
constexpr float kControlsLineShare = 0.92f;

// The origin is a local point: half the unscaled width.
void centreTop(sf::Text& text) { text.setOrigin(0.5f * text.getLocalBounds().width, 0.f); }

}  // namespace

int optionsScreen::result = kResultNotRun;

optionsScreen::optionsScreen(row startRow)
    : m_path(kOptionsPath), m_startRow(startRow < rowCount ? startRow : volumeRow) {
    result = kResultNotRun;
    loadWorkingSettings(settingsReader::options, m_settings, m_path, m_musicVolume, m_effectsVolume, m_difficultyLevel);
    loadTransition(audibleVolume(m_effectsVolume * 5.f));
}

void optionsScreen::setUp(sf::RenderWindow& window) {
    const screenScale screen = screenScale::ofDesktop();
    m_transitionSound.play();

    const sf::Vector2f size(drawnSize(window));
    for (std::size_t i = 0; i < rowCount; ++i)
        m_rows[i].emplace(tr(kRows[i].caption), sf::Vector2f(0.5f * size.x, kRows[i].heightShare * size.y),
                          kRows[i].max, window, screen.bound());

    if (!m_font.loadFromFile(fontPath(assets::captionFont))) reportError("Could not load contb.ttf");
    // The rows are laid out down the screen's height, so their texts grow with the bounding
    // scale to stay inside them.
    const float textScale = screen.bound();
    m_title = sf::Text(tr("Options"), m_font, kTextSize);
    m_title.setScale(textScale, textScale);
    m_title.setFillColor(sf::Color(100, 0, 0, 255));
    m_title.setOrigin(0.f, 0.f);
    m_title.setPosition(0.01f * size.x, 0.01f * size.y);

    for (std::size_t i = 0; i < rowCount; ++i) {
        m_valueTexts[i] = sf::Text(" ", m_font, kTextSize);
        m_valueTexts[i].setScale(textScale, textScale);
        centreTop(m_valueTexts[i]);
        m_valueTexts[i].setPosition(0.5f * size.x, kRows[i].heightShare * size.y);
    }

    // The way to the controls screen, named by the keys in force.
    m_controlsLine = sf::Text(screenText(fillUtf8(trUtf8("{1}: keys, buttons and fire"),
                                                  {shownBoundNames(controlsInForce().bindings, boundAction::take)})),
                              m_font, kControlsLineSize);
    m_controlsLine.setScale(textScale, textScale);
    centreTop(m_controlsLine);
    m_controlsLine.setPosition(0.5f * size.x, kControlsLineShare * size.y);

    m_starfield.emplace(window, 0, screen.width());
    m_starfield->setOverlay(kBackdrop);
    m_hexgrid.emplace(window, 0, screen);

    m_rows[volumeRow]->m_value = rowStart(m_musicVolume);
    m_rows[effectsRow]->m_value = rowStart(m_effectsVolume);
    // A difficulty the rows do not have (a hand-edited file) shows as the one the level plays.
    m_rows[difficultyRow]->m_value = static_cast<unsigned>(tableDifficulty(m_difficultyLevel));
    for (std::size_t i = 0; i < rowCount; ++i) m_rows[i]->m_selected = i == m_startRow;
    // The first frame shows the rows as the keys find them.
    for (auto& row : m_rows) row->refresh();

    // Its volume follows the effects row below.
    m_selectSound.load(assets::selectSound.path, "Could not load select.wav.", 100.f);

    const bool hasMusic = m_music.openFromFile(assets::themeMusic.path);
    if (!hasMusic) reportInfo("Could not open stream for theme.ogg");
    // The record, the music and the select sound follow the rows from here on, not only from
    // the first frame: leaving before it saves what the rows show, not what the file held (or
    // nothing at all when it could not be read).
    followMusicRow();
    followEffectsAndDifficultyRows();
    m_music.setLoop(true);
    if (hasMusic) m_music.play();

    m_selectedRow = m_startRow;
}

void optionsScreen::leave(int where) {
    // A save that fails keeps the old file and reports itself; the player still gets back to
    // the menu.
    opstruct::saveOptions(m_settings, m_path.c_str());
    result = where;
    m_music.stop();
    m_selectSound.stop();
}

bool optionsScreen::handleEvent(sf::RenderWindow& window, const sf::Event& event) {
    const actionSet actions = m_actions.read(event);
    if (event.type == sf::Event::Closed || actions.pressed(action::back)) {
        leave(kBackToMenu);
        return false;
    }
    if (actions.pressed(action::accept)) {
        leave(kOpenControls);
        return false;
    }
    if (actions.pressed(action::nextRow)) {
        m_selectSound.play();
        m_selectedRow = (m_selectedRow + 1) % rowCount;
    }
    // The selected row itself changes its value, after its buttons have seen the event.
    const int change = actions.horizontalPress();
    if (change != 0) m_selectSound.play();
    if (actions.pressed(action::up) && m_selectedRow > 0) {
        --m_selectedRow;
        m_selectSound.play();
    }
    if (actions.pressed(action::down) && m_selectedRow + 1 < rowCount) {
        ++m_selectedRow;
        m_selectSound.play();
    }
    for (auto& row : m_rows) row->update(event, window, change);
    return true;
}

bool optionsScreen::step(sf::RenderWindow& window, sf::Time dt) {
    m_starfield->update(window, dt);
    return true;
}

void optionsScreen::followMusicRow() {
    m_settings.m_volume = sliderVolume(m_rows[volumeRow]->m_value);
    m_musicLevel = static_cast<float>(m_settings.m_volume);
    m_music.setVolume(audibleVolume(m_musicLevel));
}

void optionsScreen::followEffectsAndDifficultyRows() {
    m_settings.m_effects = sliderVolume(m_rows[effectsRow]->m_value);
    m_effectsLevel = static_cast<float>(m_settings.m_effects);
    m_selectSound.setVolume(audibleVolume(m_effectsLevel));
    // The file's own difficulty is written back as it was until the player changes the row.
    const int difficulty = static_cast<int>(m_rows[difficultyRow]->m_value);
    if (difficulty != tableDifficulty(m_difficultyLevel)) m_fileDifficultyStands = false;
    m_settings.m_difficulty = m_fileDifficultyStands ? m_difficultyLevel : difficulty;
}

bool optionsScreen::endSteps(sf::RenderWindow&) {
    followMusicRow();

    // The highlight and the knobs show the row the next key acts on and the values it finds.
    for (std::size_t i = 0; i < rowCount; ++i) {
        m_rows[i]->m_selected = i == m_selectedRow;
        m_rows[i]->refresh();
    }

    // Only the effects row previews its changes, once at the start of each press.
    gui::optionbox& effects = *m_rows[effectsRow];
    if (effects.countDownPress() == 1) m_selectSound.play();
    if (effects.countUpPress() == 1) m_selectSound.play();
    followEffectsAndDifficultyRows();

    showValues();
    return true;
}

void optionsScreen::showValues() {
    const unsigned music = m_rows[volumeRow]->m_value;
    m_valueTexts[volumeRow].setString(music == 0 ? tr("Off") : sf::String(std::to_string(music)));
    m_valueTexts[effectsRow].setString(std::to_string(m_rows[effectsRow]->m_value));
    const unsigned difficulty = m_rows[difficultyRow]->m_value;
    if (difficulty < kDifficulties.size()) {
        const difficultyLook& look = kDifficulties[difficulty];
        m_valueTexts[difficultyRow].setString(tr(look.name));
        m_valueTexts[difficultyRow].setFillColor(sf::Color(look.r, look.g, look.b, 255));
    }
    for (sf::Text& text : m_valueTexts) centreTop(text);
}

std::string optionsScreen::reportedState() const {
    return "options row " + std::to_string(m_selectedRow) + " volume " + std::to_string(m_settings.m_volume) +
           " effects " + std::to_string(m_settings.m_effects) + " difficulty " +
           std::to_string(m_settings.m_difficulty);
}

void optionsScreen::render(sf::RenderWindow& window) {
    // The stars lie under the orange backdrop that covers the window; they and the black behind
    // them are drawn as they show through it instead of drawing it, which spares a pass over
    // every pixel of the window.
    window.clear(throughOverlay(sf::Color::Black, kBackdrop));
    window.draw(*m_starfield);
    window.draw(*m_hexgrid);
    for (const auto& row : m_rows) window.draw(*row);
    window.draw(m_title);
    for (const sf::Text& text : m_valueTexts) window.draw(text);
    window.draw(m_controlsLine);
}

}  // namespace korvane
