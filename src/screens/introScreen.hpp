#pragma once
// The seven-second title sequence at start-up: the logo slides down and fades away, the second
// picture fades in, then the screen fades to black. It reads no input and cannot be skipped.

#include "base/frameLoop.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

namespace korvane {

class introScreen : public frameScreen {
public:
    // 0 until the sequence first plays, then 1 for good: it plays once per program run.
    static int result;

    introScreen();

    // Plays the sequence against the wall clock.
    void run(sf::RenderWindow& window);
    // The same, with the phases read from the given clock.
    void run(sf::RenderWindow& window, stepClock& sequenceClock);

    // Everything run does before its frames; false when the sequence has already played.
    bool start(sf::RenderWindow& window, stepClock& sequenceClock);

    bool readsEvents() const override { return false; }
    bool handleEvent(sf::RenderWindow& window, const sf::Event& event) override;
    bool beginFrame(sf::RenderWindow& window) override;
    bool step(sf::RenderWindow& window, sf::Time dt) override;
    void render(sf::RenderWindow& window) override;
    // "intro logo" while the logo shows, "intro picture" while the second picture shows whole
    // (the closing fade not yet halfway), otherwise "intro dark".
    std::string reportedState() const override;

    const sf::Sprite& logo() const { return m_logo; }
    const sf::RectangleShape& overlay() const { return m_overlay; }

protected:
    int& resultSlot() override { return result; }
    bool keepsKeyRepeat() const override { return true; }  // it reads no keys at all
    void setUp(sf::RenderWindow& window) override;

private:
    float elapsed() const { return m_sequenceClock->getElapsedTime().asSeconds(); }

    stepClock* m_sequenceClock = nullptr;
    float m_logoDrop = 1.f;  // desktop height / 600: how far the logo drops in
    sf::Texture m_texture;
    bool m_hasPicture = false;
    sf::Sprite m_logo;
    sf::RectangleShape m_overlay;
    sf::Time m_logoTimer;     // A: the slide and the fade-out
    sf::Time m_pictureTimer;  // B: the second picture's fade-in, from 3 s on
    sf::Time m_fadeTimer;     // C: the closing fade to black
};

}  // namespace korvane
