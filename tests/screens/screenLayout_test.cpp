// Every screen laid out at every size from 640 x 480 to 3840 x 2160 and every shape from
// portrait 9:16 to ultrawide 21:9, measured from the objects themselves (no picture is drawn):
//  - the backgrounds (stars, hex grid) reach every part of the window;
//  - what the player needs lies inside the window, except what slides in from outside;
//  - nothing overlaps what it may not (each scene's table of what may overlap what), and a
//    text stays inside the box it belongs to;
//  - each text, bar, icon and picture keeps its 800 x 600 share of the screen, measured along
//    the axis that bounds the screen, within 0.75 to 1.35 times;
//  - the level lies in its field, centred on the screen, and keeps its shares of the field.

#include "app/settings.hpp"
#include "base/platform.hpp"
#include "language/translation.hpp"
#include "support/catalogFile.hpp"
#include "support/layoutScenes.hpp"
#include "support/scopedLanguage.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>
#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {
namespace {

using testing::element;
using testing::layoutScene;
using testing::sceneLayout;
using testing::scopedRunFolder;

bool overlaps(const sf::FloatRect& a, const sf::FloatRect& b) {
    // A pixel of give: edges that touch do not overlap.
    return a.left + 1.f < b.left + b.width && b.left + 1.f < a.left + a.width && a.top + 1.f < b.top + b.height &&
           b.top + 1.f < a.top + a.height;
}

// Overlapping by at most a twentieth of the smaller one's height.
bool touches(const sf::FloatRect& a, const sf::FloatRect& b) {
    const float depth = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return depth <= 0.05f * std::min(a.height, b.height);
}

bool contains(const sf::FloatRect& outer, const sf::FloatRect& inner) {
    return inner.left >= outer.left - 1.f && inner.top >= outer.top - 1.f &&
           inner.left + inner.width <= outer.left + outer.width + 1.f &&
           inner.top + inner.height <= outer.top + outer.height + 1.f;
}

bool listed(const std::vector<std::pair<std::string, std::string>>& pairs, const std::string& a, const std::string& b) {
    return std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) {
        return (p.first == a && p.second == b) || (p.first == b && p.second == a);
    });
}

// The share of a 16 x 16 sampling of the window that some background piece covers.
double coverage(const std::vector<sf::FloatRect>& pieces, sf::Vector2f size) {
    constexpr int kSamples = 16;
    int covered = 0;
    for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
            const sf::Vector2f at((i + 0.5f) * size.x / kSamples, (j + 0.5f) * size.y / kSamples);
            // A sampling cell counts when a piece lies within it.
            const sf::FloatRect cell(at.x - 0.5f * size.x / kSamples, at.y - 0.5f * size.y / kSamples,
                                     size.x / kSamples, size.y / kSamples);
            if (std::any_of(pieces.begin(), pieces.end(), [&](const sf::FloatRect& p) { return overlaps(p, cell); }))
                ++covered;
        }
    }
    return covered / double(kSamples * kSamples);
}

struct sizeCase {
    unsigned width, height;
};

class ScreenLayout : public ::testing::Test {
protected:
    void SetUp() override {
        overridePointerPosition(sf::Vector2i(-50, -50));
        folder.write("data/.keep", "");
        ASSERT_TRUE(opstruct::saveOptions(opstruct{40, 40, 1}, kOptionsPath.c_str()));
    }
    void TearDown() override {
        overrideDesktopMode(std::nullopt);
        overridePointerPosition(std::nullopt);
    }
    sceneLayout measure(const layoutScene& scene, sf::Vector2u size) {
        overrideDesktopMode(sf::VideoMode(size.x, size.y, 32));
        return scene.measure(testing::layoutWindow(size), folder);
    }
    // Every scene at each size against its own layout at 800 x 600.
    void checkEveryScene(const std::vector<sizeCase>& sizes, bool shares = true) {
        for (const layoutScene& scene : testing::layoutScenes()) {
            const sceneLayout design = measure(scene, {800, 600});
            std::map<std::string, sf::FloatRect> designed;
            for (const element& e : design.elements) designed[e.name] = e.bounds;
            for (const sizeCase& s : sizes) {
                const sf::Vector2f size(float(s.width), float(s.height));
                SCOPED_TRACE(scene.name + " at " + std::to_string(s.width) + "x" + std::to_string(s.height));
                const sceneLayout layout = measure(scene, {s.width, s.height});
                if (std::getenv("KORVANE_LAYOUT_PRINT")) {
                    for (const element& e : layout.elements)
                        std::printf("%s %ux%u %s: %.0f %.0f %.0f %.0f\n", scene.name.c_str(), s.width, s.height,
                                    e.name.c_str(), e.bounds.left, e.bounds.top, e.bounds.width, e.bounds.height);
                    for (const auto& [layer, pieces] : layout.backgrounds)
                        std::printf("%s %ux%u %s coverage %.3f\n", scene.name.c_str(), s.width, s.height, layer.c_str(),
                                    coverage(pieces, size));
                }
                const sf::FloatRect window(0.f, 0.f, size.x, size.y);
                // The level's shares are of its field, which lies whole on the screen and centred.
                const sf::FloatRect field = layout.field.value_or(window);
                EXPECT_TRUE(contains(window, field)) << "the field leaves the screen";
                EXPECT_NEAR(field.left + 0.5f * field.width, 0.5f * size.x, 1.f) << "the field is off centre";
                EXPECT_NEAR(field.top + 0.5f * field.height, 0.5f * size.y, 1.f) << "the field is off centre";
                const float bound = std::min(field.width / 800.f, field.height / 600.f);
                const sf::FloatRect inField(0.f, 0.f, field.width, field.height);

                // Each layer on its own: a sampling cell may miss the random stars now and then; a
                // missing band may not.
                for (const auto& [layer, pieces] : layout.backgrounds) {
                    EXPECT_GE(coverage(pieces, size), 0.98) << layer;
                }
                for (const element& e : layout.elements) {
                    if (!e.mayLeave) {
                        EXPECT_TRUE(contains(inField, e.bounds)) << e.name << " leaves the window";
                    }
                    const auto at800 = designed.find(e.name);
                    if (!shares || !e.keepsShare || at800 == designed.end()) continue;
                    for (const auto& [now, then] : {std::pair{e.bounds.width, at800->second.width},
                                                    std::pair{e.bounds.height, at800->second.height}}) {
                        if (then <= 0.f) continue;
                        const float share = now / bound / then;
                        EXPECT_TRUE(share >= 0.75f && share <= 1.35f)
                            << e.name << " keeps " << share << " of its share";
                    }
                }
                for (std::size_t i = 0; i < layout.elements.size(); ++i) {
                    for (std::size_t j = i + 1; j < layout.elements.size(); ++j) {
                        const element& a = layout.elements[i];
                        const element& b = layout.elements[j];
                        if (listed(layout.mayOverlap, a.name, b.name)) continue;
                        if (listed(layout.mayTouch, a.name, b.name)) {
                            EXPECT_TRUE(touches(a.bounds, b.bounds)) << a.name << " overlaps " << b.name;
                            continue;
                        }
                        EXPECT_FALSE(overlaps(a.bounds, b.bounds)) << a.name << " overlaps " << b.name;
                    }
                }
                for (const auto& [inner, outer] : layout.staysInside) {
                    const auto find = [&](const std::string& name) {
                        return std::find_if(layout.elements.begin(), layout.elements.end(),
                                            [&](const element& e) { return e.name == name; });
                    };
                    ASSERT_NE(find(inner), layout.elements.end()) << inner;
                    ASSERT_NE(find(outer), layout.elements.end()) << outer;
                    EXPECT_TRUE(contains(find(outer)->bounds, find(inner)->bounds)) << inner << " leaves " << outer;
                }
            }
        }
    }
    scopedRunFolder folder{true};
};

TEST_F(ScreenLayout, EveryScreenFitsEverySizeAndShape) {
    checkEveryScene({{640, 480},
                     {800, 600},
                     {1366, 768},
                     {1920, 1080},
                     {2560, 1080},
                     {3440, 1440},
                     {2560, 1440},
                     {3840, 2160},
                     {1080, 1920}});
}

// Each shipped language's texts, and the pseudo-language's a third longer than the English, stay
// inside their buttons, panels and tabs and the screen, and overlap nothing, at the four shapes.
// (Their shares of the screen are the English test's: a text the panel's width breaks into more
// lines at one size than at another keeps no share line by line.)
TEST_F(ScreenLayout, EveryScreenFitsInEveryLanguage) {
    const std::vector<std::string> languages = testing::builtLanguages();
    ASSERT_FALSE(languages.empty());
    for (const std::string& language : languages) {
        SCOPED_TRACE("in " + language);
        const testing::scopedLanguage inForce(language);
        ASSERT_TRUE(inForce.on());
        checkEveryScene({{800, 600}, {1920, 1080}, {2560, 1080}, {1080, 1920}}, false);
    }
}

}  // namespace
}  // namespace korvane
