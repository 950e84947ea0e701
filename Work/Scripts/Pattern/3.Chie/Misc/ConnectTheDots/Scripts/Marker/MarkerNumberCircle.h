#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Tween/TweenClearFade.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsUtils.h"

namespace MyProject::ConnectTheDots {

// The large labelled circle a dot shows until it is reached.
class MarkerNumberCircleLarge final : public Sorvel::CacheableBehaviour {
public:
    // Shrinks away; ends with the shrink or with the node.
    Platform::Task<> PlayOutAsync();

public:
    PLATFORM_FIELDS(MarkerNumberCircleLarge)
};

// The small labelled badge a dot shows once it is reached, drawn above every line.
class MarkerNumberCircleSmall final : public Sorvel::CacheableBehaviour {
public:
    void SetSortingOrder(int order);
    int SortingOrder() const;
    Platform::Task<> PlayInAsync();
    // Its picture and label fade out together.
    Platform::Sequence PlayOut() const;
    Platform::SpriteRenderer* Renderer() const { return m_spriteRenderer.Get(); }
    Platform::TextMesh* Text() const { return m_text.Get(); }

private:
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_text;
    Platform::Ref<TweenClearFade> m_tweenClearFade;

public:
    PLATFORM_FIELDS(MarkerNumberCircleSmall, m_sortingGroup, m_spriteRenderer, m_text, m_tweenClearFade)
};

// The label texts of both circles of a dot.
class MarkerNumberTexts final : public Sorvel::CacheableBehaviour {
public:
    void Setup(MarkerSerialNumberType serialNumberType, int number);
    std::vector<std::string> Texts() const;

private:
    std::vector<Platform::Ref<Platform::TextMesh>> m_texts;

public:
    PLATFORM_FIELDS(MarkerNumberTexts, m_texts)
};

}  // namespace MyProject::ConnectTheDots
