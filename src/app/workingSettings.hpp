#pragma once
// How each screen takes its settings from the file when it is built: what working copy it keeps,
// what it prints, the line it reports when the file cannot be read and the values it falls back
// to. One table holds a row per screen; every screen calls loadWorkingSettings with its own.

#include "app/settings.hpp"
#include "base/volume.hpp"

#include <string>

namespace korvane {

// The screens that read the settings file in their constructors.
enum class settingsReader { menu, info, options, victory, defeat, level };

// The three working values: music volume, effects volume and difficulty.
struct workingSettings {
    int musicVolume;
    int effectsVolume;
    int difficulty;
};

// One screen's way of loading the settings.
struct settingsLoading {
    settingsReader screen;
    // The working volumes are the loaded ones divided by this (integer division): 1 keeps them,
    // 5 turns them into the options screen's slider steps. The difficulty is kept as loaded.
    int volumeDivisor;
    // On success, the three loaded values go to the standard output, one per line.
    bool printsLoaded;
    // Then, loaded or not, the working copy again, one per line, read as unsigned numbers.
    bool echoesWorkingCopy;
    // The line on the standard error stream when the file cannot be read.
    const char* failure;
    // The working values when the file cannot be read.
    workingSettings fallback;
};

const settingsLoading& settingsLoadingFor(settingsReader screen);

// Loads `record` from `path` the way `screen` does and returns its working copy. On failure the
// record is left as the reader left it; the level, which keeps the record itself, takes the
// fallback into it.
workingSettings loadWorkingSettings(settingsReader screen, opstruct& record, const std::string& path);

// The same, with the working copy stored in a screen's own three values: unsigned in the menu,
// info, victory and defeat screens, int in the options screen.
template <class Number>
void loadWorkingSettings(settingsReader screen, opstruct& record, const std::string& path, Number& musicVolume,
                         Number& effectsVolume, Number& difficulty) {
    const workingSettings working = loadWorkingSettings(screen, record, path);
    musicVolume = static_cast<Number>(working.musicVolume);
    effectsVolume = static_cast<Number>(working.effectsVolume);
    difficulty = static_cast<Number>(working.difficulty);
}

// The members of a screen that keeps the record as read, the file it came from and an unsigned
// working copy (the menu, info, victory and defeat screens); the screen derives from it, and
// the record is loaded before the screen's own members are built.
struct settingsCopy {
    explicit settingsCopy(settingsReader screen) : m_path(kOptionsPath) {
        loadWorkingSettings(screen, m_settings, m_path, m_musicVolume, m_effectsVolume, m_difficultyLevel);
    }

    opstruct m_settings;
    std::string m_path;
    unsigned m_musicVolume = 0;
    unsigned m_effectsVolume = 0;
    unsigned m_difficultyLevel = 0;
};

// A working volume is kept unsigned by most screens, so a negative volume from a hand-edited
// file has wrapped round; read it back as the number in the file, so that it means silence,
// not full blast.
inline float workingVolume(unsigned volume, float share = 1.f) {
    return audibleVolume(static_cast<float>(static_cast<int>(volume)) * share);
}

}  // namespace korvane
