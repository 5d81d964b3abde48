#include "objects/imageFiles.hpp"

#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <unordered_map>

namespace korvane {

namespace {

namespace fs = std::filesystem;

struct decodedFile {
    fs::file_time_type modified;
    std::uintmax_t size = 0;
    sf::Image image;
};

// Keyed by absolute path: the working directory decides which file a relative name means.
std::unordered_map<std::string, decodedFile>& decodedFiles() {
    static std::unordered_map<std::string, decodedFile> files;
    return files;
}

std::mutex& decodedFilesLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

bool loadTexture(sf::Texture& texture, const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::file_time_type modified = fs::last_write_time(absolute, error);
    const std::uintmax_t size = error ? 0 : fs::file_size(absolute, error);
    if (error) return texture.loadFromFile(path);  // missing: fails and reports as usual

    const std::lock_guard<std::mutex> guard(decodedFilesLock());
    auto& files = decodedFiles();
    auto found = files.find(absolute.string());
    if (found == files.end() || found->second.modified != modified || found->second.size != size) {
        decodedFile fresh{modified, size, sf::Image()};
        if (!fresh.image.loadFromFile(path)) {
            if (found != files.end()) files.erase(found);
            return false;
        }
        found = files.insert_or_assign(absolute.string(), std::move(fresh)).first;
    }
    return texture.loadFromImage(found->second.image);
}

void showTexture(sf::Sprite& sprite, const sf::Texture& texture, bool resetRect) {
    const sf::Vector2u size = texture.getSize();
    if (size.x > 0 && size.y > 0) sprite.setTexture(texture, resetRect);
}

}  // namespace korvane
