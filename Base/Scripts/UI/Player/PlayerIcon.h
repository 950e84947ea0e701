#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/UI/Common/ImageSpriteLoad.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace Platform::UI {
class Image;
}

namespace MyProject {

// Shows a child's avatar picture; the title screen's form (isInTitle) uses the title-screen picture.
class PlayerIconBase : public Sorvel::CacheableBehaviour {
public:
    // The same row object again does nothing.
    void Setup(const PlayerIconMaster* playerIconMaster);
    // A child (IconMaster gives the avatar row).
    template <class T>
        requires(!std::is_convertible_v<const T*, const PlayerIconMaster*>)
    void Setup(const T& playerData) { Setup(playerData.IconMaster()); }

    Platform::UI::Image* Image();

protected:
    virtual const std::string& PathOf(const PlayerIconMaster& row) const = 0;
    void Forget();

private:
    std::unique_ptr<SpriteLoader> m_loader;
    const PlayerIconMaster* m_playerIconMaster = nullptr;
};

// A child's avatar in the menus and forms.
class PlayerIcon final : public PlayerIconBase, public Sorvel::IDisposable {
public:
    void Dispose() override { Forget(); }

protected:
    const std::string& PathOf(const PlayerIconMaster& row) const override { return row.SpriteResourcesPath(); }
};

// A child's avatar on the title screen's child buttons.
class PlayerIconInTitle final : public PlayerIconBase {
protected:
    const std::string& PathOf(const PlayerIconMaster& row) const override { return row.TitleSpriteResourcesPath(); }
};

}  // namespace MyProject
