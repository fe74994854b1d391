#include "app/autopilot.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "frontend/mm_controller.hpp"
#include "level/game_manager_script.hpp"
#include "level/level.hpp"
#include "level/racing_line.hpp"
#include "progress/level_number.hpp"
#include "progress/stored_keys.hpp"
#include "services/consent_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/core/transform.hpp"
#include "platform/driving/driving_controls.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/services/house_ads.hpp"
#include "platform/ui/house_ad_screen.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_system.hpp"
#include "vehicles/swipejhaz.hpp"

namespace app {

namespace {

constexpr double kPanelLook = 1.0;   // real seconds an end panel is up before it is answered
constexpr double kPressGap = 0.5;    // real seconds between two presses: a panel may take a frame to go
constexpr double kNoHeadway = 30;    // game seconds without getting further before giving up
constexpr float kHeadwayStep = 1;    // metres that count as getting further
constexpr const char* kReviveWatch = "Offer/Watch";  // the revive offer's video button


// "Canvas/LevelComplete/Next": the path that UiSystem::press takes.
std::string pathOf(const platform::GameObject& object) {
    std::string path = object.name();
    for (const platform::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// The racing line for a vehicle, in world space: its own (on it or on what it stands in, as an
// aircraft's flight), else the active layout's.
std::optional<LineTracker> findLine(const platform::VehicleController& vehicle) {
    const game::RacingLine* line = nullptr;
    for (const platform::Transform* t = &vehicle.transform(); t && !line; t = t->parent())
        line = t->gameObject().getComponent<game::RacingLine>();
    if (!line)
        if (const auto* layout = platform::findObjectOfType<game::Level>())
            line = layout->gameObject().getComponent<game::RacingLine>();
    if (!line || line->count() < 2) return std::nullopt;
    std::vector<LinePoint> points;
    for (int i = 0; i < line->count(); ++i) points.push_back({line->worldPoint(i), line->speedAt(i), line->tiltAt(i)});
    return LineTracker(std::move(points), line->flown);
}

}  // namespace

Autopilot::Autopilot(int levels, int car) : levelsLeft_(std::max(1, levels)), carIndex_(car) {}

void Autopilot::beforeFrame() {
    if (finished_) return;
    const bool mayPress = platform::time().realtimeSinceStartup - pressedAt_ >= kPressGap;
    if (watchAd(mayPress)) return;
    if (answerDialog(mayPress)) return;
    // A new load of the level scene brings a new panel controller (the old one reads null).
    game::UIController* level = level_ ? level_.get() : platform::findObjectOfType<game::UIController>();
    if (!level) {
        if (mayPress) walkMenu();
        return;
    }
    if (level != level_.get()) startLevel(*level);
    if (leaving_) return;

    const bool complete = shown(level->LevelCompleteP);
    if (complete || shown(level->LevelFailedP)) {
        onEndPanel(complete, mayPress);
        return;
    }
    // The second crash past a checkpoint: take the video that restarts the car there.
    if (shown(level->revivePanel)) {
        if (platform::DrivingControls* controls = controls_.get()) LineDriver::release(*controls);
        if (const platform::Transform* watch = level->revivePanel->transform().find(kReviveWatch);
            mayPress && watch && watch->gameObject().activeInHierarchy())
            press(pathOf(watch->gameObject()));
        return;
    }
    // A start or brief panel waits for its "Ok", pressed once the panel has come in.
    const double now = platform::time().realtimeSinceStartup;
    if (platform::GameObject* panel = level->heldBy()) {
        if (briefSeen_ < 0) briefSeen_ = now;
        if (mayPress && now - briefSeen_ >= kPressGap) pressButton(*panel, "Ok");
        return;
    }
    briefSeen_ = -1;
    // The intro hands over by showing the in-game controls; the tutorial and pauses freeze time.
    if (!driver_ && shown(level->InGameUI)) {
        controls_ = platform::findObjectOfType<platform::DrivingControls>();
        platform::VehicleController* car = controls_ ? controls_->drivenVehicle() : nullptr;
        if (!car) return stop("no car under the driving controls", false);
        gm_ = platform::findObjectOfType<game::GameManagerScript>();
        if (!takeOver(*car)) return;
    }
    if (driver_ && !platform::paused() && platform::time().timeScale > 0) drive();
}

void Autopilot::walkMenu() {
    // Each screen's button once the screen has arrived (a press mid-transition is ignored).
    const game::MMController* menu = game::MMController::MMC.get();
    if (!menu || menu->transitionRunning()) return;
    const int level = platform::store().getInt(progress::kCurrentLevel, progress::kCurrentLevelDefault);
    const auto place = progress::levelPlace(level);
    if (!place) return stop("the stored level " + std::to_string(level) + " is not a level", false);
    const std::string mode = "Mode" + std::to_string(place->mode);
    switch (menu->screen()) {
        case game::MMController::Screen::MainMenu: press("Canvas/MainMenu/Play"); break;
        case game::MMController::Screen::CarSelection: pickCar(); break;
        case game::MMController::Screen::ModeSelection: press("Canvas/ModeSelection/Modes/" + mode); break;
        case game::MMController::Screen::LevelSelection:
            press("Canvas/LevelSelection/Level_Selection/" + mode + "/Level" + std::to_string(level));
            break;
        case game::MMController::Screen::None: break;
    }
}

bool Autopilot::answerDialog(bool mayPress) {
    // A first start asks for consent before anything else: the autopilot agrees.
    if (const auto* consent = platform::findObjectOfType<game::ConsentScript>(); consent && shown(consent->dialog)) {
        if (mayPress) pressButton(*consent->dialog, "Panel/Accept");
        return true;
    }
    // A new player makes a profile: the first picture and the name the field offers.
    if (const auto* menu = game::MMController::MMC.get(); menu && shown(menu->avatarSelectionPanel)) {
        if (mayPress) pressButton(*menu->avatarSelectionPanel, menu->avatarSelected ? "Panel/Create" : "Panel/Pictures/Avatar0");
        return true;
    }
    // Any other dialog in front (the rate prompt, the daily reward) is left by its way out. Laying
    // the UI out to see what is reachable is the dearest look of the frame: only when a way out
    // is switched on at all.
    const auto selectables = platform::findObjectsOfType<platform::Selectable>();
    if (std::none_of(selectables.begin(), selectables.end(),
                     [](const platform::Selectable* s) { return s->backKey && s->enabled(); }))
        return false;
    for (platform::Selectable* s : platform::ui().reachableSelectables())
        if (s->backKey) {
            if (mayPress) press(pathOf(s->gameObject()));
            return true;
        }
    return false;
}

bool Autopilot::watchAd(bool mayPress) {
    const std::optional<platform::HouseAds::FullScreenAd> ad = platform::houseAds().fullScreen();
    if (!ad) return false;
    if (platform::DrivingControls* controls = controls_.get()) LineDriver::release(*controls);
    // A rewarded video is watched to its end; an interstitial is closed once it lets itself be.
    const auto* screen = platform::findObjectOfType<platform::HouseAdScreen>();
    if (ad->kind == platform::AdKind::Interstitial && mayPress && screen && shown(screen->closeButton))
        press(pathOf(*screen->closeButton));
    return true;
}

void Autopilot::pickCar() {
    const auto* carousel = platform::findObjectOfType<game::swipejhaz>();
    if (!carousel) return stop("car selection has no carousel", false);
    if (carousel->currentIndex != carIndex_) {
        // One step at a time: the carousel refuses a step while the last one slides.
        if (carousel->canMove)
            press(carousel->currentIndex < carIndex_ ? "Canvas/CarSelection/Plate/Next" : "Canvas/CarSelection/Plate/Previous");
        return;
    }
    if (!carousel->isUnlocked(carIndex_)) return stop("car " + std::to_string(carIndex_) + " is locked", false);
    press("Canvas/CarSelection/Actions/Select");
}

void Autopilot::startLevel(game::UIController& level) {
    level_.reset(&level);
    driver_.reset();
    panelSeen_ = -1;
    leaving_ = false;
    bestProgress_ = 0;
    nextTraceAt_ = 0;
    clockLowest_.reset();
}

bool Autopilot::takeOver(platform::VehicleController& vehicle) {
    std::optional<LineTracker> line = findLine(vehicle);
    if (!line) {
        stop("no racing line for " + vehicle.gameObject().name(), false);
        return false;
    }
    car_.reset(&vehicle);
    driver_.emplace(std::move(*line));
    bestProgress_ = 0;
    headwayAt_ = platform::time().time;
    return true;
}

void Autopilot::drive() {
    platform::DrivingControls* controls = controls_.get();
    if (!controls || !car_) return stop("the car or its controls went away", false);
    // The controls moved on to another vehicle (the driver boarded an aircraft): drive that.
    if (platform::VehicleController* now = controls->drivenVehicle(); now && now != car_.get() && !takeOver(*now))
        return;
    platform::VehicleController* car = car_.get();
    driver_->drive(*car, *controls, platform::time().deltaTime);
    if (const game::GameManagerScript* gm = gm_.get(); gm && gm->timerBar && gm->timerBar->activeSelf())
        clockLowest_ = std::min(clockLowest_.value_or(gm->Level_clockTime), gm->Level_clockTime);

    const LineTracker& line = driver_->line();
    // A line a second, for whoever tunes a course: --log-level debug prints them.
    if (const double now = platform::time().time; now >= nextTraceAt_) {
        nextTraceAt_ = now + 1;
        const platform::Vec3 at = car->transform().position();
        char trace[160];
        std::snprintf(trace, sizeof trace, "autopilot: %.0f s, %.0f of %.0f m, at (%.1f, %.1f, %.1f), %.0f km/h for %.0f, %.1f m off",
                      now, line.progress(), line.length(), at.x, at.y, at.z, car->forwardSpeed() * 3.6f,
                      line.targetSpeed(LineDriver::kBraking), line.offset());
        platform::debugLog(trace);
    }
    if (line.progress() >= bestProgress_ + kHeadwayStep) {
        bestProgress_ = line.progress();
        headwayAt_ = platform::time().time;
    }
    if (platform::time().time - headwayAt_ > kNoHeadway) {
        LineDriver::release(*controls);
        stop(line.finished() ? "the level did not end after the line's last point" : "no headway", false);
    }
}

void Autopilot::onEndPanel(bool complete, bool mayPress) {
    if (platform::DrivingControls* controls = controls_.get()) LineDriver::release(*controls);
    const double now = platform::time().realtimeSinceStartup;
    if (panelSeen_ < 0) panelSeen_ = now;
    if (now - panelSeen_ < kPanelLook) return;
    if (!complete) return stop("the level failed", false);
    if (levelsLeft_ == 1) return stop("level complete", true);
    // A dialog coming in over the panel (the rate prompt) covers Next until it is answered: the
    // press is tried again after the gap.
    if (!mayPress || !pressButton(*level_->LevelCompleteP, "Next")) return;
    --levelsLeft_;
    leaving_ = true;
}

bool Autopilot::pressButton(platform::GameObject& panel, const char* buttonName) {
    const platform::Transform* button = panel.transform().find(buttonName);
    return press(button ? pathOf(button->gameObject()) : pathOf(panel) + "/" + buttonName);
}

bool Autopilot::press(const std::string& path) {
    // A button still coming in may refuse a press: try again after the gap.
    pressedAt_ = platform::time().realtimeSinceStartup;
    if (std::string why = platform::ui().press(path); !why.empty()) {
        platform::logWarning("autopilot: cannot press " + path + ": " + why);
        return false;
    }
    return true;
}

void Autopilot::stop(std::string why, bool success) {
    finished_ = true;
    succeeded_ = success;
    why_ = std::move(why);
}

std::string Autopilot::report() const {
    std::string text = finished_ ? why_ : "still driving";
    if (driver_) {
        char distance[64];
        std::snprintf(distance, sizeof distance, "; %.0f of %.0f m of the line", driver_->line().progress(),
                      driver_->line().length());
        text += distance;
        if (driver_->backOffs() > 0) text += ", backed off " + std::to_string(driver_->backOffs()) + " times";
    }
    return text;
}

}  // namespace app
