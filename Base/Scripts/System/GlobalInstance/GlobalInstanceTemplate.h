#pragma once

namespace Platform {
class Node;
}

namespace MyProject {

// The global instance's node tree: the two fades, the three audio players, the connecting indicator
// and the common dialogs under one root whose GlobalInstance wakes once the parts are in place.
class GlobalInstanceTemplate final {
public:
    GlobalInstanceTemplate() = delete;

    static constexpr int kSeSources = 8;
    static constexpr int kVoiceSources = 4;

    static Platform::Node* Instantiate();
};

}  // namespace MyProject
