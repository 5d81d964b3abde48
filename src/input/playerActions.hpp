#pragma once
// Keys and gamepads become the game's own actions here and nowhere else: screens react to what
// the player asks for, never to a device. Pads are read through the multimedia library's own
// joystick events; the buttons are numbered as Linux numbers a common pad's (A 0, B 1, the right
// shoulder 5, Back 6, Start 7), and the left stick and the D-pad move as the arrows do.

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Joystick.hpp>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace korvane {

enum class action : unsigned {
    up,
    down,
    left,
    right,
    accept,       // Return, A: take the chosen item
    back,         // Escape, B, Back: go back to the menu
    quit,         // Escape: quit the game from the menu (no single pad button quits)
    leave,        // Escape, Back: leave the level
    dismiss,      // Escape, A, B, Back: end a screen that would end by itself
    fire,         // Space, A
    pause,        // P, Start
    nextRow,      // Tab
    clearWave,    // Delete, practice
    callBoss,     // B, practice
    winLevel,     // F, practice
    loseLevel,    // L, practice
    loseLife,     // K, practice
    fastForward,  // F, the right shoulder button: a replay plays at four times speed while held
    interrupted,  // the window lost the focus, or a pad was unplugged: the player is away
    count
};

// What one event asked for: the actions it starts and the ones it ends. A stick pushed straight
// across ends one direction and starts the other in the same event.
class actionSet {
public:
    // The actions pressed together by one key or button.
    static constexpr actionSet of(std::initializer_list<action> actions) {
        actionSet set;
        for (const action what : actions) set.m_pressed |= bit(what);
        return set;
    }

    bool pressed(action what) const { return (m_pressed & bit(what)) != 0; }
    bool released(action what) const { return (m_released & bit(what)) != 0; }
    void press(action what) { m_pressed |= bit(what); }
    void release(action what) { m_released |= bit(what); }
    // Presses, or releases, every action `binding` presses.
    void press(const actionSet& binding) { m_pressed |= binding.m_pressed; }
    void release(const actionSet& binding) { m_released |= binding.m_pressed; }
    // +1 for right alone, -1 for left alone, else 0.
    int horizontalPress() const { return (pressed(action::right) ? 1 : 0) - (pressed(action::left) ? 1 : 0); }

private:
    static constexpr std::uint32_t bit(action what) { return std::uint32_t{1} << static_cast<unsigned>(what); }
    std::uint32_t m_pressed = 0;
    std::uint32_t m_released = 0;
};

// The stick counts as pushed past this share of its travel and as let go below the second one,
// so a stick resting near the edge neither repeats nor flickers.
inline constexpr float kStickPressPercent = 25.f;
inline constexpr float kStickReleasePercent = 15.f;

class controlBindings;

// Reads events into actions through the player's bindings. Each screen keeps one: it remembers
// where each pad's stick and D-pad were, so a stick held over the dead zone is one press until
// it comes back.
class actionReader {
public:
    // Reads through the bindings in force (controlsInForce), as they are at each event.
    actionReader();
    // Reads through `bindings`, which outlive the reader.
    explicit actionReader(const controlBindings& bindings) : m_bindings(&bindings) {}

    actionSet read(const sf::Event& event);

private:
    const controlBindings* m_bindings;
    // -1, 0 or +1 along each axis the game reads, per pad.
    using axisStates = std::array<std::int8_t, 4>;
    std::array<axisStates, sf::Joystick::Count> m_axes{};
};

}  // namespace korvane
