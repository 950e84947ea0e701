/*
 * Sets up a task that hides one kana of an opposite word and plays the feedback once it is
 * written. SetupAsync draws a group, shuffles its two sides into given and asked word, loads their
 * pictures and voices, and hands the kana with two wrong ones to the handwriting component. That
 * component calls back into PlayCorrectAsync, which relies on the pair, the hidden index and the
 * setup copy stored before. A replacement task table has to be set before SetupAsync, the one
 * place that reads it.
 */
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareDraw/CompareDrawController.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCompareMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/Common/CompareTasks.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/Common/UsedCompareSpriteGroupIdManager.h"

namespace MyProject::CompareDraw {

PLATFORM_REGISTER_COMPONENT(CompareDrawController, CompareDrawController);

namespace {
// The answer word's voice is cut off however the feedback ends.
struct VoiceToStop {
    // Null until the voice has started, which is why the destructor tests it.
    std::shared_ptr<Sorvel::StoppableAudioHandle> handle;
    ~VoiceToStop() {
        if (handle) handle->Dispose();
    }
};

// The first row with that sub id, or null when the group has none; the caller must test the result
// before using it.
const CompareSpriteMaster* SideOf(const std::vector<const CompareSpriteMaster*>& sides, int sub) {
    for (const CompareSpriteMaster* side : sides)
        if (side->CompareSpriteTypeSubId() == sub) return side;
    return nullptr;
}
}  // namespace

Platform::Task<> CompareDrawController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkCompareSelectMaster& row = CompareTasks::FindTaskRow(setupData, CompareTasks::Need::Draw, m_masterTable);
    const int group = UsedCompareSpriteGroupIdManager::Get(row.CompareSpriteGroupIds());
    const std::vector<const CompareSpriteMaster*> sides = CompareTasks::SidesOf(group);
    m_pair = {SideOf(sides, 1), SideOf(sides, 2)};
    if (!m_pair[0] || !m_pair[1]) throw Platform::InvalidOperationException("CompareDraw: group " + std::to_string(group) + " has no side 1 and side 2");
    // Decides which word is given and which is asked. It has to come before the loads, since the
    // sprites are later matched to the words by their place in m_pair.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_pair);

    // Both loads are called before either is awaited, and both are finished before any text or
    // button is set, so no tap action is wired to a voice still loading.
    auto sprites = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_pair), this);
    auto voices = VoicePlayer::LoadAsync(this, std::vector<const IHasVoiceFileName*>(m_pair.begin(), m_pair.end()));
    std::vector<std::shared_ptr<Platform::Sprite>> loaded = co_await std::move(sprites);
    co_await std::move(voices);

    const std::string& answer = m_pair[1]->Name();
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(answer);
    // Draws a place, not a distinct kana: in "みみず" the indices 0 and 1 both give "み", and the
    // hidden index then becomes 0 for either. The search for the index and the replacement below
    // must both take the first match, or the pop would miss the circle.
    m_correctCharacter = characters[static_cast<size_t>(Sorvel::RandomUtils::Range(static_cast<int>(characters.size())))];
    // A repeated kana is asked at its first place, where the circle stands.
    m_hiddenIndex = MasterText::IndexOf(answer, m_correctCharacter);
    const std::string shown = Sorvel::StringExtensionMethods::ReplaceFirst(answer, m_correctCharacter,
                                                                           ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○"));

    // The right kana is left out first, so the two taken after the shuffle cannot equal it and the
    // answer stands among the candidates once.
    std::vector<std::string> others;
    for (const std::string& kana : HiraganaUtils::Hiraganas())
        if (kana != m_correctCharacter) others.push_back(kana);
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    std::vector<std::string> candidates{others[0], others[1], m_correctCharacter};
    Sorvel::EnumerableExtensionMethods::Shuffle(candidates);

    // The click actions capture these row pointers by value, so they do not depend on the local
    // variables after setup ends.
    const CompareSpriteMaster* given = m_pair[0];
    const CompareSpriteMaster* asked = m_pair[1];
    m_firstTextSprite->Setup(loaded[0], given->Name(), [this, given] { m_workVoicePlayer->Play(*given); });
    m_secondTextSprite->Setup(loaded[1], shown, [this, asked] { m_workVoicePlayer->Play(*asked); });
    // Must run before the candidates are moved into the handwriting component below.
    m_sampleText->SetText(Sorvel::StringExtensionMethods::ConcatWith(candidates));

    setupData.SetRowTitle({{"word", given->Name(), given->VoiceFileName()}});
    co_await m_drawCharacterComponent->SetupAsync(*m_setupData, m_correctCharacter, std::move(candidates), [this] { return PlayCorrectAsync(); }, false,
                                                  false);
}

// The table is dereferenced at once, so it must not be null. It is stored only after the check, so
// a refused table throws and leaves the former one in place.
void CompareDrawController::SetMasterTable(std::shared_ptr<const MasterTableObject<WorkCompareSelectMaster>> table) {
    CompareTasks::Validate(*table, "the given task table", CompareTasks::Need::Draw);
    m_masterTable = std::move(table);
}

Platform::Task<> CompareDrawController::PlayCorrectAsync() {
    // The screen can be destroyed during a wait, so this reference is tested after each one before
    // a member is touched again. The last wait needs no test, as nothing of the screen is used
    // after it.
    const Platform::Ref<Platform::Component> alive(this);
    m_tweenSpriteCorrect->Play();
    VoiceUtils::Play(this, m_correctCharacter, m_setupData->WorkMixScene());
    m_charTweenerScale->Play(m_hiddenIndex);
    m_secondTextSprite->SetText(m_pair[1]->Name());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Declared before the voice is awaited, so every way out from here on, early returns included,
    // disposes of the handle.
    VoiceToStop voice;
    voice.handle = co_await VoicePlayer::PlayAsync(this, *m_pair[1]);
    if (!alive) co_return;
    m_charTweenerJump->Play(voice.handle->Length());
    co_await voice.handle->Task();
    if (!alive) co_return;
    m_tweenSpriteCorrect->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::CompareDraw
