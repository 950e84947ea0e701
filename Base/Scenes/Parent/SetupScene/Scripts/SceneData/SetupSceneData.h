#pragma once
#include <cstdint>

namespace MyProject {

// The steps of the first-run setup, in the order a new user meets them.
enum class SetupSceneState : int32_t {
    WALK_THROUGH_1 = 0,
    TERMS_OF_SERVICE = 1,
    NAME_INPUT = 2,
    AVATAR_SELECT = 3,
    ADD_PLAYER = 4,
    CREATE_COMPLETE = 5,
    WALK_THROUGH_2 = 6,
    AGE_QUESTION = 7,
};

// Entry record of the first-run setup: the step it starts at (the title always starts at the first).
struct SetupSceneData final {
    static constexpr const char* TypeName = "SetupSceneData";

    SetupSceneData() = default;
    explicit SetupSceneData(SetupSceneState state) : m_state(state) {}

    SetupSceneState State() const { return m_state; }

private:
    SetupSceneState m_state = SetupSceneState::WALK_THROUGH_1;
};

}  // namespace MyProject
