#pragma once
// Small files for the game objects' tests: pictures of a given size and short silent sounds,
// written relative to the working directory (a scopedRunFolder).

#include "thor/Animations/Animator.hpp"
#include "thor/Animations/FrameAnimation.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace korvane::testing {

inline void writePicture(const std::string& path, unsigned width, unsigned height) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    sf::Image image;
    image.create(width, height, sf::Color::White);
    image.saveToFile(path);
}

inline void writeSilence(const std::string& path, float seconds) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::vector<sf::Int16> samples(static_cast<std::size_t>(seconds * 8000.f), 0);
    sf::SoundBuffer buffer;
    buffer.loadFromSamples(samples.data(), samples.size(), 1, 8000);
    buffer.saveToFile(path);
}

inline void loadSilence(sf::SoundBuffer& buffer, float seconds) {
    const std::vector<sf::Int16> samples(static_cast<std::size_t>(seconds * 8000.f), 0);
    buffer.loadFromSamples(samples.data(), samples.size(), 1, 8000);
}

// What the level passes to every hit test: the explosion sprite with its animator playing
// "explode", one sound and two distinguishable buffers.
struct explosionKit {
    explosionKit() {
        loadSilence(explosionBuffer, 0.5f);
        loadSilence(hitBuffer, 0.25f);
        animator.addAnimation(id, thor::FrameAnimation(), sf::seconds(1.f));
    }
    sf::Sprite explosion;
    sf::Sound sound;
    sf::SoundBuffer explosionBuffer;
    sf::SoundBuffer hitBuffer;
    thor::Animator<sf::Sprite, std::string> animator;
    const std::string id = "explode";
};

// The "Could not load ..." lines among captured console text (the multimedia library adds
// lines of its own).
inline std::vector<std::string> loadFailures(const std::vector<std::string>& all) {
    std::vector<std::string> ours;
    std::copy_if(all.begin(), all.end(), std::back_inserter(ours),
                 [](const std::string& line) { return line.rfind("Could not load", 0) == 0; });
    return ours;
}

}  // namespace korvane::testing
