#pragma once
// A splash screen: the loading picture, the consent dialog, then the next scene. Its retry
// button answers the notice of a missing network: with the network back it connects and loads
// the scene, without it the notice stays. However often retry is pressed, one load is asked for.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class splash : public platform::Component {
public:
    platform::Ref<platform::GameObject> fadePanel;  // with a PanelAnimation
    platform::Ref<platform::GameObject> loading;
    platform::Ref<platform::GameObject> Consent;
    platform::Ref<platform::GameObject> InternetConnectionPopup;
    platform::Ref<platform::GameObject> connecting;

    static void describe(platform::Describe<splash>& d);

    void RetryConnection();

    // Registered as "start": the sequence the screen runs on its first frame.
    platform::Sequence startRoutine();
    platform::Sequence WaitforConnecting();

    void start() override;

private:
    float fade();
    void loadNextScene();

    bool connecting_ = false;  // a retry is connecting
    bool loadAsked_ = false;
};

}  // namespace game
