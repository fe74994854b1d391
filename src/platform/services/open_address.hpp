#pragma once
// Opens a web or mail address in the desktop's browser or mail program. Only http, https and
// mailto addresses are opened; anything else is refused with a warning. Every request is kept
// for the run (tests read them); headless runs only keep them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/module.hpp"

namespace platform {

class AddressOpener : public Module {
public:
    explicit AddressOpener(Engine& engine);

    // False when the address was refused or the opener could not be started.
    bool open(std::string_view address);
    [[nodiscard]] const std::vector<std::string>& opened() const { return opened_; }

    void beginFrame() override;  // reaps openers that have finished

private:
    bool launch_;
    std::vector<std::string> opened_;
    std::vector<int> running_;  // openers not yet reaped
};

bool openAddress(std::string_view address);

}  // namespace platform
