/*
 * Builds the global instance's node tree in code, except for the four dialogs, which are
 * instantiated from templates found by path. Instantiate makes an inactive root, hangs the fades,
 * audio players, spinner and dialogs under it, gathers pointers to the services in a Services
 * value, hands that to GlobalInstance and only then activates the root. A dialog that cannot be
 * built leaves its entry null and adds a line to the failures list, and the rest is still built.
 * The audio and dialog builders can also be called on their own with another root.
 */
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceTemplate.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/IntroAudioPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/ConnectingIndicator/ConnectingIndicator.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Fade/FadeImage.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstance.h"
#include "Base/Scripts/UI/CloseDialog/ChildCloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialogInstance.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialog.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogInstance.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioPlayer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"

namespace MyProject {

namespace {

// Above the scenes, below the fades, so a fade covers the spinner and the dialogs too.
constexpr int kIndicatorSortingOrder = 29000;
constexpr int kDialogSortingOrder = 28000;
// The dots stand 45 degrees apart. BuildIndicator takes 0.1 of alpha off per dot, so the eighth
// still has 0.3; with eleven dots the last would be invisible (1 - 0.1 * 10 = 0).
constexpr int kSpinnerDots = 8;

// Draws a disc with a soft edge into a 32 x 32 texture. Every pixel is white and only the alpha
// varies, so the edge blends without a dark rim.
std::shared_ptr<Platform::Sprite> DotSprite() {
    constexpr int kSize = 32;
    auto texture = Platform::Texture2D::Create(kSize, kSize);
    texture->SetName("ConnectingDot");
    auto pixels = texture->MutablePixels();
    // 32 * 0.5 - 1 gives 15, one pixel short of the border, which leaves the soft edge room to
    // reach zero inside the texture.
    const float radius = kSize * 0.5f - 1.0f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Measured between pixel centres and the texture centre, hence the added half: column
            // 0 lies at 0.5 - 16 = -15.5 and column 31 at +15.5, so the disc is symmetric.
            float dx = x + 0.5f - kSize * 0.5f, dy = y + 0.5f - kSize * 0.5f;
            // Full up to a distance of 14.5, half at 15 and nothing from 15.5 on. Pixel (1, 16) is
            // about 14.51 from the centre, which gives a coverage of 0.99 and an alpha of 253; the
            // corner pixels are clamped to 0.
            float coverage = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
            pixels[static_cast<size_t>(y) * kSize + x] = Platform::Color32(255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255)));
        }
    texture->Apply();
    return Platform::Sprite::Create(texture);
}

// Adds a rect transform only where the node has none yet, so callers need not know whether the
// node came with one.
Platform::RectTransform* Rect(Platform::Node* node) { return node->Rect() ? node->Rect() : node->AddComponent<Platform::RectTransform>(); }

// The canvas sits on the indicator's root and the dots hang under a separate spinner node. That
// node is the indicator's target, so the ring is handled as one piece and the canvas node is left
// alone.
ConnectingIndicator* BuildIndicator(Platform::Node* parent) {
    auto* root = Platform::Node::Create("ConnectingIndicator", parent);
    auto* canvas = root->AddComponent<Platform::Canvas>();
    canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kIndicatorSortingOrder);
    auto* spinner = Platform::Node::Create("Spinner", root);
    auto* spinnerRect = Rect(spinner);
    spinnerRect->SetAnchorMin({0.5f, 0.5f});
    spinnerRect->SetAnchorMax({0.5f, 0.5f});
    spinnerRect->SetSizeDelta({160.0f, 160.0f});
    // Drawn once and shared by all the dots, instead of one texture for each.
    auto sprite = DotSprite();
    for (int i = 0; i < kSpinnerDots; ++i) {
        auto* dot = Platform::Node::Create("Dot", spinner);
        auto* rect = Rect(dot);
        // The angle starts at the top, and the negated sine below makes it run counter-clockwise:
        // dot 0 lands at (0, 60), dot 2 at (-60, 0) and dot 4 at (0, -60), with alphas of 1.0, 0.8
        // and 0.6.
        const float angle = 6.2831853f * i / kSpinnerDots;
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({28.0f, 28.0f});
        rect->SetAnchoredPosition({-std::sin(angle) * 60.0f, std::cos(angle) * 60.0f});
        auto* image = dot->AddComponent<Platform::UI::Image>();
        image->SetSprite(sprite);
        // The spin is clockwise: the tail fades out counter-clockwise behind the leading dot.
        image->SetColor(Platform::Color(0.35f, 0.65f, 0.95f, 1.0f - 0.1f * i));
    }
    auto* indicator = root->AddComponent<ConnectingIndicator>();
    indicator->SetTarget(spinner);
    indicator->SetDuration(1.2f);
    return indicator;
}

// The shipped dialog template under parent; nullptr, with the reason in failures, when it cannot be built.
template <class T>
T* InstantiateDialog(const char* path, Platform::Node* parent, std::vector<std::string>& failures) {
    // Any std::exception raised while loading or instantiating becomes one line in failures, so
    // BuildDialogs carries on with the next dialog.
    try {
        auto dialogTemplate = Platform::Resources::Templates()->GetTemplate(path);
        if (!dialogTemplate) throw Platform::TemplateError(std::string("no template ") + path);
        Platform::Node* node = Platform::Instantiate(*dialogTemplate, parent);
        // A template can load and still lack the component T; this is reported separately from a
        // failed load, with the path in the message.
        if (auto* instance = node->GetComponent<T>()) return instance;
        failures.push_back(std::string("GlobalInstance: ") + path + " lacks its dialog component.");
    } catch (const std::exception& e) {
        failures.push_back(std::string("GlobalInstance: dialog not available: ") + e.what());
    }
    return nullptr;
}

// Puts the four dialogs on one canvas stretched over the parent by its anchors. Afterwards each
// dialog entry in services is either set or null, and for every null one services.failures holds
// the reason, so callers must test an entry before using it.
void BuildDialogs(Platform::Node* parent, GlobalInstance::Services& services) {
    auto* root = Platform::Node::Create("Dialogs", parent);
    auto* rect = Rect(root);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    auto* canvas = root->AddComponent<Platform::Canvas>();
    canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kDialogSortingOrder);
    auto* scaler = root->AddComponent<Platform::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    // As every screen's canvas: the whole 1920 x 1080 layout stays on a screen of any shape.
    scaler->SetScreenMatchMode(Platform::CanvasScaler::ScreenMatchMode::Expand);
    root->AddComponent<Platform::GraphicRaycaster>();
    auto& failures = services.failures;
    services.closeDialogInstance = InstantiateDialog<CloseDialogInstance>("UI/Dialog/CloseDialog", root, failures);
    // The same component type as the close dialog but a different template, so the two entries are
    // told apart by path alone.
    services.childCloseDialogInstance = InstantiateDialog<CloseDialogInstance>("UI/Dialog/ChildCloseDialog", root, failures);
    services.yesNoDialogInstance = InstantiateDialog<YesNoDialogInstance>("UI/Dialog/YesNoDialog", root, failures);
    services.errorDialogInstance = InstantiateDialog<ErrorDialogInstance>("UI/Dialog/ErrorDialog", root, failures);
}

// Puts the pool component on the given node and one audio source on each of size child nodes. The
// number of sources is fixed here: 8 for the effects and 4 for the voices.
Sorvel::StoppableAudioPlayer* BuildPool(Platform::Node* node, int size) {
    auto* pool = node->AddComponent<Sorvel::StoppableAudioPlayer>();
    std::vector<Platform::Ref<Platform::AudioSource>> sources;
    for (int i = 0; i < size; ++i) sources.emplace_back(Platform::Node::Create("Source", node)->AddComponent<Platform::AudioSource>());
    pool->SetAudioSources(std::move(sources));
    return pool;
}

}  // namespace

// Uses a local Services value only to carry BuildDialogs' results. A dialog that failed is not
// registered, so a null never replaces an instance set earlier, and the reasons are appended,
// which keeps entries the caller already had in failures.
void GlobalInstanceTemplate::RegisterCommonDialogs(Platform::Node* root, std::vector<std::string>& failures) {
    GlobalInstance::Services services;
    BuildDialogs(root, services);
    if (auto* dialog = services.closeDialogInstance.Get()) CloseDialog::SetInstance(root, dialog);
    if (auto* dialog = services.childCloseDialogInstance.Get()) ChildCloseDialog::SetInstance(root, dialog);
    if (auto* dialog = services.yesNoDialogInstance.Get()) YesNoDialog::SetInstance(root, dialog);
    failures.insert(failures.end(), services.failures.begin(), services.failures.end());
}

// The music player gets two outlets: a plain source, and an intro player with one source for the
// intro and one for the loop. The effect and voice players each get a pool on their own node. The
// players are only returned, so making them reachable is left to the caller.
GlobalInstanceTemplate::AudioPlayers GlobalInstanceTemplate::InstantiateAudioPlayers(Platform::Node* root) {
    auto* bgmNode = Platform::Node::Create("BgmPlayer", root);
    auto* bgm = bgmNode->AddComponent<BgmPlayer>();
    auto* plain = Platform::Node::Create("Source", bgmNode)->AddComponent<Platform::AudioSource>();
    auto* introNode = Platform::Node::Create("IntroAudioPlayer", bgmNode);
    auto* intro = introNode->AddComponent<IntroAudioPlayer>();
    auto* introSource = Platform::Node::Create("IntroSource", introNode)->AddComponent<Platform::AudioSource>();
    auto* loopSource = Platform::Node::Create("LoopSource", introNode)->AddComponent<Platform::AudioSource>();
    // Set on this source alone, since the intro part is not meant to repeat.
    loopSource->SetLoop(true);
    intro->SetSources(introSource, loopSource);
    bgm->SetSources(plain, intro);

    auto* seNode = Platform::Node::Create("SePlayer", root);
    auto* se = seNode->AddComponent<SePlayer>();
    se->SetAudioSource(BuildPool(seNode, kSeSources));

    auto* voiceNode = Platform::Node::Create("VoicePlayer", root);
    auto* voice = voiceNode->AddComponent<VoicePlayer>();
    voice->SetAudioSource(BuildPool(voiceNode, kVoiceSources));
    return {bgm, se, voice};
}

Platform::Node* GlobalInstanceTemplate::Instantiate() {
    auto* root = Platform::Node::Create("GlobalInstance");
    // The parts are wired while the root is asleep; it wakes once they are all there.
    root->SetActive(false);
    // Filled step by step below; the fades and audio players are always set, while the dialog
    // entries may stay null.
    GlobalInstance::Services services;

    auto* fadeImage = FadeImage::Create("Fade", Platform::Color(0, 0, 0, 1), root);
    auto* fade = fadeImage->GetNode()->AddComponent<Fade>();
    fade->SetFadeImage(fadeImage);
    services.fade = fade;
    auto* whiteImage = FadeImage::Create("WhiteFade", Platform::Color(1, 1, 1, 1), root);
    auto* whiteFade = whiteImage->GetNode()->AddComponent<WhiteFade>();
    whiteFade->SetFadeImage(whiteImage);
    services.whiteFade = whiteFade;

    const AudioPlayers audio = InstantiateAudioPlayers(root);
    services.bgmPlayer = audio.bgm;
    services.sePlayer = audio.se;
    services.voicePlayer = audio.voice;

    BuildIndicator(root);
    BuildDialogs(root, services);

    // Added while the root is still inactive, so that GlobalInstance does not wake before
    // SetServices has run. The services are moved, the failure list included, so the local value
    // must not be read after that.
    auto* instance = root->AddComponent<GlobalInstance>();
    instance->SetServices(std::move(services));
    root->SetActive(true);
    return root;
}

}  // namespace MyProject
