/*
 * Shows desktop notifications over the session bus and has systemd bring a reminder even when the
 * game is not running. schedule() writes a service and a timer unit, then asks the user manager to
 * reload and to restart the timer; the service starts this same program with the text as
 * arguments. Connections are opened per operation and closed when it returns, so only the ids of
 * shown notifications carry over, for closeShown(). In a browser build the same functions do
 * nothing and report failure or no bus.
 */
#include "platform/services/reminders.hpp"

#ifndef __EMSCRIPTEN__
#include <systemd/sd-bus.h>
#endif
#include <unistd.h>

#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/services/device_info.hpp"

namespace platform {

SKYRAMP_MODULE(Reminders)

#ifndef __EMSCRIPTEN__
void Reminders::BusDeleter::operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }

namespace {

using Bus = Reminders::Bus;

// An empty address means the user's own bus, any other is connected to directly. The result is
// null when a step fails, and otherwise the caller owns the connection.
Bus openBus(const std::string& address) {
    sd_bus* bus = nullptr;
    if (address.empty()) {
        if (sd_bus_open_user(&bus) < 0) return nullptr;
        return Bus(bus);
    }
    if (sd_bus_new(&bus) < 0) return nullptr;
    // Takes ownership at once, so the failure return below also frees the connection.
    Bus owned(bus);
    // The bus-client flag has to be set before the start: it makes the connection introduce itself
    // to a bus daemon, which calls to named services need.
    if (sd_bus_set_address(bus, address.c_str()) < 0 || sd_bus_set_bus_client(bus, 1) < 0 || sd_bus_start(bus) < 0)
        return nullptr;
    return owned;
}

// XDG_CONFIG_HOME goes before HOME, and a variable set to nothing counts as unset. With neither,
// the path is empty and schedule() gives up with NoUserManager.
std::filesystem::path desktopUnitFolder() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::filesystem::path(config) / "systemd" / "user";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "systemd" / "user";
    return {};
}

// A call to the user manager; false (with its error logged once by the caller) when it fails.
bool callManager(sd_bus* bus, const char* method, const char* types, const char* unit) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    // With types given, the unit name and the job mode "replace" are sent, so types must be "ss";
    // a null types sends no arguments.
    const int r = types ? sd_bus_call_method(bus, "org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                                             "org.freedesktop.systemd1.Manager", method, &error, &reply, types, unit,
                                             "replace")
                        : sd_bus_call_method(bus, "org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                                             "org.freedesktop.systemd1.Manager", method, &error, &reply, "");
    if (r < 0) debugLog(std::string("reminders: ") + method + ": " + (error.message ? error.message : "failed"));
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    return r >= 0;
}

std::filesystem::path thisProgram() {
    std::error_code ec;
    // The link names the running executable by its full path, which the unit needs because systemd
    // starts it outside the game's working folder. If it cannot be read, the bare name is used.
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("skyramp") : path;
}

}  // namespace

// A headless run writes its units below its data folder, away from the user's real ones.
Reminders::Reminders(Engine& engine)
    : program_(thisProgram()),
      unitFolder_(engine.config().headless ? engine.config().dataDir / "systemd-user" : desktopUnitFolder()),
      headless_(engine.config().headless) {}

Reminders::Bus Reminders::bus() const {
    // Without an address set, a headless run gets no connection and so never touches the user's
    // desktop session.
    if (headless_ && busAddress_.empty()) return nullptr;
    return openBus(busAddress_);
}

// The units are written before the bus is tried, so they are left in the folder even when the
// result is NoBus.
Reminders::Outcome Reminders::schedule(const Reminder& reminder) {
    const std::filesystem::path& folder = unitFolder_;
    if (folder.empty()) return Outcome::NoUserManager;
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    const std::string name = kUnitName;
    {
        // The block ends the streams' lives, which flushes and closes both files before the
        // manager is told to read them.
        std::ofstream service(folder / (name + ".service"), std::ios::trunc);
        service << "# Written by Skyramp after a daily-reward claim; the next claim rewrites it.\n"
                << "[Unit]\nDescription=Skyramp daily-reward reminder\n\n[Service]\nType=oneshot\nExecStart="
                << systemdQuoted(program_.string()) << " --notify-reminder " << systemdQuoted(reminder.title)
                << " --notify-text " << systemdQuoted(reminder.body) << '\n';
        std::ofstream timer(folder / (name + ".timer"), std::ios::trunc);
        // With 3600 and 86400, the service first runs an hour after the timer starts, then a day
        // after each run.
        timer << "# Written by Skyramp after a daily-reward claim; the next claim rewrites it.\n"
              << "[Unit]\nDescription=Skyramp daily-reward reminder\n\n[Timer]\nOnActiveSec=" << reminder.firstAfterSeconds
              << "s\nOnUnitActiveSec=" << reminder.everySeconds << "s\nAccuracySec=1min\nUnit=" << name << ".service\n";
        if (!service || !timer) debugLog("reminders: cannot write the units in " + folder.string());
    }
    Bus bus = this->bus();
    if (!bus) return Outcome::NoBus;
    // Read the rewritten units, then restart the timer: the one reminder starts counting again.
    if (!callManager(bus.get(), "Reload", nullptr, nullptr)) return Outcome::NoUserManager;
    // A restart also starts a timer that is not running, so the first claim and later ones take
    // the same path.
    if (!callManager(bus.get(), "RestartUnit", "ss", (name + ".timer").c_str())) return Outcome::NoUserManager;
    return Outcome::Scheduled;
}

void Reminders::cancel() {
    // Without a bus the timer is not stopped, but the files are still removed.
    if (Bus bus = this->bus()) callManager(bus.get(), "StopUnit", "ss", (std::string(kUnitName) + ".timer").c_str());
    std::error_code ec;
    for (const char* kind : {".timer", ".service"})
        std::filesystem::remove(unitFolder_ / (std::string(kUnitName) + kind), ec);
}

// Returns the id the notification server gave, or 0 on failure. Each step runs only if r is still
// good, so the first error skips the rest and reaches the log and the cleanup.
std::uint32_t showDesktopNotification(const std::string& busAddress, const std::string& title, const std::string& body) {
    const std::string icon = packageIdentifier();
    Bus bus = openBus(busAddress);
    if (!bus) return 0;
    sd_bus_message* call = nullptr;
    sd_bus_message* reply = nullptr;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    int r = sd_bus_message_new_method_call(bus.get(), &call, "org.freedesktop.Notifications",
                                           "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify");
    // app name, id it replaces, icon, summary, body, actions, hints, timeout (-1: the server's)
    if (r >= 0) r = sd_bus_message_append(call, "susss", "Skyramp", 0u, icon.c_str(), title.c_str(), body.c_str());
    // A null list is sent as an empty array, meaning no actions; in the next call the 0 is the
    // number of hints.
    if (r >= 0) r = sd_bus_message_append_strv(call, nullptr);
    if (r >= 0) r = sd_bus_message_append(call, "a{sv}i", 0, -1);
    if (r >= 0) r = sd_bus_call(bus.get(), call, 0, &error, &reply);
    std::uint32_t id = 0;
    if (r >= 0) r = sd_bus_message_read(reply, "u", &id);
    if (r < 0) debugLog(std::string("reminders: Notify: ") + (error.message ? error.message : "failed"));
    sd_bus_error_free(&error);
    sd_bus_message_unref(call);
    sd_bus_message_unref(reply);
    // An id of 0 from the server is raised to 1, because 0 means failure to the callers.
    return r >= 0 ? std::max<std::uint32_t>(id, 1) : 0;
}

bool Reminders::notify(const std::string& title, const std::string& body) {
    if (headless_ && busAddress_.empty()) return false;
    const std::uint32_t id = showDesktopNotification(busAddress_, title, body);
    if (id) shown_.push_back(id);
    return id != 0;
}

void Reminders::closeShown() {
    if (shown_.empty()) return;
    Bus bus = this->bus();
    // One connection serves all the ids. Errors are ignored, as the player may have closed a
    // notification already, and the list is emptied even without a bus.
    for (const std::uint32_t id : shown_)
        if (bus)
            sd_bus_call_method(bus.get(), "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                               "org.freedesktop.Notifications", "CloseNotification", nullptr, nullptr, "u", id);
    shown_.clear();
}

#else
// A page in a browser has no session bus and no user manager: nothing is shown or scheduled,
// and the game keeps its reminder itself (schedule() says so, as on a desktop without a bus).

void Reminders::BusDeleter::operator()(sd_bus*) const {}

Reminders::Reminders(Engine& engine) : headless_(engine.config().headless) {}

Reminders::Bus Reminders::bus() const { return nullptr; }

Reminders::Outcome Reminders::schedule(const Reminder&) { return Outcome::NoBus; }

void Reminders::cancel() {}

std::uint32_t showDesktopNotification(const std::string&, const std::string&, const std::string&) { return 0; }

bool Reminders::notify(const std::string&, const std::string&) { return false; }

void Reminders::closeShown() { shown_.clear(); }

#endif

// Makes one quoted argument for an ExecStart line. For example, 50% "off" has its percent sign
// doubled and a backslash put before each inner quote, and systemd turns it back into the same
// text.
std::string systemdQuoted(const std::string& argument) {
    std::string out = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '%') out += '%';  // a specifier otherwise
        if (c == '$') out += '$';  // a variable otherwise
        // Line breaks are dropped, since a raw one would end the ExecStart line in the unit file.
        if (c == '\n' || c == '\r') continue;
        out += c;
    }
    return out + "\"";
}

Reminders& reminders() { return *engine().module<Reminders>(); }

}  // namespace platform
