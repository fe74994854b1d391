#pragma once
// The layout loader of the level scene. The scene file lists all thirty layouts, but a load
// reads only the one the stored level number asks for (storedLayout, the scene's "layout"
// chooser), so the other entries of Levels are null. On its first frame this switches that one
// on with the pickups of its mode (none, coins or clocks), the mode's sky, the coin bar or the
// timer bar, the layout's own countdown allowance where it has one, and the place within the
// mode on the level label. Numbers outside 1..90 have no layout.
#include <vector>

#include "platform/core/asset_name.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class GameManagerScript;

class LevelManager : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> Levels;  // the thirty layout roots, in level order
    std::vector<platform::MaterialName> skyboxes{3};          // the skies of modes 1, 2 and 3
    platform::Ref<GameManagerScript> gm;                      // found in the scene when unset
    int levelNo = 0;                                          // the stored level number

    static void describe(platform::Describe<LevelManager>& d);

    void start() override;

    // The entry of Levels that the stored level number plays, -1 for none.
    [[nodiscard]] static int storedLayout();

private:
    // Switches on layout `index` with only the pickup group of its mode, and hands its time
    // allowance to the run controller.
    void activateLayout(int index, bool coins, bool clocks);
    void setSky(int mode) const;
    void warnOfMissingEnemies(const platform::GameObject& layout, int wanted) const;
};

}  // namespace game
