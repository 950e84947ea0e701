#pragma once
#include "Base/Scenes/TitleScene/TitleScene.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {


// The resting scenery's touch area: a tap on it also opens the rest-time dialog.
class RestBackgroundObject final : public Sorvel::CacheableBehaviour, public Platform::IPointerDownHandler {
public:
    void OnPointerDown(Platform::PointerEventData& eventData) override;

private:
    Platform::Ref<TitleScene> m_titleScene;

public:
    PLATFORM_FIELDS(RestBackgroundObject, m_titleScene)
};

}  // namespace MyProject
