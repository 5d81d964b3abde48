// Every screen that reads the settings, fed volumes and difficulties at the ends of int: each
// builds, starts, runs and draws a few frames with defined arithmetic (the sanitizer build
// stops on any overflow or out-of-range float conversion), and what reaches the audio library
// stays within 0..100.
#include "level/levelRig.hpp"
#include "screens/infoScreen.hpp"
#include "screens/loseScreen.hpp"
#include "screens/menuScreen.hpp"
#include "screens/winScreen.hpp"

#include "screens/screenFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;

constexpr int kFrames = 30;

// Builds the screen from the settings file in the run folder, runs it, and returns the
// volumes of the sounds it set up.
using visit = std::function<std::vector<float>(int value)>;

template <class screen>
void runFrames(screen& s) {
    for (int i = 0; i < kFrames; ++i) {
        s.beginFrame(testWindow());
        s.step(testWindow(), kTimePerFrame);
        s.endSteps(testWindow());
    }
    s.render(testWindow());
}

struct screenCase {
    const char* name;
    visit run;
};
void PrintTo(const screenCase& c, std::ostream* out) { *out << c.name; }

void writeFile(int value) { ASSERT_TRUE(opstruct::saveOptions(opstruct{value, value, value}, kOptionsPath.c_str())); }

const screenCase kScreens[] = {
    {"Menu",
     [](int value) {
         writeFile(value);
         menuScreen::result = 0;
         menuScreen menu;
         EXPECT_TRUE(menu.start(testWindow()));
         runFrames(menu);
         return std::vector<float>{menu.transitionSound().getVolume(), menu.selectSound().getVolume()};
     }},
    {"Info",
     [](int value) {
         writeFile(value);
         infoScreen info;
         EXPECT_TRUE(info.start(testWindow()));
         runFrames(info);
         return std::vector<float>{info.m_transitionSound.getVolume(), info.m_tabSound.sound().getVolume()};
     }},
    {"Victory",
     [](int value) {
         writeFile(value);
         winScreen victory;
         EXPECT_TRUE(victory.start(testWindow()));
         runFrames(victory);
         return std::vector<float>{victory.m_sounds[0].sound().getVolume(), victory.m_sounds[1].sound().getVolume()};
     }},
    {"Defeat",
     [](int value) {
         writeFile(value);
         loseScreen defeat;
         EXPECT_TRUE(defeat.start(testWindow()));
         runFrames(defeat);
         return std::vector<float>{defeat.m_sounds[0].sound().getVolume()};
     }},
    {"Level",
     [](int value) {
         levelRig rig(levelSettings{value, value, value});
         EXPECT_TRUE(rig.start());
         rig.skipIntros();
         EXPECT_TRUE(rig.play(kFrames));
         rig.level->render(rig.window);
         // Any difficulty other than 0..3 plays as "Easy as Pie".
         EXPECT_EQ(rig.level->score().lives(), 3);
         const levelScreen& level = *rig.level;
         const levelSounds& sounds = level.sounds();
         return std::vector<float>{sounds.music().getVolume(), sounds.shot().getVolume(), sounds.hit().getVolume(),
                                   sounds.pause().getVolume(), sounds.beep().getVolume()};
     }},
};

struct valueCase {
    const char* name;
    int value;
    float audible;
};
void PrintTo(const valueCase& c, std::ostream* out) { *out << c.name; }

const valueCase kValues[] = {
    {"IntMin", -2147483647 - 1, 0.f},
    {"NearIntMin", -2147483520, 0.f},
    {"NearIntMax", 2147483520, 100.f},
    {"IntMax", 2147483647, 100.f},
};

class ExtremeSettings : public screenTest, public ::testing::WithParamInterface<std::tuple<screenCase, valueCase>> {};

TEST_P(ExtremeSettings, EveryScreenPlaysThemClamped) {
    const auto& [screen, value] = GetParam();
    ::testing::internal::CaptureStdout();
    const std::vector<float> volumes = screen.run(value.value);
    ::testing::internal::GetCapturedStdout();
    ASSERT_FALSE(volumes.empty());
    for (float volume : volumes) EXPECT_FLOAT_EQ(volume, value.audible);
}

INSTANTIATE_TEST_SUITE_P(Ends, ExtremeSettings,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kValues)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
