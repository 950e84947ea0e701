#pragma once
#include <string>
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject {

class BgmPlayer;
class SePlayer;
class VoicePlayer;

// The global instance's node tree: the two fades, the three audio players, the connecting indicator
// and the common dialogs under one root whose GlobalInstance wakes once the parts are in place.
class GlobalInstanceTemplate final {
public:
    GlobalInstanceTemplate() = delete;

    static constexpr int kSeSources = 8;
    static constexpr int kVoiceSources = 4;

    static Platform::Node* Instantiate();

    // The music, effect and voice players under root, each with its sources, not yet registered.
    struct AudioPlayers {
        BgmPlayer* bgm = nullptr;
        SePlayer* se = nullptr;
        VoicePlayer* voice = nullptr;
    };
    static AudioPlayers InstantiateAudioPlayers(Platform::Node* root);
    // The common dialogs' canvas under root with the close, child close and yes/no dialogs registered
    // while root lives, for a host run without the global instance (the work player); why one cannot
    // be built goes to failures.
    static void RegisterCommonDialogs(Platform::Node* root, std::vector<std::string>& failures);
};

}  // namespace MyProject
