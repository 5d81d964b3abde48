/*
 * Checks the boss from assembly to attack: where its parts are placed, how eyes, jaw, sway and
 * voice run on their timers, when volleys are fired and how projectiles strike the ship. Setup
 * loads the files and places the parts, so it comes before everything else. After that each
 * behaviour has its own call, and the tests set the state or a timer directly and then make a few
 * calls. Attacks put projectiles into two lists, shots and missiles, which the hit test later
 * empties. Expected numbers are worked out from known part sizes and fixed steps.
 */
#include "objects/killer.hpp"

#include "base/frameLoop.hpp"
#include "objects/objectFixtures.hpp"
#include "objects/player.hpp"
#include "support/testWindow.hpp"

#include <SFML/Graphics/RenderTexture.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <list>
#include <map>
#include <vector>

namespace korvane {
namespace {

using ::testing::ElementsAre;
using testing::scopedRunFolder;

// Parts of known sizes, so that every placement rule shows in the positions.
void writeBossParts() {
    // Most left and right parts differ in width, so a mix-up of the two sides shows in the
    // positions.
    const struct {
        const char* name;
        unsigned width;
        unsigned height;
    } parts[] = {{"killerHelmet", 90, 40},       {"killerFace", 72, 50},          {"killerLeftEar", 20, 30},
                 {"killerRightEar", 22, 30},     {"killerLeftEarring", 8, 10},    {"killerRightEarring", 6, 10},
                 {"killerLeftMandible", 14, 20}, {"killerRightMandible", 16, 20}, {"killerLeftTooth", 5, 6},
                 {"killerRightTooth", 7, 6}};
    for (const auto& part : parts) {
        testing::writePicture(std::string("img/") + part.name + ".png", part.width, part.height);
    }
}

TEST(KillerSetup, AssemblesTheFaceAboveTheTopEdge) {
    scopedRunFolder folder;
    writeBossParts();
    killer boss;
    ::testing::internal::CaptureStderr();
    // Scale 2 differs from 1, so an offset that misses the scale gives a wrong position.
    boss.setup(testing::testWindow(), 2.f);
    ::testing::internal::GetCapturedStderr();

    // At scale 2: helmet 180 x 80, face 144 x 100, ears 40 / 44 x 60, earrings 16 / 12 x 20,
    // mandibles 28 / 32 x 40, teeth 10 / 14 x 12.
    const std::vector<std::pair<killer::partId, sf::Vector2f>> expected{
        {killer::helmet, {160.f, -200.f}},      {killer::face, {180.f, -132.f}},
        {killer::leftEar, {140.f, -132.f}},     {killer::rightEar, {324.f, -132.f}},
        {killer::leftCannon, {120.f, -162.f}},  {killer::rightCannon, {346.f, -162.f}},
        {killer::leftEarring, {140.f, -72.f}},  {killer::rightEarring, {356.f, -72.f}},
        {killer::leftTooth, {242.f, -32.f}},    {killer::rightTooth, {252.f, -32.f}},
        {killer::leftMandible, {194.f, -32.f}}, {killer::rightMandible, {308.f, -32.f}},
    };
    // Most parts hang on the face at 180, which is 144 wide. The left ear ends where it begins,
    // 180 - 40 = 140, and the right one starts where it ends, 324. Cannons sit half an ear
    // outwards and upwards, 140 - 20 = 120 and -132 - 30 = -162. Earrings hang below the ears at
    // -132 + 60 = -72, and the teeth meet at the middle, 252.
    for (const auto& [id, position] : expected) {
        EXPECT_FLOAT_EQ(boss.part(id).getPosition().x, position.x) << "part " << id;
        EXPECT_FLOAT_EQ(boss.part(id).getPosition().y, position.y) << "part " << id;
        EXPECT_EQ(boss.part(id).getScale(), sf::Vector2f(2.f, 2.f)) << "part " << id;
    }
    // The origin is at the middle of the top edge, in unscaled pixels: 14 / 2 and 16 / 2. The
    // mandibles turn around it. Their position names that point too, so the left one is at 180 + 7
    // x 2 = 194.
    EXPECT_EQ(boss.part(killer::leftMandible).getOrigin(), sf::Vector2f(7.f, 0.f));
    EXPECT_EQ(boss.part(killer::rightMandible).getOrigin(), sf::Vector2f(8.f, 0.f));
    // The cannons have no pictures of their own; they show the ears' textures.
    EXPECT_EQ(boss.part(killer::leftCannon).getTexture(), boss.part(killer::leftEar).getTexture());
    EXPECT_EQ(boss.part(killer::rightCannon).getTexture(), boss.part(killer::rightEar).getTexture());
    // The eyes start a tenth of the face's width and a fifth of its height into it: 180 + 14.4 and
    // -132 + 20.
    EXPECT_FLOAT_EQ(boss.m_eyes.getPosition().x, 194.4f);
    EXPECT_FLOAT_EQ(boss.m_eyes.getPosition().y, -112.f);
    EXPECT_EQ(boss.m_eyes.getSize(), sf::Vector2f(140.f, 40.f));
    EXPECT_EQ(boss.m_eyes.getFillColor(), sf::Color::Yellow);
    EXPECT_EQ(boss.m_health, 100);
    EXPECT_EQ(boss.m_state, 0);
}

TEST(KillerDraw, EyesLieUnderTheFace) {
    scopedRunFolder folder;
    testing::writePicture("img/killerFace.png", 72, 50);  // white; the eyes reach 5.2 px past it
    killer boss;
    ::testing::internal::CaptureStderr();
    boss.setup(testing::testWindow(), 1.f);
    ::testing::internal::GetCapturedStderr();
    // Setup leaves the boss above the top edge, at negative y, where the canvas would show nothing
    // of it.
    boss.moveParts(0.f, 300.f);
    // Kept for the life of the program: the software GL driver leaks when a drawing context
    // is destroyed.
    static sf::RenderTexture& canvas = *new sf::RenderTexture;
    // The canvas outlives the test, so it is created just once, even when tests are repeated in
    // one process.
    ASSERT_TRUE(canvas.getSize().x > 0 || canvas.create(400, 300));
    canvas.clear(sf::Color::Black);
    canvas.draw(boss);
    // The texture may be read only after display has brought it up to date with what was drawn.
    canvas.display();
    const sf::Image pixels = canvas.getTexture().copyToImage();
    // The two samples need both rectangles: the first point lies in the eyes and under the face,
    // the second 2 px past the face, still within the 5.2 px by which the eyes stick out.
    const sf::FloatRect eyes = boss.m_eyes.getGlobalBounds();
    const sf::FloatRect face = boss.part(killer::face).getGlobalBounds();
    // Inside the face: the face covers the eyes. Past the face's right edge they show.
    EXPECT_EQ(pixels.getPixel(static_cast<unsigned>(eyes.left + 5.f), static_cast<unsigned>(eyes.top + 5.f)),
              sf::Color::White);
    EXPECT_EQ(
        pixels.getPixel(static_cast<unsigned>(face.left + face.width + 2.f), static_cast<unsigned>(eyes.top + 5.f)),
        sf::Color::Yellow);
}

TEST(KillerSetup, ReportsEveryMissingFileInLoadOrder) {
    scopedRunFolder folder;
    killer boss;
    ::testing::internal::CaptureStderr();
    boss.setup(testing::testWindow(), 1.f);
    // The match is on order and count as well as text. The face is loaded before the helmet, whose
    // place it later depends on or not, and the two sounds come last; their lines end in a full
    // stop, unlike those of the pictures.
    EXPECT_THAT(testing::loadFailures(testing::lines(::testing::internal::GetCapturedStderr())),
                ElementsAre("Could not load killerFace.png", "Could not load killerHelmet.png",
                            "Could not load killerLeftEar.png", "Could not load killerRightEar.png",
                            "Could not load killerLeftEarring.png", "Could not load killerRightEarring.png",
                            "Could not load killerLeftMandible.png", "Could not load killerRightMandible.png",
                            "Could not load killerLeftTooth.png", "Could not load killerRightTooth.png",
                            "Could not load particle.png", "Could not load evil laugh.wav.",
                            "Could not load destroy all humanoids.wav."));
}

// A boss without pictures: every part at the helmet's corner (160, -100 × scale).
class Killer : public ::testing::Test {
protected:
    // The capture covers setup alone, so tests of this fixture are free to capture standard error
    // themselves.
    void SetUp() override {
        ::testing::internal::CaptureStderr();
        boss.setup(testing::testWindow(), 1.f);
        ::testing::internal::GetCapturedStderr();
    }

    // The folder comes before the boss, so it exists while the boss is built and is removed after
    // it.
    scopedRunFolder folder;
    killer boss;
};

struct eyeCase {
    int state;
    // The calls add up on one timer. An empty list checks the colour left by setup.
    std::vector<float> calls;  // seconds per pulseEyes call
    sf::Color fill;
};

class KillerEyes : public Killer, public ::testing::WithParamInterface<eyeCase> {};

// State 0 moves between blue and green, state 1 between red and yellow. After 1 s green is 74 and,
// in state 0, blue is 255 - 74 = 181. A call that passes 2 s leaves the colour alone, which is why
// 1 s and then 1.5 s still show 74. The call after it runs the other way, so 1 s later green is
// 181.
TEST_P(KillerEyes, PulseBetweenTheStatesColours) {
    boss.m_state = GetParam().state;
    for (float seconds : GetParam().calls) boss.pulseEyes(sf::seconds(seconds));
    EXPECT_EQ(boss.m_eyes.getFillColor(), GetParam().fill);
}

// easeSineIn(1, 0, 255, 2) is 74.6; past 2 s the curve reaches 255 and the colour is kept.
INSTANTIATE_TEST_SUITE_P(Pulse, KillerEyes,
                         ::testing::Values(eyeCase{0, {}, {255, 255, 0, 255}}, eyeCase{0, {1.f}, {0, 74, 181, 255}},
                                           eyeCase{1, {1.f}, {255, 74, 0, 255}},
                                           eyeCase{0, {1.f, 1.5f}, {0, 74, 181, 255}},
                                           eyeCase{0, {2.5f, 0.f}, {0, 255, 0, 255}},
                                           eyeCase{0, {2.5f, 0.f, 1.f}, {0, 181, 74, 255}},
                                           eyeCase{1, {2.5f, 0.f, 1.f}, {255, 181, 0, 255}}));

struct jawCase {
    int state;
    float scale;
    float seconds;
    float rotation;  // of the left mandible after one call; the right one turns the other way
};

class KillerJaw : public Killer, public ::testing::WithParamInterface<jawCase> {};

// In state 0 the opening fits scale x 2^(10 x (t - 1)): 0.5 s gives 2^-5 = 0.03125. State 1 swings
// five times as wide in a quarter of the time: at 0.125 s and scale 1 it is 5 x 2^-5 = 0.15625.
TEST_P(KillerJaw, OpensByTheStatesSwing) {
    boss.m_state = GetParam().state;
    boss.animateMandibles(sf::seconds(GetParam().seconds), GetParam().scale);
    EXPECT_NEAR(boss.part(killer::leftMandible).getRotation(), GetParam().rotation, 1e-4f);
    // SFML reports angles from 0 up to 360, so turning the other way by r reads as 360 - r.
    EXPECT_NEAR(boss.part(killer::rightMandible).getRotation(), 360.f - GetParam().rotation, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Swing, KillerJaw,
                         ::testing::Values(jawCase{0, 1.f, 0.5f, 0.03125f}, jawCase{0, 2.f, 1.f, 2.f},
                                           jawCase{1, 2.f, 0.25f, 10.f}, jawCase{1, 1.f, 0.125f, 0.15625f}));

TEST_F(Killer, MandiblesSnapShutWhenAClosingHalfCycleEnds) {
    const sf::Sprite& left = boss.part(killer::leftMandible);
    // This call runs past 1 s by itself and still opens the jaw; the turn comes with the next
    // call.
    boss.animateMandibles(sf::seconds(1.01f), 1.f);  // opens by 2^0.1
    EXPECT_NEAR(left.getRotation(), 1.0718f, 1e-3f);
    boss.animateMandibles(sf::seconds(0.5f), 1.f);  // passes 1 s: now closing, from 0
    EXPECT_EQ(boss.m_jaw.sign(), -1);
    EXPECT_NEAR(left.getRotation(), 1.0718f, 1e-3f);
    // Closing by 2^(10 x 0.1) = 2 from 1.0718 gives -0.9282, which is read as 359.0718.
    boss.animateMandibles(sf::seconds(1.1f), 1.f);  // closes by 2, past shut
    EXPECT_NEAR(left.getRotation(), 360.f - 0.9282f, 1e-3f);
    // Without the snap this overshoot would stay, and later swings would start from a jaw that is
    // not shut.
    boss.animateMandibles(sf::seconds(0.5f), 1.f);  // the closing half ends: snapped to 0
    EXPECT_EQ(left.getRotation(), 0.f);
    EXPECT_EQ(boss.part(killer::rightMandible).getRotation(), 0.f);
    EXPECT_EQ(boss.m_jaw.sign(), 1);
}

struct swayCase {
    int state;
    float timer;    // sway timer before the call
    float seconds;  // dt
    sf::Vector2f move;
};

class KillerSway : public Killer, public ::testing::WithParamInterface<swayCase> {};

// sx = 2, sy = 3. easeBackOut at half its duration is -0.08770.
TEST_P(KillerSway, MovesEveryCallByTheStatesCurve) {
    boss.m_state = GetParam().state;
    // Setting the timer puts the sway next to its turning point without running seconds of steps.
    boss.m_sway.set(sf::seconds(GetParam().timer));
    const sf::Vector2f helmet = boss.part(killer::helmet).getPosition();
    const sf::Vector2f eyes = boss.m_eyes.getPosition();
    boss.move(sf::seconds(GetParam().seconds), 2.f, 3.f);
    const sf::Vector2f moved = boss.part(killer::helmet).getPosition() - helmet;
    EXPECT_NEAR(moved.x, GetParam().move.x, 1e-3f);
    EXPECT_NEAR(moved.y, GetParam().move.y, 1e-3f);
    // The eyes are a separate shape, not one of the numbered parts, so they have to be moved along
    // explicitly or they would slide off the face.
    EXPECT_EQ(boss.m_eyes.getPosition() - eyes, moved);
}

// The sideways move is largest at the start of a swing and 0 at its end, while the downward one
// grows with time. Ending at 5 s gives 3 x 5 / 12 = 1.25 down. A turn starts the curve over in the
// other direction: 10 x 2 = 20 px left and none down, or 20 x 2 = 40 when enraged.
INSTANTIATE_TEST_SUITE_P(States, KillerSway,
                         ::testing::Values(swayCase{0, 5.f, 0.1f, {-20.f, 0.f}},   // turns back at 5 s, still moves
                                           swayCase{0, 4.9f, 0.1f, {0.f, 1.25f}},  // reaches the end of the curve
                                           swayCase{0, 0.f, 2.5f, {-1.7540f, 0.625f}},  // 10 × sx × E, sy × t / 12
                                           swayCase{1, 3.f, 0.1f, {-40.f, 0.f}},        // enraged turns back at 3 s
                                           swayCase{1, 0.f, 1.5f, {-3.5080f, 0.5625f}}));  // 20 × sx × E, sy × t / 8

TEST_F(Killer, TauntsEveryTenSecondsAndReportsWhenTheVoiceIsSilent) {
    // The 10 s added here are judged by the next call, not by this one, so passing the limit takes
    // one more step.
    boss.updateVoice(sf::seconds(10.f));
    boss.updateVoice(kTimePerFrame);  // exactly 10 s is not past
    EXPECT_FALSE(boss.m_voiceFlipped);
    EXPECT_TRUE(boss.m_voiceStopped);
    boss.updateVoice(kTimePerFrame);  // past 10 s: flips to the second taunt
    EXPECT_TRUE(boss.m_voiceFlipped);
    EXPECT_EQ(boss.m_taunt.sign(), -1);
    // Flipping and playing are separate calls: this one picks the buffer for the new direction and
    // clears the flag, so the taunt is started once and not at each step.
    boss.updateVoice(kTimePerFrame);
    EXPECT_EQ(boss.m_voice.getBuffer(), &boss.m_humanoidsBuffer);
    EXPECT_FALSE(boss.m_voiceFlipped);
    EXPECT_EQ(boss.m_voiceCount, 0);
}

TEST(KillerVoice, VoiceStopsBeingSilentWhileATauntPlays) {
    scopedRunFolder folder;
    // Five seconds of silence outlast the checks, so the voice does not run out between two calls.
    testing::writeSilence("sound/evil laugh.wav", 5.f);
    testing::writeSilence("sound/destroy all humanoids.wav", 5.f);
    killer boss;
    ::testing::internal::CaptureStderr();
    boss.setup(testing::testWindow(), 1.f);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(boss.m_voice.getVolume(), 100.f);
    // The voice carries on at health 0.
    boss.m_health = 0;
    boss.updateVoice(sf::seconds(10.5f));
    boss.updateVoice(kTimePerFrame);
    // The flip has happened but nothing plays yet, so the voice still counts as silent.
    EXPECT_TRUE(boss.m_voiceStopped);
    boss.updateVoice(kTimePerFrame);  // plays "destroy all humanoids" once
    EXPECT_EQ(boss.m_voice.getBuffer(), &boss.m_humanoidsBuffer);
    EXPECT_FALSE(boss.m_voiceStopped);
    boss.updateVoice(kTimePerFrame);
    EXPECT_FALSE(boss.m_voiceStopped);
    // Stopping by hand stands for the taunt running out and saves waiting for it.
    boss.m_voice.stop();  // the taunt ends
    boss.updateVoice(kTimePerFrame);
    EXPECT_TRUE(boss.m_voiceStopped);

    // Ten seconds on it laughs again.
    boss.updateVoice(sf::seconds(10.f));
    boss.updateVoice(kTimePerFrame);
    boss.updateVoice(kTimePerFrame);
    EXPECT_EQ(boss.m_voice.getBuffer(), &boss.m_laughBuffer);
    EXPECT_FALSE(boss.m_voiceStopped);
    boss.m_voice.stop();
}

// Volleys, driven by whole steps of 1/60 s with sx = 2 and sy = 3.
class KillerVolleys : public Killer {
protected:
    // Projectiles are built during the tests, after the capture in the base setup has ended. With
    // these pictures in place they do not print load failures at each volley.
    void SetUp() override {
        for (const char* name : {"shot", "fireshot", "slimeshot", "spiralshot", "laser", "missile"}) {
            testing::writePicture(std::string("img/") + name + ".png", 1, 1);
        }
        Killer::SetUp();
        // Brings the boss down from above the top edge, from y -100 to 100.
        boss.moveParts(0.f, 200.f);
    }
    // Runs one step and returns the kinds appended to the shots and to the missiles.
    std::vector<int> step() {
        // New projectiles are found by position: whatever lies past the old length was added in
        // this step. That holds as long as an attack appends at the end and removes nothing.
        const std::size_t shots = boss.m_shots.size();
        const std::size_t missiles = boss.m_missiles.size();
        boss.attack(kTimePerFrame, 2.f, 3.f);
        std::vector<int> fired;
        for (auto it = std::next(boss.m_shots.begin(), static_cast<std::ptrdiff_t>(shots)); it != boss.m_shots.end();
             ++it) {
            fired.push_back(it->m_kind);
        }
        for (auto it = std::next(boss.m_missiles.begin(), static_cast<std::ptrdiff_t>(missiles));
             it != boss.m_missiles.end(); ++it) {
            fired.push_back(it->m_kind);
        }
        return fired;
    }
};

TEST_F(KillerVolleys, FireOnTheEdgesOfTheirCycles) {
    // Earrings every tenth of a second in the second quarter of each half second, cannons when
    // the half second passes, missiles when three seconds pass.
    std::map<int, std::vector<int>> expected{{16, {8, 8}}, {23, {8, 8}}, {30, {8, 8}}, {31, {6, 6}},   {48, {8, 8}},
                                             {55, {8, 8}}, {62, {8, 8}}, {63, {6, 6}}, {181, {10, 10}}};
    // Steps are 16,666 us, slightly under 1/60 s, which moves the edges. Fifteen steps fall just
    // short of 0.25 s, so the first earring pair comes at step 16. Six more are 0.099996 s, short
    // of a tenth, so the next comes at step 23. Thirty fall short of 0.5 s, so the cannons fire at
    // step 31, and 180 fall short of 3 s, so missiles come at 181.
    for (int n = 1; n <= 190; ++n) {
        const std::vector<int> fired = step();
        std::vector<int> relevant;
        for (int kind : fired) {
            // The table lists earring and cannon shots for two cycles, up to step 63; after that
            // just the missiles are compared.
            if (n <= 63 || kind == 10) relevant.push_back(kind);
        }
        const auto due = expected.find(n);
        EXPECT_EQ(relevant, due == expected.end() ? std::vector<int>{} : due->second) << "step " << n;
        if (n == 31) {
            EXPECT_GT(boss.m_halfCycle, sf::seconds(0.5f));
        }
        // The timer is put back to exactly zero one step after the cannons, without counting that
        // step. A cycle is therefore 32 steps long, and the second volley comes at 16 + 32 = 48.
        if (n == 32) {
            EXPECT_EQ(boss.m_halfCycle, sf::Time::Zero);
        }
    }
}

TEST_F(KillerVolleys, ProjectilesLeaveFromEarringsCannonsAndEyes) {
    for (int n = 1; n <= 31; ++n) step();
    const sf::Vector2f at = boss.part(killer::helmet).getPosition();  // every part is here
    // Three earring pairs, from steps 16, 23 and 30, and the cannon pair of step 31 make eight.
    ASSERT_EQ(boss.m_shots.size(), 8u);
    // The first earring pair has fallen for 16 steps: 400 × sy px/s.
    const float fallen = 16.f * 400.f * 3.f * kTimePerFrame.asSeconds();
    EXPECT_NEAR(boss.m_shots.front().getPosition().x, at.x + 30.f, 1e-3f);
    EXPECT_NEAR(boss.m_shots.front().getPosition().y, at.y - 30.f + fallen, 1e-2f);
    EXPECT_NEAR(std::next(boss.m_shots.begin())->getPosition().x, at.x, 1e-3f);
    EXPECT_EQ(boss.m_shots.front().getScale(), sf::Vector2f(3.f, 3.f));
    // The cannon pair was fired and moved in this step.
    const float moved = 400.f * 3.f * kTimePerFrame.asSeconds();
    // New shots go to the end of the list, so the cannon pair is the last two.
    EXPECT_NEAR(std::prev(boss.m_shots.end(), 2)->getPosition().x, at.x + 20.f, 1e-3f);
    EXPECT_NEAR(std::prev(boss.m_shots.end())->getPosition().x, at.x + 60.f, 1e-3f);
    EXPECT_NEAR(boss.m_shots.back().getPosition().y, at.y + 180.f + moved, 1e-2f);

    for (int n = 32; n <= 181; ++n) step();
    ASSERT_EQ(boss.m_missiles.size(), 2u);
    const sf::Vector2f eyes = boss.m_eyes.getPosition();
    // The missiles start at a fifth and four fifths of the eyes' width of 70, at 14 and 56. Exact
    // comparison works because they have not moved yet in the step that launches them.
    EXPECT_EQ(boss.m_missiles.front().getPosition(), sf::Vector2f(eyes.x + 14.f, eyes.y));
    EXPECT_EQ(boss.m_missiles.back().getPosition(), sf::Vector2f(eyes.x + 56.f, eyes.y));
}

TEST_F(KillerVolleys, MissilesSpeedUpForTwoSecondsThenHangForOne) {
    for (int n = 1; n <= 181; ++n) step();
    // The reference stays good while later volleys are added, because a list does not move its
    // elements.
    const ammo& missile = boss.m_missiles.front();
    std::vector<float> moves;
    // Entry i belongs to step 182 + i, so i steps have passed in the missile cycle that starts at
    // 0 there. Entry 125 is at about 2.08 s, inside the pause. At entry 182 the cycle is back at
    // 0, but the missile has already reached its cap and moves 20 at once.
    for (int n = 182; n <= 182 + 240; ++n) {
        const float before = missile.getPosition().y;
        step();
        moves.push_back(missile.getPosition().y - before);
    }
    EXPECT_EQ(moves[0], 0.f);              // the cycle starts over at 0
    EXPECT_GT(moves[30], moves[10]);       // speeding up
    EXPECT_NEAR(moves[100], 20.f, 1e-2f);  // capped
    EXPECT_EQ(moves[125], 0.f);            // between 2 and 3 s of the cycle
    EXPECT_NEAR(moves[182], 20.f, 1e-2f);  // a new cycle: on at the cap
}

struct strikeCase {
    bool missile;
    sf::Vector2f at;
    int code;
    bool remains;
};

class KillerStrikes : public Killer, public ::testing::WithParamInterface<strikeCase> {};

// The warrior (46 x 46) at (300, 450), box scaled by sx = 2: x 300..392, y 450..542.
TEST_P(KillerStrikes, HitTheShipOrLeaveAtTheBottom) {
    player ship(0, 1.f);
    ship.setPosition(300.f, 450.f);
    testing::explosionKit kit;
    // A reference to the list under test lets one body serve shots and missiles.
    std::list<ammo>& projectiles = GetParam().missile ? boss.m_missiles : boss.m_shots;
    projectiles.emplace_back(GetParam().missile ? 10 : 8, GetParam().at, 1.f);
    const int code = boss.hitPlayer(testing::testWindow(), ship, 2.f, 7.f, kit.explosion, kit.sound,
                                    kit.explosionBuffer, kit.animator, kit.id);
    EXPECT_EQ(code, GetParam().code);
    EXPECT_EQ(projectiles.size(), GetParam().remains ? 1u : 0u);
    if (code != 0) {
        EXPECT_EQ(kit.explosion.getPosition(), GetParam().at);
        EXPECT_EQ(kit.sound.getBuffer(), &kit.explosionBuffer);
        EXPECT_TRUE(kit.animator.isPlayingAnimation());
    }
}

// A shot that lands returns 1, a missile 3. They also leave at different heights: a shot at y 600
// stays and goes at 600.5, while a missile is already dropped at 600.
INSTANTIATE_TEST_SUITE_P(
    Ship, KillerStrikes,
    ::testing::Values(strikeCase{false, {300.f, 542.f}, 1, false}, strikeCase{false, {392.f, 450.f}, 1, false},
                      strikeCase{false, {392.1f, 500.f}, 0, true}, strikeCase{false, {100.f, 600.f}, 0, true},
                      strikeCase{false, {100.f, 600.5f}, 0, false}, strikeCase{true, {350.f, 500.f}, 3, false},
                      strikeCase{true, {100.f, 599.5f}, 0, true}, strikeCase{true, {100.f, 600.f}, 0, false}));

TEST_F(Killer, ShotsAreTestedBeforeMissiles) {
    player ship(0, 1.f);
    ship.setPosition(300.f, 450.f);
    testing::explosionKit kit;
    boss.m_missiles.emplace_back(10, sf::Vector2f(310.f, 460.f), 1.f);
    // One call has to drop this shot and still go on to the next, which lands.
    boss.m_shots.emplace_back(8, sf::Vector2f(100.f, 700.f), 1.f);  // gone
    boss.m_shots.emplace_back(8, sf::Vector2f(320.f, 470.f), 1.f);  // lands
    auto strike = [&] {
        return boss.hitPlayer(testing::testWindow(), ship, 1.f, 1.f, kit.explosion, kit.sound, kit.explosionBuffer,
                              kit.animator, kit.id);
    };
    // A call reports one hit and then ends, so the missile, although inside the box as well, waits
    // for the second call. The third finds both lists empty and returns 0.
    EXPECT_EQ(strike(), 1);
    EXPECT_TRUE(boss.m_shots.empty());
    EXPECT_EQ(strike(), 3);
    EXPECT_EQ(strike(), 0);
}

}  // namespace
}  // namespace korvane
