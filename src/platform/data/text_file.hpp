#pragma once
// Reading the files of the assets folder, within its bounds.
#include <filesystem>
#include <string>

namespace platform {

// Reads a whole file into `text`: "" on success, else why it could not be read. A file larger
// than asset_limits::kMaxFileBytes is refused unread.
[[nodiscard]] std::string readTextFile(const std::filesystem::path& file, std::string& text);
// The same for a file of `assetsDir`, which, once its links are followed, must lie inside it.
[[nodiscard]] std::string readAssetFile(const std::filesystem::path& assetsDir, const std::filesystem::path& file,
                                        std::string& text);
// Where the file sits inside the assets folder ("prefabs/coin.json"), or the path as given
// when it is outside.
[[nodiscard]] std::string displayPath(const std::filesystem::path& assetsDir, const std::filesystem::path& file);

}  // namespace platform
