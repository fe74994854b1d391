#pragma once
// A one-line text box. A press gives it the keyboard; typed text (SDL text input, so no IME
// composition) goes in up to characterLimit code points; Enter, the back key or a press elsewhere ends it.
#include <string>

#include "platform/core/event.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

class Text;
class Graphic;

class InputField : public Selectable {
public:
    std::string text;
    int characterLimit = 0;           // 0: no limit
    Ref<Text> textComponent;          // shows the text (and the caret while editing)
    Ref<Graphic> placeholder;         // shown while the text is empty
    Event onValueChanged;
    Event onEndEdit;

    static void describe(Describe<InputField>& d);

    [[nodiscard]] bool isEditing() const { return editing_; }
    void click() override;            // starts editing
    void insertText(std::string_view utf8);
    void deleteBackward();
    void endEdit();

    void lateUpdate() override;
    void onDisable() override;

private:
    void changed();
    bool editing_ = false;
};

}  // namespace platform
