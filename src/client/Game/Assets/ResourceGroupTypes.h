#pragma once

// The names of the resource groups: "common" is loaded at app start and stays for the whole run;
// each world has a group named after its world id, loaded when the world starts and unloaded
// when the player leaves it.

namespace Game::Assets {

struct ResourceGroupTypes final {
    static constexpr const char* common = "common";
    static constexpr const char* main = "main";
    static constexpr const char* event1 = "event1";
};

}  // namespace Game::Assets
