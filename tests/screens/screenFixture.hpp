#pragma once
// What the screen tests share: a run folder with the fonts, an 800 x 600 desktop, tiny sound
// files, and a settings file written the way the game writes it.

#include "app/settings.hpp"
#include "base/platform.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace korvane::testing {

class screenTest : public ::testing::Test {
protected:
    screenTest() { overrideDesktopMode(sf::VideoMode(800, 600, 32)); }
    ~screenTest() override {
        overrideDesktopMode(std::nullopt);
        overridePointerPosition(std::nullopt);
    }

    // Ten seconds of silence, long enough to still be playing when a test looks, even in a
    // slow sanitizer build.
    void writeSound(const std::string& relative) const {
        const std::vector<sf::Int16> silence(80000, 0);
        sf::SoundBuffer buffer;
        ASSERT_TRUE(buffer.loadFromSamples(silence.data(), silence.size(), 1, 8000));
        m_folder.write(relative, "");
        ASSERT_TRUE(buffer.saveToFile((m_folder.path() / relative).string()));
    }

    void writeSettings(int volume, int effects, int difficulty) const {
        m_folder.write("data/.keep", "");
        ASSERT_TRUE(opstruct::saveOptions(opstruct{volume, effects, difficulty}, kOptionsPath.c_str()));
    }

    std::optional<opstruct> savedSettings() const {
        opstruct record;
        if (!opstruct::loadOptions(record, kOptionsPath.c_str())) return std::nullopt;
        return record;
    }

    // The same as (music, effects, difficulty), to compare in one expectation.
    std::optional<std::tuple<int, int, int>> savedValues() const {
        const std::optional<opstruct> record = savedSettings();
        if (!record) return std::nullopt;
        return std::make_tuple(record->m_volume, record->m_effects, record->m_difficulty);
    }

    scopedRunFolder m_folder{true};
};

}  // namespace korvane::testing
