/*
 * Reads whole files into strings and turns paths into short names for messages. The readers return
 * "" on success or a short reason on failure, and change the caller's text only on success. The
 * asset reader resolves links and checks the folder first, then hands the resolved path to the
 * plain reader.
 */
#include "platform/data/text_file.hpp"

#include <fstream>

#include "platform/data/asset_limits.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool isInside(const fs::path& folder, const fs::path& file) {
    // Compares whole path components without touching the disk, so both paths must already be
    // canonical: "/a/assets2/x" against "/a/assets" gives "../assets2/x", which is outside. An
    // empty result means no relative path exists, as between two drives.
    const fs::path rel = file.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

std::string readTextFile(const fs::path& file, std::string& text) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (!fs::exists(status)) return "no such file";
    if (!fs::is_regular_file(status)) return "not a file";
    const auto size = fs::file_size(file, ec);
    if (ec) return "cannot be read";
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > asset_limits::kMaxFileBytes)
        return "larger than " + std::to_string(asset_limits::kMaxFileBytes >> 20) + " MiB, the limit of asset files";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot be opened";
    std::string bytes(size, '\0');
    in.read(bytes.data(), std::streamsize(size));
    // A short read sets only eof and fail, not bad, so it goes on to the resize.
    if (in.bad()) return "cannot be read";
    bytes.resize(size_t(in.gcount()));  // it may have shrunk since
    text = std::move(bytes);
    return "";
}

std::string readAssetFile(const fs::path& assetsDir, const fs::path& file, std::string& text) {
    std::error_code ec;
    // canonical() also fails on a missing file; testing first gives the plainer message.
    if (!fs::exists(fs::status(file, ec))) return "no such file";
    // A link is followed, but only to somewhere inside the folder: the game reads its own assets,
    // nothing else on the machine.
    std::error_code fileError, folderError;
    const fs::path real = fs::canonical(file, fileError);
    const fs::path folder = fs::canonical(assetsDir, folderError);
    if (fileError || folderError) return "cannot be opened (" + (fileError ? fileError : folderError).message() + ")";
    if (!isInside(folder, real)) return "it leads outside the assets folder";
    return readTextFile(real, text);
}

std::string displayPath(const fs::path& assetsDir, const fs::path& file) {
    // Purely lexical, so it also works for files that do not exist.
    const auto rel = file.lexically_normal().lexically_relative(assetsDir.lexically_normal());
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
    return file.generic_string();
}

}  // namespace platform
