#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>
#include "Base/Scripts/UI/Speaker/TweenSpeaker.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/Image.h"

namespace TestSupport {

// The picture holders on screen: every active, enabled UI image and sprite renderer of the loaded scenes
// (the keep-alive one left out), with the sprite it draws (nullptr: none yet). A screen that is whole
// when its fade ends gives none of these holders a picture later; holders that come on later are the
// design's own entrances and are not counted, nor is a title's speaker, which blinks between its own two
// pictures while the title is spoken.
struct ShownPictures {
    struct Shown {
        Platform::Ref<Platform::Component> holder;
        const Platform::Sprite* sprite = nullptr;
        std::string path;
    };
    std::map<const Platform::Component*, Shown> byHolder;

    static ShownPictures Of(Platform::Engine& engine) {
        ShownPictures out;
        Platform::Scene* keepAlive = engine.Scenes().KeepAliveScene();
        for (Platform::Scene* scene : engine.Scenes().AllScenes()) {
            if (scene == keepAlive) continue;
            for (Platform::Node* root : scene->GetRootNodes()) {
                if (root->IsDestroyQueued()) continue;
                std::set<const Platform::Component*> blinking;
                for (auto* speaker : root->GetComponentsInChildren<MyProject::TweenSpeaker>()) blinking.insert(speaker->m_image.Get());
                for (auto* image : root->GetComponentsInChildren<Platform::UI::Image>())
                    if (image->IsActiveAndEnabled() && !blinking.count(image)) out.Add(image, image->sprite().get(), root);
                for (auto* renderer : root->GetComponentsInChildren<Platform::SpriteRenderer>())
                    if (renderer->IsActiveAndEnabled()) out.Add(renderer, renderer->sprite().get(), root);
            }
        }
        return out;
    }

    // The holders on screen here that show a picture in later they did not show here.
    std::vector<std::string> CameLaterIn(const ShownPictures& later) const {
        std::vector<std::string> out;
        for (const auto& [holder, shown] : later.byHolder) {
            auto it = byHolder.find(holder);
            if (!shown.sprite || !shown.holder.Get() || it == byHolder.end() || !it->second.holder.Get()) continue;
            if (it->second.sprite != shown.sprite) out.push_back(shown.path);
        }
        return out;
    }

private:
    void Add(Platform::Component* holder, const Platform::Sprite* sprite, Platform::Node* root) {
        byHolder[holder] = Shown{Platform::Ref<Platform::Component>(holder), sprite, root->Name() + "/" + holder->GetNode()->PathFrom(root)};
    }
};

}  // namespace TestSupport
