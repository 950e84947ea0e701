#pragma once
#include <memory>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Ease.h"

namespace Platform {
class Sprite;
}

namespace MyProject::MemoryPictures {

// The slots of a picture set for one count of pictures, and the bounce of the changed one.
class SpriteGroup final : public Platform::Component {
public:
    // Slot i shows picture i, for every i below both lengths.
    void SetSprites(const std::vector<std::shared_ptr<Platform::Sprite>>& pictures);
    // The slot bounces up and back (fire and forget); an index past the last slot does nothing.
    void ShowCorrect(int index);

    std::vector<Platform::Ref<Platform::SpriteRenderer>> spriteRenderers;
    float _moveEndValue = 0.5f;
    float _moveDuration = 0.25f;
    Platform::Ease _moveEase = Platform::Ease::OutSine;
    int _moveLoops = 8;
    PLATFORM_FIELDS(SpriteGroup, spriteRenderers, _moveEndValue, _moveDuration, _moveEase, _moveLoops)
};

// One picture set: its arrangements (entry k lays out k + 1 pictures, inactive in the template) and
// the copy made for the current task.
class SpritePictures final : public Platform::Component {
public:
    void SetupSpriteGroup(int count);
    void SetSprites(const std::vector<std::shared_ptr<Platform::Sprite>>& pictures) { _spriteGroup->SetSprites(pictures); }
    void ShowCorrect(int index) { _spriteGroup->ShowCorrect(index); }
    SpriteGroup* Group() const { return _spriteGroup; }
    int ArrangementCount() const { return static_cast<int>(m_spriteGroups.size()); }

    std::vector<Platform::Ref<SpriteGroup>> m_spriteGroups;
    PLATFORM_FIELDS(SpritePictures, m_spriteGroups)

private:
    SpriteGroup* _spriteGroup = nullptr;
};

}  // namespace MyProject::MemoryPictures
