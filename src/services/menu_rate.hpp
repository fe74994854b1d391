#pragma once
// The rate prompts' way to the store page: the menu's own rate action (Rate of the scene's
// MMController, which also remembers the answer and counts the press), reached by its registered
// name since the menu stands above this folder; in a scene without a menu, the store page itself.
namespace game {

void rateThroughMenu();

}  // namespace game
