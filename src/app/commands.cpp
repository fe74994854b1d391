#include "app/commands.hpp"

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "app/ad_settings_file.hpp"
#include "app/analytics_report.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/wav_writer.hpp"
#include "platform/data/assets_folder.hpp"
#include "platform/services/reminders.hpp"
#include "platform/store/settings_store.hpp"

namespace app {
namespace {

// --write-clips: every sound the game makes, as a WAV file.
int writeClips(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (const std::string& name : platform::clipNames()) {
        const platform::AudioClip& clip = *platform::findClip(name);
        const auto path = dir / (name + ".wav");
        if (!platform::writeWav(path, clip.samples(), clip.channels(), platform::kAudioSampleRate)) {
            std::fprintf(stderr, "skyramp: cannot write %s\n", path.c_str());
            return 2;
        }
    }
    return 0;
}

// --check-assets: every problem on its own line, then a summary.
int checkAssetsFolder(const std::filesystem::path& assetsDir) {
    std::vector<std::string> problems = platform::checkAssets(assetsDir);
    platform::AdSettings ads;
    if (std::string error = chooseAdSettings("", assetsDir, ads); !error.empty()) problems.push_back(error);
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::fprintf(stderr, "skyramp: %zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s",
                 assetsDir.c_str());
    return problems.empty() ? 0 : 1;
}

// --dump-store: the settings store as text, read without changing anything in the data folder
// (a running game's store too). A damaged store prints what could be read, then says what is
// wrong and fails.
int dumpStore(const std::filesystem::path& dataDir) {
    const platform::SettingsStore store(dataDir / "settings.db", platform::SettingsStore::Access::ReadOnly);
    std::fputs(store.dumpText().c_str(), stdout);
    if (store.damage().empty()) return 0;
    std::fprintf(stderr, "skyramp: %s\n", store.damage().c_str());
    return 1;
}

// --notify-reminder: the reminder timer's notification, on the user's session bus.
int showReminder(const std::string& title, const std::string& text) {
    if (platform::showDesktopNotification("", title, text) != 0) return 0;
    std::fprintf(stderr, "skyramp: no notification service on the session bus\n");
    return 1;
}

}  // namespace

std::optional<int> runCommand(const Options& options) {
    if (!options.writeClipsDir.empty()) return writeClips(options.writeClipsDir);
    if (options.checkAssets) return checkAssetsFolder(assetsFolder(options));
    if (options.dumpStore) return dumpStore(dataFolder(options));
    if (options.notifyReminder) return showReminder(*options.notifyReminder, options.notifyText);
    if (options.analyticsReport) return printAnalyticsReport(options.analyticsFile, dataFolder(options));
    return std::nullopt;
}

}  // namespace app
