/*
 * Edits a line of text while the field holds the UI system's text input. click() opens the
 * session, insertText() and deleteBackward() change the text only while it is open, and endEdit()
 * closes it. lateUpdate() rewrites the label from the text, so the caret never enters the text
 * itself.
 */
#include "platform/ui/input_field.hpp"

#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/ui/utf8.hpp"

namespace platform {

SKYRAMP_COMPONENT(InputField)

void InputField::describe(Describe<InputField>& d) {
    d.base<Selectable>()
        .field("text", &InputField::text)
        .field("characterLimit", &InputField::characterLimit)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit);
}

void InputField::click() {
    if (!isInteractable() || editing_) return;
    editing_ = true;
    if (UiSystem* ui = engine().module<UiSystem>()) ui->beginTextInput(*this);
}

void InputField::insertText(std::string_view utf8) {
    if (!editing_ || utf8.empty()) return;
    // Control characters never belong in a name; malformed bytes become U+FFFD like everywhere.
    std::string clean;
    for (char32_t cp : decodeUtf8(utf8))
        if (cp >= 0x20 && cp != 0x7F) appendUtf8(clean, cp);
    std::string next = text + clean;
    // The limit cuts the joined text, so the front of a long insertion is kept: with a limit of 5,
    // "abc" plus "defg" becomes "abcde".
    if (characterLimit > 0) next = firstCodePoints(next, std::size_t(characterLimit));
    // At the limit, or when only control characters came in, nothing changes and onValueChanged
    // stays quiet.
    if (next == text) return;
    text = std::move(next);
    changed();
}

void InputField::deleteBackward() {
    if (!editing_ || text.empty()) return;
    eraseLastCodePoint(text);
    changed();
}

void InputField::endEdit() {
    if (!editing_) return;
    // Cleared before the calls below, so an endEdit() made from within them returns at once and
    // onEndEdit runs once per session.
    editing_ = false;
    if (UiSystem* ui = engine().module<UiSystem>()) ui->endTextInput(*this);
    onEndEdit.invoke();
}

void InputField::changed() { onValueChanged.invoke(); }

void InputField::lateUpdate() {
    if (Text* label = textComponent.get()) {
        // The caret blinks in real time, so it keeps blinking in a paused game.
        const bool caret = editing_ && std::fmod(time().realtimeSinceStartup, 1.0) < 0.5;
        label->text = text + (caret ? "|" : "");
    }
    if (Graphic* hint = placeholder.get()) hint->setEnabled(text.empty() && !editing_);
}

void InputField::onDisable() {
    Selectable::onDisable();
    endEdit();
}

}  // namespace platform
