/*
 * Loads pictures for two kinds of owner: loadTexture fills the caller's own texture, while
 * sharedTexture hands out one cached texture per absolute path. A cached entry counts only while
 * the file's modification time and size both match; otherwise the picture is loaded again. One
 * mutex covers lookup, load and insert, so two threads asking for the same picture can't both load
 * it.
 */
#include "objects/imageFiles.hpp"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <unordered_map>

namespace korvane {

namespace {

namespace fs = std::filesystem;

struct loadedFile {
    fs::file_time_type modified;
    std::uintmax_t size = 0;
    std::shared_ptr<const sf::Texture> texture;
};

// Keyed by absolute path: the working directory decides which file a relative name means.
std::unordered_map<std::string, loadedFile>& loadedFiles() {
    static std::unordered_map<std::string, loadedFile> files;
    return files;
}

std::mutex& loadedFilesLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

bool loadTexture(sf::Texture& texture, const std::string& path) { return texture.loadFromFile(path); }

std::shared_ptr<const sf::Texture> sharedTexture(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::file_time_type modified = fs::last_write_time(absolute, error);
    // The size is asked for only once the time has been read, so an earlier error isn't
    // overwritten.
    const std::uintmax_t size = error ? 0 : fs::file_size(absolute, error);
    if (error) {
        sf::Texture missing;
        missing.loadFromFile(path);  // fails and reports as usual
        return nullptr;
    }

    const std::lock_guard<std::mutex> guard(loadedFilesLock());
    auto& files = loadedFiles();
    const auto found = files.find(absolute.string());
    if (found != files.end() && found->second.modified == modified && found->second.size == size)
        return found->second.texture;
    auto texture = std::make_shared<sf::Texture>();
    if (!texture->loadFromFile(path)) {
        if (found != files.end()) files.erase(found);
        return nullptr;
    }
    // Replacing an entry leaves earlier holders with the old texture, which lives until the last
    // of them lets go.
    files.insert_or_assign(absolute.string(), loadedFile{modified, size, texture});
    return texture;
}

void showTexture(sf::Sprite& sprite, const sf::Texture& texture, bool resetRect) {
    const sf::Vector2u size = texture.getSize();
    if (size.x > 0 && size.y > 0) sprite.setTexture(texture, resetRect);
}

}  // namespace korvane
