// Reminders against a private session bus (started by dbus-run-session) with a test
// notification server on it: the Notify call and its texts, the timer and service units written
// and rewritten (one reminder at a time), no user manager on that bus, and no bus at all.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/reminders.hpp"
#include "support/test_app.hpp"

namespace {

// dbus-run-session with a child that tells its bus address and waits to be ended.
class PrivateBus {
public:
    // Starts the bus in a child and reads its address from a pipe. If the pipe, the fork or the
    // exec fails, the address stays empty, which the test checks before going on.
    PrivateBus() {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);  // a group of its own: the bus goes with it
            dup2(out[1], 1);
            close(out[0]);
            // The shell prints the address and then becomes the sleep that keeps the bus up. Its
            // 120 s limit ends the bus even if the destructor never runs.
            execlp("dbus-run-session", "dbus-run-session", "--", "sh", "-c",
                   "echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec sleep 120", static_cast<char*>(nullptr));
            // Reached only when exec fails. _exit skips the exit handlers and stream buffers
            // copied from the test process.
            _exit(127);
        }
        // The parent has to drop its write end, or the read below would wait for ever when the
        // child ends without printing a line.
        close(out[1]);
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') address_ += c;
        close(out[0]);
    }
    ~PrivateBus() {
        // Covers a failed pipe or fork, both of which leave -1; negating that for kill would
        // signal process 1.
        if (pid_ <= 0) return;
        // The negative id signals the whole group, so the bus daemon and the sleep end together
        // with dbus-run-session; waitpid then reaps the child.
        kill(-pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    [[nodiscard]] const std::string& address() const { return address_; }

private:
    pid_t pid_ = -1;
    std::string address_;
};

// org.freedesktop.Notifications on the private bus, answering from a thread of its own.
class NotificationServer {
public:
    struct Shown {
        std::string app, icon, summary, body;
    };

    // Sets the connection up completely before the thread starts, as an sd-bus connection must not
    // be used from two threads at once. The name is requested last, so whoever finds it also finds
    // the object. The first step that fails leaves ready_ false.
    explicit NotificationServer(const std::string& address) {
        sd_bus_new(&bus_);
        sd_bus_set_address(bus_, address.c_str());
        // Makes sd-bus say Hello to the daemon, without which a bus does not accept a connection's
        // messages.
        sd_bus_set_bus_client(bus_, 1);
        ready_ = sd_bus_start(bus_) >= 0 && sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications",
                                                                     "org.freedesktop.Notifications", kVtable, this) >= 0 &&
                 sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) >= 0;
        thread_ = std::thread([this] {
            while (!stop_) {
                // A positive result means something was handled and more may be queued, so it
                // tries again before waiting.
                if (sd_bus_process(bus_, nullptr) > 0) continue;
                // 50000 µs: the loop looks at stop_ at least about every 50 ms, which bounds the
                // join in the destructor.
                sd_bus_wait(bus_, 50000);
            }
        });
    }
    ~NotificationServer() {
        // The order matters: the thread uses bus_ until it is joined, so the connection is closed
        // only after that.
        stop_ = true;
        thread_.join();
        sd_bus_flush_close_unref(bus_);
    }
    [[nodiscard]] bool ready() const { return ready_; }
    // Returns a copy made under the lock, because the bus thread may append at any moment.
    std::vector<Shown> shown() {
        std::lock_guard lock(mutex_);
        return shown_;
    }
    std::vector<std::uint32_t> closed() {
        std::lock_guard lock(mutex_);
        return closed_;
    }

private:
    static int notify(sd_bus_message* m, void* self, sd_bus_error*) {
        auto* server = static_cast<NotificationServer*>(self);
        const char *app, *icon, *summary, *body;
        std::uint32_t replaces;
        // Reads only the first five arguments; actions, hints and timeout stay unread. The
        // pointers belong to the message, so the strings are copied into Shown before it goes.
        if (sd_bus_message_read(m, "susss", &app, &replaces, &icon, &summary, &body) < 0) return -EINVAL;
        std::lock_guard lock(server->mutex_);
        server->shown_.push_back({app, icon, summary, body});
        // The id is the count so far, 1 for the first notification. The entry is stored before the
        // reply is sent, so a caller that has its reply will find it in shown().
        return sd_bus_reply_method_return(m, "u", std::uint32_t(server->shown_.size()));
    }
    static int close(sd_bus_message* m, void* self, sd_bus_error*) {
        auto* server = static_cast<NotificationServer*>(self);
        std::uint32_t id;
        sd_bus_message_read(m, "u", &id);
        std::lock_guard lock(server->mutex_);
        server->closed_.push_back(id);
        return sd_bus_reply_method_return(m, "");
    }
    // Static because sd-bus keeps a pointer to the table for as long as the object is registered.
    static constexpr sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", notify, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("CloseNotification", "u", "", close, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END};

    sd_bus* bus_ = nullptr;
    bool ready_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Shown> shown_;
    std::vector<std::uint32_t> closed_;
};

// A missing file gives an empty string, so the checks on its text fail with a message instead of
// an exception.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// 90000 s is 25 hours, for the first showing and for the repeat.
const platform::Reminder kReminder{"YOU EARNED A REWARD", "Get your reward now", 90000, 90000};

TEST(Reminders, ANotificationOverAPrivateSessionBusAndTheUnitsOfOneTimer) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address().empty()) << "dbus-run-session gave no bus";
    // Declared after the bus and so destroyed before it: the server leaves while its daemon still
    // runs.
    NotificationServer server(bus.address());
    ASSERT_TRUE(server.ready());
    skytest::TestApp app;
    platform::Reminders& reminders = platform::reminders();
    reminders.setBusAddress(bus.address());

    ASSERT_TRUE(reminders.notify("YOU EARNED A REWARD", "Get your reward now"));
    ASSERT_EQ(server.shown().size(), 1u);
    EXPECT_EQ(server.shown()[0].app, "Skyramp");
    EXPECT_EQ(server.shown()[0].summary, "YOU EARNED A REWARD");
    EXPECT_EQ(server.shown()[0].body, "Get your reward now");
    EXPECT_EQ(server.shown()[0].icon, "org.skyramp.Skyramp");
    reminders.closeShown();
    // 1 is the id the server gave in its reply to Notify, so closeShown() must have kept it.
    EXPECT_EQ(server.closed(), (std::vector<std::uint32_t>{1}));

    // A bus without a user manager: the units are written, the timer cannot be started.
    EXPECT_EQ(reminders.schedule(kReminder), platform::Reminders::Outcome::NoUserManager);
    const auto folder = reminders.unitFolder();
    EXPECT_EQ(folder, app.dataDir() / "systemd-user") << "a headless run keeps off the player's desktop";
    const std::string timer = contents(folder / "skyramp-reminder.timer");
    EXPECT_NE(timer.find("OnActiveSec=90000s\n"), std::string::npos) << timer;
    EXPECT_NE(timer.find("OnUnitActiveSec=90000s\n"), std::string::npos) << timer;
    EXPECT_NE(timer.find("Unit=skyramp-reminder.service\n"), std::string::npos) << timer;
    const std::string service = contents(folder / "skyramp-reminder.service");
    // The closing newline in the searched text shows that nothing follows the two quoted arguments
    // on that line.
    EXPECT_NE(service.find(" --notify-reminder \"YOU EARNED A REWARD\" --notify-text \"Get your reward now\"\n"),
              std::string::npos)
        << service;

    // The next claim rewrites the same two units: one reminder at a time.
    reminders.schedule({"Again", "Later", 60, 120});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
    EXPECT_NE(contents(folder / "skyramp-reminder.timer").find("OnActiveSec=60s\n"), std::string::npos);
    // Removes the timer's file even though no user manager is there to stop it.
    reminders.cancel();
    EXPECT_FALSE(std::filesystem::exists(folder / "skyramp-reminder.timer"));
}

TEST(Reminders, WithoutABusNothingIsShownOrScheduled) {
    skytest::TestApp app;
    platform::Reminders& reminders = platform::reminders();
    EXPECT_FALSE(reminders.notify("t", "b"));
    EXPECT_EQ(reminders.schedule(kReminder), platform::Reminders::Outcome::NoBus);
    // A socket that does not exist gives the same outcome as having no address at all.
    reminders.setBusAddress("unix:path=/nonexistent/bus");
    EXPECT_EQ(reminders.schedule(kReminder), platform::Reminders::Outcome::NoBus);
}

TEST(Reminders, ExecStartArgumentsAreQuotedForSystemd) {
    // systemd expands % and $ in a command line, so both are doubled, while quotes and backslashes
    // get a backslash. The newline at the end is dropped, as it would end the setting.
    EXPECT_EQ(platform::systemdQuoted("a \"b\" 100% $x\\\n"), "\"a \\\"b\\\" 100%% $$x\\\\\"");
}

}  // namespace
