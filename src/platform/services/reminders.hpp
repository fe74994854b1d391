#pragma once
// Reminders on the desktop: a notification now, over the session bus
// (org.freedesktop.Notifications.Notify, with the app's icon), and one repeating reminder
// scheduled as a systemd user timer that runs `skyramp --notify-reminder TITLE --notify-text
// BODY`. Scheduling rewrites the same two units and
// restarts the timer, so there is never more than one; cancel() stops and removes them.
//
// Without a session bus, or without a user manager on it, nothing is scheduled: schedule()
// says so and the game keeps the reminder itself. A headless run never touches the player's
// desktop: its units go into the data folder and it reaches a bus only at an address it is given
// (a test's private bus).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/module.hpp"

struct sd_bus;

namespace platform {

struct Reminder {
    std::string title;
    std::string body;
    std::int64_t firstAfterSeconds = 0;
    std::int64_t everySeconds = 0;
};

class Reminders : public Module {
public:
    enum class Outcome { Scheduled, NoUserManager, NoBus };
    static constexpr const char* kUnitName = "skyramp-reminder";

    explicit Reminders(Engine& engine);

    Outcome schedule(const Reminder& reminder);
    void cancel();
    // Shows a notification now; false when no notification service answered.
    bool notify(const std::string& title, const std::string& body);
    // Closes the notifications this run has shown.
    void closeShown();

    // Where the units go: $XDG_CONFIG_HOME/systemd/user, else ~/.config/systemd/user; a headless
    // run's data folder.
    [[nodiscard]] const std::filesystem::path& unitFolder() const { return unitFolder_; }
    void setUnitFolder(std::filesystem::path folder) { unitFolder_ = std::move(folder); }
    // "": the user's session bus (none in a headless run).
    void setBusAddress(std::string address) { busAddress_ = std::move(address); }

    struct BusDeleter {
        void operator()(::sd_bus* bus) const;
    };
    using Bus = std::unique_ptr<::sd_bus, BusDeleter>;

private:
    // The bus reminders go over; null in a headless run given no address.
    [[nodiscard]] Bus bus() const;

    std::filesystem::path program_;
    std::filesystem::path unitFolder_;
    std::string busAddress_;
    bool headless_;
    std::vector<std::uint32_t> shown_;  // notification ids of this run
};

// The running engine's reminders.
[[nodiscard]] Reminders& reminders();

// A notification now on the bus at `busAddress` ("" the user's session bus); its id, or 0 when
// no notification service answered. --notify-reminder uses it without an engine.
std::uint32_t showDesktopNotification(const std::string& busAddress, const std::string& title, const std::string& body);

// Quotes one argument for a systemd ExecStart line.
[[nodiscard]] std::string systemdQuoted(const std::string& argument);

}  // namespace platform
