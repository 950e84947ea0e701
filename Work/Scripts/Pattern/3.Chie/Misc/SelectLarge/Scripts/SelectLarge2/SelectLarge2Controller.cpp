/*
 * Shows one picture on several panels at different sizes and waits for a tap on the asked size.
 * SetupAsync validates the task table with Check, settles whether the large or the small one is
 * asked, draws the panel sizes with ShownSizes, loads the sprite and the size words, and then
 * builds the panels. Each panel's tap handler carries its own verdict into AnswerAsync, which
 * gives feedback and reports a miss or the finished answer to the scene. AnswerAsync relies on
 * m_scene, m_voicePlayer and m_panels, which SetupAsync fills before a panel can be tapped.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectLarge/Scripts/SelectLarge2/SelectLarge2Controller.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/ExcludeCommonSpriteInChieManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectLarge/Master/Generated/Scripts/Runtime/WorkSelectLarge2Master.h"

namespace MyProject::SelectLarge2 {

PLATFORM_REGISTER_COMPONENT(SelectLarge2Controller, SelectLarge2Controller);

namespace {
bool Has(std::span<const ChieSizeType> sizes, ChieSizeType size) { return std::find(sizes.begin(), sizes.end(), size) != sizes.end(); }
}  // namespace

// With SMALL, MIDDLE and LARGE, two panels and isLarge true, LARGE is taken out of rest, one of
// SMALL and MIDDLE is drawn, and LARGE is put back, so the screen shows LARGE beside one of the
// others in either order. With one panel nothing extra is drawn and the asked size stands alone.
std::vector<ChieSizeType> SelectLarge2Controller::ShownSizes(std::span<const ChieSizeType> sizeTypes, bool isLarge, int panelCount) {
    using namespace Sorvel::EnumerableExtensionMethods;
    std::vector<ChieSizeType> rest(sizeTypes.begin(), sizeTypes.end());
    const auto asked = std::find(rest.begin(), rest.end(), AskedSize(isLarge));
    if (asked == rest.end() || panelCount < 1 || static_cast<int>(rest.size()) < panelCount)
        throw Platform::InvalidOperationException("size screen: the sizes do not fill the panels with the asked one among them");
    // Extra sizes are left out at random, never the asked one: otherwise no panel could be right.
    rest.erase(asked);
    std::vector<ChieSizeType> shown = RandomElements(rest, panelCount - 1);
    shown.push_back(AskedSize(isLarge));
    // The asked size was appended last, so without this shuffle the right panel would always be
    // the final one.
    Shuffle(shown);
    return shown;
}

void SelectLarge2Controller::Check(const std::string& path, std::span<const WorkSelectLarge2Master> rows, int panelCount, std::span<const float> scales) {
    if (panelCount < 1) throw Platform::InvalidOperationException(path + ": a screen of " + std::to_string(panelCount) + " panels");
    // The length is tested before the element is read, and the negated comparison also refuses a
    // NaN scale, which a plain <= 0 test would let through.
    for (ChieSizeType size : {ChieSizeType::SMALL, ChieSizeType::MIDDLE, ChieSizeType::LARGE})
        if (static_cast<size_t>(size) >= scales.size() || !(scales[static_cast<size_t>(size)] > 0.0f))
            throw Platform::InvalidOperationException(path + ": no positive scale for size " + std::to_string(static_cast<int>(size)));
    for (const WorkSelectLarge2Master& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId()) + ": ";
        const auto fail = [&](const std::string& why) { throw Platform::InvalidOperationException(where + why); };
        const int isLarge = static_cast<int>(row.IsLarge());
        if (isLarge < 0 || isLarge > static_cast<int>(YesNoRandomType::RANDOM)) fail("answer type " + std::to_string(isLarge));
        const std::vector<ChieSizeType>& sizes = row.SizeTypes();
        for (ChieSizeType size : sizes)
            if (!ChieSizeMasterTable::GetMaster(size)) fail("size " + std::to_string(static_cast<int>(size)));
        if (static_cast<int>(sizes.size()) < panelCount) fail(std::to_string(sizes.size()) + " sizes for " + std::to_string(panelCount) + " panels");
        // RANDOM passes both comparisons, so such a row needs a LARGE and a SMALL size: the answer
        // is settled later, in SetupAsync, and either may come out.
        const bool asksLarge = row.IsLarge() != YesNoRandomType::NO;
        const bool asksSmall = row.IsLarge() != YesNoRandomType::YES;
        if (asksLarge && !Has(sizes, ChieSizeType::LARGE)) fail("asks for the large one without a large size");
        if (asksSmall && !Has(sizes, ChieSizeType::SMALL)) fail("asks for the small one without a small size");
    }
}

std::vector<const CommonSpriteMaster*> SelectLarge2Controller::Candidates(bool onlySmall) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        if (!picture->IsIndependent() && ExcludeCommonSpriteInChieManager::CanUse(*picture) && (!onlySmall || picture->IsSmall())) out.push_back(picture);
    return out;
}

Platform::Task<> SelectLarge2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const int panelCount = m_spritePanelCount;
    const std::vector<float> scales = m_scales;
    const auto check = [panelCount, &scales](const std::string& path, std::span<const WorkSelectLarge2Master> rows) { Check(path, rows, panelCount, scales); };
    const auto& table = TaskTable::Load<WorkSelectLarge2Master>(data, check);
    const WorkSelectLarge2Master& row = TaskTable::TaskRow(table.All(), data);

    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(Candidates(m_isOnlySmallCommonSprite));
    if (!picture) throw Platform::InvalidOperationException(data.Row().TablePath("tasks") + ": no picture to show");
    // Settled once and kept: the drawn sizes, the right panel and the title all follow from it,
    // and converting a RANDOM row a second time could give another answer.
    m_isLarge = YesNoRandomTypeExtensionMethods::ToBoolean(row.IsLarge());
    // From three panels on the title case is most_large or most_small; with fewer it is plain
    // large or small.
    const bool isMany = panelCount > 2;
    const std::vector<ChieSizeType> sizeTypes = ShownSizes(row.SizeTypes(), m_isLarge, panelCount);
    const std::vector<const ChieSizeMaster*> sizes = ChieSizeMasterTable::GetMasters(sizeTypes);
    std::vector<std::string> sizeVoices;
    for (const ChieSizeMaster* size : sizes) sizeVoices.push_back(size->VoiceFileName());

    const Platform::Ref<Platform::Component> alive(this);
    // Both loads are awaited before a panel is made, so a tap cannot ask for a size word that is
    // still loading.
    Platform::Task<CommonSpriteLoader::SpritePtr> loading = CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, picture);
    Platform::Task<std::vector<VoicePlayer::ClipPtr>> voicing = VoicePlayer::LoadAsync(this, sizeVoices);
    const CommonSpriteLoader::SpritePtr sprite = co_await loading;
    co_await voicing;
    // The component may have been destroyed during the waits, so no member is touched before this
    // test.
    if (!alive) co_return;

    m_panels = CloneExtensionMethods::Clone(m_spritePanelSource.Get(), panelCount, m_spritePanelLayoutSpacing);
    for (size_t i = 0; i < m_panels.size(); ++i) {
        const ChieSizeMaster* size = sizes[i];
        SpritePanel* panel = m_panels[i];
        // The verdict is worked out now and captured by value with size and panel, since these
        // loop variables are gone by the time of the tap.
        const bool isCorrect = size->SizeType() == AskedSize(m_isLarge);
        panel->Setup(*size, sprite, m_scales[static_cast<size_t>(size->SizeType())], i == 0,
                     [this, size, isCorrect, panel] { AnswerAsync(size, isCorrect, panel).Forget(); });
    }
    data.SetRowTitle(std::string(isMany ? "most_" : "") + (m_isLarge ? "large" : "small"), {});
}

// A wrong tap ends after Miss with the panels still in place, so the child can try again; a right
// tap goes on to the scene's Answer.
Platform::Task<> SelectLarge2Controller::AnswerAsync(const ChieSizeMaster* sizeMaster, bool isCorrect, SpritePanel* spritePanel) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("SelectLarge2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(isCorrect);
    // Marks left by an earlier wrong tap are cleared on all panels before the tapped one gets its
    // own.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_panels);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(spritePanel, isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(spritePanel, m_panels);
    // The size word is spoken for right and wrong taps alike, and the scene hears of a miss only
    // after it.
    co_await m_voicePlayer->PlayAsync(*sizeMaster);
    if (!alive) co_return;
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_panels);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(spritePanel);
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Awaiting this keeps the blocker alive until the scene has finished with the answer, so no
    // second tap gets in.
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectLarge2
