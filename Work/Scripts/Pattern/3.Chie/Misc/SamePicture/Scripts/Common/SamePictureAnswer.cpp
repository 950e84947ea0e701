/*
 * Holds small steps for picture works: giving renderers their sprites with one shared material,
 * and the sounds that open a button answer.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SamePicture/Scripts/Common/SamePictureAnswer.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject::SamePicture {

void ShowThroughWindow(const std::vector<Platform::SpriteRenderer*>& renderers, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
                       const std::shared_ptr<Platform::Material>& material) {
    // Stops at the shorter list: with three renderers and two sprites, the third keeps its old
    // sprite and material.
    for (size_t i = 0; i < renderers.size() && i < sprites.size(); ++i) {
        renderers[i]->SetSprite(sprites[i]);
        renderers[i]->SetMaterial(material);
    }
}

// Handles sound only, so the caller still has to report the miss or the answer to the scene.
void StartButtonAnswer(IWorkMixScene& scene, const Platform::Component* owner, bool isCorrect, VoiceType voiceType) {
    SeTypeExtensionMethods::Play(isCorrect);
    // The title speech is stopped before the answer's voice starts, so the two do not overlap.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    VoiceTypeExtensionMethods::Play(voiceType, owner, true);
}

}  // namespace MyProject::SamePicture
