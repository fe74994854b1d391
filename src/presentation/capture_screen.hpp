#pragma once
// A developer's screenshot key: K saves the screen as "Screenshot<n>.png" in the app's data
// folder. The number comes from the stored "Screenshot" and goes up only once a file has really
// been written; a name already taken is skipped, so no picture is ever overwritten.
#include <filesystem>

#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class CaptureScreen : public platform::Component {
public:
    int num = 1;  // the next screenshot's number

    static void describe(platform::Describe<CaptureScreen>& d);

    void start() override;
    void update() override;

private:
    [[nodiscard]] static std::filesystem::path fileFor(int n);
    void checkWritten();

    int pending_ = 0;  // the number asked for and not yet seen written, or 0
};

}  // namespace game
