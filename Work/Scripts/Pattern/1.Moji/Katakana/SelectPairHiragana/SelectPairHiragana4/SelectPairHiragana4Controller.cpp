/*
 * Builds a line-drawing task from one picture: its katakana name on the left, its hiragana form
 * and a form with one wrong kana on the right. SetupAsync picks kana and picture, derives the
 * three texts, fills the panels and registers callbacks that keep using the members afterwards.
 * DatumOf leads from a dot through its panel to the text, which decides whether a line is right.
 * AnswerAsync then plays the feedback and reports a miss or an answer to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectPairHiragana/SelectPairHiragana4/SelectPairHiragana4Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/Common/KanaPairDraw.h"

namespace MyProject::SelectPairHiragana4 {

PLATFORM_REGISTER_COMPONENT(SelectPairHiragana4Controller, SelectPairHiragana4Controller);

using DragConnectCharacterCore::TextPanel;
namespace Kana = Sorvel::StringHiraganaKatakanaExtensionMethods;

std::vector<const CommonSpriteMaster*> SelectPairHiragana4Controller::Candidates(const std::string& katakana, int maxNameLength) {
    // Two different names are tested: the length is that of Name(), while the kana is looked for
    // in the katakana name. SplitByOneCharacter makes the limit count characters, since a kana
    // takes several bytes in a std::string. Pictures without a katakana name are dropped first, as
    // the left panel would have nothing to show.
    return WorkMojiExcludeCommonSpriteIds::UsablePictures(false, [&](const CommonSpriteMaster& picture) {
        return !picture.KatakanaName().empty() &&
               static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(picture.Name()).size()) <= maxNameLength &&
               picture.ContainsName(true, katakana);
    });
}

std::string SelectPairHiragana4Controller::WrongForm(const std::string& correctText, const std::string& katakana, const std::string& replacement) {
    // Works on whole characters so that a replacement never cuts into a multi-byte kana. For とまと
    // with ト and き, the search is for と, its first place is index 0, and the result is きまと; the
    // second と stays.
    std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(correctText);
    const auto at = std::find(characters.begin(), characters.end(), Kana::ToHiragana(katakana));
    // Without this check the assignment below would write through the end iterator. It is reached
    // when the hiragana text lacks the reading of the kana.
    if (at == characters.end()) throw Platform::InvalidOperationException("no " + katakana + " in " + correctText);
    *at = replacement;
    std::string out;
    for (const std::string& character : characters) out += character;
    return out;
}

Platform::Task<> SelectPairHiragana4Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // A copy held in the coroutine frame: the caller's object may be gone once the sprite load
    // below has suspended.
    const WorkMixPatternSetupData setupData = given;
    const int maxNameLength = setupData.Row().Int("max_name_length");
    // The same test serves the row check and the draw, which keeps a kana accepted by one from
    // being without pictures in the other.
    const auto hasPicture = [maxNameLength](const std::string& katakana) { return !Candidates(katakana, maxNameLength).empty(); };
    const WorkKatakanaLevel3Master& row = KanaTaskTable::FindTaskRow<WorkKatakanaLevel3Master>(
        setupData, [&hasPicture](const WorkKatakanaLevel3MasterTableObject& rows, const std::string& name) {
            for (const WorkKatakanaLevel3Master& task : rows) {
                const std::vector<std::string> katakanas = KanaPairDraw::Characters(task);
                // One kana with a picture is enough for a task to pass. A task without any kana is
                // refused as well, because none_of is true for an empty range.
                if (std::none_of(katakanas.begin(), katakanas.end(), hasPicture))
                    throw MasterDataException(name + ": task " + std::to_string(task.TaskId()) + ": no picture's katakana name holds a kana of " +
                                              task.Katakanas());
            }
        });
    m_scene = setupData.WorkMixScene();

    // Only kana that some picture holds are drawn, so one draw always finds a picture.
    const std::string katakana = UsedCharacters::UnusedElementAtRandom(KanaPairDraw::Characters(row), hasPicture);
    const std::vector<const CommonSpriteMaster*> candidates = Candidates(katakana, maxNameLength);
    m_commonSpriteMaster = UsedCommonSpriteManager::UnusedElementAtRandom(candidates);
    // Everything below reads the picture, so a missing one ends the setup here.
    if (!m_commonSpriteMaster) throw Platform::InvalidOperationException("SelectPairHiragana4: no picture for " + katakana);

    m_originalText = m_commonSpriteMaster->GetName(true);
    // The hiragana text is derived from the katakana name rather than taken from Name(), so both
    // sides of the pair spell the same name.
    m_correctText = Kana::ToHiragana(m_originalText);
    // Leaving out the kana's own reading makes sure that the wrong form differs from the right
    // one. With ト drawn, と cannot come back as its replacement.
    const std::string replacement = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(HiraganaUtils::Hiraganas(), Kana::ToHiragana(katakana));
    m_incorrectText = WrongForm(m_correctText, katakana, replacement);

    // Created before the click and line callbacks are registered, since they use it without a null
    // check.
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, m_commonSpriteMaster);
    m_spriteRenderer->SetSprite(std::move(sprite));
    m_spriteButton->SetOnClick([this] { m_workVoicePlayer->Play(*m_commonSpriteMaster); });

    // Shuffled so that the position of a panel does not give the answer away.
    std::vector<std::string> right{m_correctText, m_incorrectText};
    Sorvel::EnumerableExtensionMethods::Shuffle(right);
    // m_data and m_panels are matched by index, with the left panel at 0. DatumOf hands out
    // pointers into m_data, so the vector must not be resized while such a pointer is in use.
    m_data = {TextPanelData(m_originalText), TextPanelData(right[0]), TextPanelData(right[1])};
    m_panels = {m_leftTextPanel.Get()};
    for (const Platform::Ref<TextPanel>& panel : m_rightTextPanels) m_panels.push_back(panel.Get());
    // Stops at the shorter list: two right panels are needed to show both forms, and a third would
    // get no text.
    for (size_t i = 0; i < m_panels.size() && i < m_data.size(); ++i) m_panels[i]->Setup(m_data[i], {});

    m_dragConnectComponent->Setup(
        m_scene,
        [this](DragConnectDot* startDot) {
            if (const TextPanelData* datum = DatumOf(startDot)) m_workVoicePlayer->Play(*datum);
        },
        [this](DragConnectDot* startDot, DragConnectDot* endDot, DragConnectComponentLine* line, bool isCorrect) {
            AnswerAsync(startDot, endDot, line, isCorrect).Forget();
        },
        [this](DragConnectDot* startDot, DragConnectDot* endDot) {
            // A dot outside the known panels gives null and the pair counts as wrong. The
            // comparison is by text and accepts both directions, so a line from トマト to とまと and one
            // from とまと to トマト are both right, while two right-hand panels never match.
            const TextPanelData* from = DatumOf(startDot);
            const TextPanelData* to = DatumOf(endDot);
            if (!from || !to) return false;
            return (from->Text() == m_originalText && to->Text() == m_correctText) || (from->Text() == m_correctText && to->Text() == m_originalText);
        });

    setupData.SetRowTitle(std::vector<WorkTitleValue>{});
}

Platform::Component* SelectPairHiragana4Controller::PanelOf(const DragConnectDot* dot) const {
    if (!dot) return nullptr;
    // The dot sits below its panel in the node tree, so the search goes up through the parents.
    return dot->GetNode()->GetComponentInParent<TextPanel>(true);
}

const TextPanelData* SelectPairHiragana4Controller::DatumOf(const DragConnectDot* dot) const {
    const Platform::Component* panel = PanelOf(dot);
    for (size_t i = 0; i < m_panels.size() && i < m_data.size(); ++i)
        if (m_panels[i] == panel) return &m_data[i];
    return nullptr;
}

Platform::Task<> SelectPairHiragana4Controller::AnswerAsync(Platform::Ref<DragConnectDot> startDot, Platform::Ref<DragConnectDot> endDot,
                                                             Platform::Ref<DragConnectComponentLine> line, bool isCorrect) {
    // A local of the coroutine, so it is held across the waits below and released on every way
    // out, the early returns included.
    auto block = TapBlocker::Block("SelectPairHiragana4.Answer");
    Platform::Component* startPanel = PanelOf(startDot.Get());
    Platform::Component* endPanel = PanelOf(endDot.Get());
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // Clears the marks of an earlier try from all panels before the two joined ones are marked.
    for (TextPanel* panel : m_panels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(panel);
    for (Platform::Component* panel : {startPanel, endPanel})
        if (panel) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isCorrect);
    m_workVoicePlayer->Stop();
    m_tweenSpriteCorrect->Stop();

    // A wrong line ends here: the miss is reported without waiting for a voice, and Answer() is
    // not reached.
    if (!isCorrect) {
        m_tweenSpriteCorrect->PlayAnswer(false);
        m_scene->Miss();
        co_return;
    }
    // The component can be destroyed during a wait. This reference is tested after each of the two
    // waits that precede further use of members.
    const Platform::Ref<Platform::Component> alive(this);
    co_await m_workVoicePlayer->PlayAsync(*m_commonSpriteMaster);
    if (!alive) co_return;
    m_tweenSpriteCorrect->PlayAnswer(true);
    for (Platform::Component* panel : {startPanel, endPanel})
        if (panel) CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(panel);
    // The line is looked up again after the voice, as it may have gone in the meantime.
    if (auto* drawn = line.Get()) drawn->PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Comes last, so the scene is told after the voice, the animations and the pause.
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectPairHiragana4
