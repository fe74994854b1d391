/*
 * Turns a transition's condition strings into parsed tests and checks them against an Animator's
 * parameters. The Animator asks conditionsHold() during its update; that parses again only when
 * the strings have changed, then requires every test to pass. An unreadable condition is logged
 * and blocks the transition.
 */
#include "platform/anim/animator_transition.hpp"

#include <cctype>

#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/number_text.hpp"

namespace platform {

SKYRAMP_COMPONENT(AnimatorTransition)

void AnimatorTransition::describe(Describe<AnimatorTransition>& d) {
    d.field("layer", &AnimatorTransition::layer)
        .field("from", &AnimatorTransition::from)
        .field("to", &AnimatorTransition::to)
        .field("conditions", &AnimatorTransition::conditions)
        .field("duration", &AnimatorTransition::duration)
        .field("hasExitTime", &AnimatorTransition::hasExitTime)
        .field("exitTime", &AnimatorTransition::exitTime);
}

namespace {

std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    // Text that is empty or all blanks has no first character to cut from.
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

bool isName(const std::string& s) {
    if (s.empty()) return false;
    // The cast matters because isalnum is undefined for negative char values. Inner spaces fail,
    // so "is ready" is not a name.
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

}  // namespace

void AnimatorTransition::parse() {
    parsed_.clear();
    for (const std::string& text : conditions) {
        Condition c{Condition::Kind::Invalid, {}, 0};
        // The first < or > decides the form: without one, the text is a bool test.
        const auto op = text.find_first_of("<>");
        if (op == std::string::npos) {
            std::string name = trim(text);
            const bool negated = !name.empty() && name[0] == '!';
            // Trimmed again so that "! grounded" works like "!grounded".
            if (negated) name = trim(std::string_view(name).substr(1));
            if (isName(name)) c = {negated ? Condition::Kind::IsFalse : Condition::Kind::IsTrue, name, 0};
        } else {
            const std::string name = trim(std::string_view(text).substr(0, op));
            const std::string number = trim(std::string_view(text).substr(op + 1));
            float value = 0;
            // For "speed > 5" the operator is at index 6, which gives the name "speed", the number
            // text "5" and a Greater test with threshold 5.
            if (isName(name) && platform::parseNumber(number, value))
                c = {text[op] == '>' ? Condition::Kind::Greater : Condition::Kind::Less, name, value};
        }
        if (c.kind == Condition::Kind::Invalid)
            logError("transition to '" + to + "' on '" + gameObject().name() + "': cannot read the condition '" + text +
                     "' (expected name, !name, name > number or name < number)");
        // Unreadable conditions are stored too. Dropping one would let the transition fire on the
        // remaining conditions alone.
        parsed_.push_back(std::move(c));
    }
    // Remembering the source text means a bad condition is logged once per change of the list, not
    // at every check.
    parsedFrom_ = conditions;
}

bool AnimatorTransition::conditionsHold(const Animator& animator) {
    if (parsedFrom_ != conditions) parse();
    // All conditions must hold, and an empty list holds at once. Both comparisons are strict, so a
    // value equal to the threshold passes neither; the negated form also makes a NaN fail.
    for (const Condition& c : parsed_) {
        switch (c.kind) {
            case Condition::Kind::IsTrue: if (!animator.getBool(c.parameter)) return false; break;
            case Condition::Kind::IsFalse: if (animator.getBool(c.parameter)) return false; break;
            case Condition::Kind::Greater: if (!(animator.getFloat(c.parameter) > c.threshold)) return false; break;
            case Condition::Kind::Less: if (!(animator.getFloat(c.parameter) < c.threshold)) return false; break;
            case Condition::Kind::Invalid: return false;
        }
    }
    return true;
}

}  // namespace platform
