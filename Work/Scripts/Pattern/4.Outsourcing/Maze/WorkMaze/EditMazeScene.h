#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

class SePlayer;

// The root of the stand-alone scene for building and trying mazes: its own sound-effect player at full
// volume, since the app's start-up does not run there.
class EditMazeScene final : public Platform::Component {
public:
    void Start() override;

private:
    Platform::Ref<SePlayer> m_sePlayer;
    PLATFORM_FIELDS(EditMazeScene, m_sePlayer)
};

}  // namespace MyProject
