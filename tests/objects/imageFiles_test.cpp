/*
 * Checks that loading pictures follows what is on disk, even when the same name is loaded again.
 * One function fills a texture owned by the caller; the other hands out a texture shared between
 * callers. Pictures are rewritten, removed or placed in another folder between calls, and their
 * sizes show which version was loaded.
 */
#include "objects/imageFiles.hpp"

#include "objects/objectFixtures.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace korvane {
namespace {

using testing::scopedRunFolder;

TEST(ImageFiles, FollowsTheFileOnDiskThroughChangesAndRemoval) {
    scopedRunFolder folder;
    sf::Texture texture;
    testing::writePicture("img/shot.png", 3, 5);
    ASSERT_TRUE(loadTexture(texture, "img/shot.png"));
    EXPECT_EQ(texture.getSize(), sf::Vector2u(3, 5));

    // The path stays the same and the size differs, so an answer remembered by name alone would be
    // noticed.
    testing::writePicture("img/shot.png", 4, 6);
    sf::Texture changed;
    ASSERT_TRUE(loadTexture(changed, "img/shot.png"));
    EXPECT_EQ(changed.getSize(), sf::Vector2u(4, 6));

    // An earlier successful load must not hide the removal: the call fails and the fresh texture
    // stays empty.
    std::filesystem::remove("img/shot.png");
    sf::Texture removed;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(loadTexture(removed, "img/shot.png"));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(removed.getSize(), sf::Vector2u(0, 0));
}

TEST(ImageFiles, TheSameNameInAnotherFolderIsAnotherFile) {
    sf::Texture first;
    sf::Texture second;
    {
        // The inner block ends the first folder before the second begins. The relative name is the
        // same in both, so it has to be resolved against the current folder.
        scopedRunFolder folder;
        testing::writePicture("img/laser.png", 2, 2);
        ASSERT_TRUE(loadTexture(first, "img/laser.png"));
    }
    scopedRunFolder folder;
    testing::writePicture("img/laser.png", 7, 1);
    ASSERT_TRUE(loadTexture(second, "img/laser.png"));
    EXPECT_EQ(second.getSize(), sf::Vector2u(7, 1));
}

TEST(ImageFiles, OnePictureIsOneSharedTextureUntilTheFileChanges) {
    scopedRunFolder folder;
    testing::writePicture("img/Agravu.png", 3, 5);
    const std::shared_ptr<const sf::Texture> first = sharedTexture("img/Agravu.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSize(), sf::Vector2u(3, 5));
    EXPECT_EQ(sharedTexture("img/Agravu.png"), first);  // the second ship of the kind
    // The absolute path names the same file and must not lead to a second texture.
    EXPECT_EQ(sharedTexture(std::filesystem::absolute("img/Agravu.png").string()), first);

    testing::writePicture("img/Agravu.png", 4, 6);
    const std::shared_ptr<const sf::Texture> changed = sharedTexture("img/Agravu.png");
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->getSize(), sf::Vector2u(4, 6));
    EXPECT_EQ(first->getSize(), sf::Vector2u(3, 5));  // what holds the old one still shows it

    std::filesystem::remove("img/Agravu.png");
    ::testing::internal::CaptureStderr();
    // Null is expected although textures from both earlier versions are still held here; one that
    // is alive does not stand in for a removed file.
    EXPECT_EQ(sharedTexture("img/Agravu.png"), nullptr);
    ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace korvane
