/*
 * Draws one question for a task, puts its picture and text on the screen, and plays out a tapped
 * answer for the controllers that call it. Pick checks the tables before drawing from them,
 * ShowAsync fills the screen from the question it returned, and AnswerAsync runs later, once per
 * tap. Nothing is kept here between calls: the tables, the scene and the voice player belong to
 * the caller and have to outlive the awaits and the tap handlers.
 */
#include "Work/Scripts/Pattern/1.Moji/Question/Scripts/Common/QuestionScreen.h"

#include <algorithm>
#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkQuestion1Masters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::QuestionScreen {

namespace {
// The pointers lead into the table itself, so they hold only as long as the table does.
std::vector<const WorkQuestion1PatternMaster*> OfCategory(const PatternTable& patterns, int category) {
    std::vector<const WorkQuestion1PatternMaster*> out;
    for (const WorkQuestion1PatternMaster& pattern : patterns)
        if (pattern.Category() == category) out.push_back(&pattern);
    return out;
}
}  // namespace

// Goes through the whole table, not just the row about to be played, so one bad row fails
// whichever task is asked for. Pick relies on this: neither of its two draws can then meet an
// empty list.
void Validate(const Table& table, const PatternTable& patterns, const std::string& tableName) {
    for (const WorkQuestion1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.Categories().empty()) throw Platform::InvalidOperationException(where + "no category");
        for (int category : row.Categories())
            if (OfCategory(patterns, category).empty())
                throw Platform::InvalidOperationException(where + "no question of category " + std::to_string(category));
    }
}

const WorkQuestion1PatternMaster& Pick(std::shared_ptr<const Table>& table, std::shared_ptr<const PatternTable>& patterns,
                                       const WorkMixPatternSetupData& setupData) {
    // Written back through the caller's pointer, which keeps the table alive; the returned
    // question is a reference into it and is still read after the picture has loaded.
    if (!patterns) patterns = KanaTaskTable::Held(setupData.Tables().Get<WorkQuestion1PatternMaster>("questions"));
    const PatternTable& questions = *patterns;
    const auto validate = [&questions](const Table& rows, const std::string& name) { Validate(rows, questions, name); };
    const WorkQuestion1Master* row = nullptr;
    if (table) {
        Validate(*table, questions, KanaTaskTable::kGivenTable);
        row = &KanaTaskTable::TaskRowIn(*table, KanaTaskTable::kGivenTable, setupData);
    } else {
        row = &KanaTaskTable::FindTaskRow<WorkQuestion1Master>(setupData, validate);
    }
    // The category is drawn before the question, so its size does not weigh in: with categories
    // {1, 2} holding ten and two questions, the second is not drawn less often for being small.
    const int category = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row->Categories());
    return *UsedPatternMasters::Get(OfCategory(questions, category));
}

// A sprite without a texture counts as upright; 400x300 gives 1, 300x300 gives 0.
size_t LayoutIndex(const Platform::Sprite& sprite) {
    const Platform::Texture2D* texture = sprite.texture();
    return texture && texture->width() > texture->height() ? 1 : 0;
}

Platform::Task<> ShowAsync(const Platform::Component* owner, const WorkQuestion1PatternMaster& question,
                           const std::vector<Platform::Ref<Platform::Node>>& panels,
                           const std::vector<Platform::Ref<Platform::SpriteRenderer>>& spriteRenderers,
                           const std::vector<Platform::Ref<ButtonEvent>>& sentenceButtons,
                           const std::vector<Platform::Ref<Platform::TextMesh>>& sentenceTexts, IWorkVoicePlayer* voicePlayer) {
    // Loading comes first, so the panels and texts stay as they were until the picture is there.
    // The reference parameters are read after this await, so the caller must keep them alive.
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(question, owner);
    for (const Platform::Ref<Platform::Node>& panel : panels) panel->SetActive(false);
    // The index is capped for screens with fewer panels: a wide picture gives 1, but with one
    // panel min(1, 0) picks panel 0. The empty check keeps size() - 1 from wrapping around.
    if (!panels.empty()) panels.at(std::min(LayoutIndex(*sprite), panels.size() - 1))->SetActive(true);
    for (const Platform::Ref<Platform::SpriteRenderer>& renderer : spriteRenderers)
        SpriteRendererExtensionMethods::SetSpriteAndScale2(renderer.Get(), sprite);
    const std::string sentence = question.ShownSentence();
    for (const Platform::Ref<Platform::TextMesh>& text : sentenceTexts) text->SetText(sentence);
    const std::string voice = question.SentenceVoiceFileName();
    for (size_t i = 0; i < sentenceButtons.size() && i < sentenceTexts.size(); ++i) {
        const Platform::TextMesh* text = sentenceTexts[i].Get();
        // The handler outlives this call, so it holds its own copy of the voice name; the text and
        // the player are bare pointers that must live as long as the button can be tapped.
        sentenceButtons[i]->SetOnClick([text, voicePlayer, voice] {
            CharTweenerJumpExtensionMethods::PlayCharTweenerJump(text, voicePlayer, voice, std::nullopt, true);
        });
    }
}

Platform::Task<> AnswerAsync(const Platform::Component* owner, std::string blockName, IWorkMixScene* scene, IWorkVoicePlayer* voicePlayer,
                             const std::vector<Platform::Ref<Platform::SpriteRenderer>>& spriteRenderers, bool isCorrect,
                             const Platform::Component* textButton) {
    // Held in the coroutine's frame until it returns: briefly for a wrong answer, through the
    // delay and the scene's answer for a right one.
    auto block = TapBlocker::Block(std::move(blockName));
    voicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    if (!isCorrect) {
        for (const auto& renderer : spriteRenderers) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(renderer.Get());
        scene->Miss();
        co_return;
    }
    // The shake of an earlier wrong tap is not awaited and may still be running, so it is stopped
    // before the hop starts on the same renderers.
    for (const auto& renderer : spriteRenderers) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(renderer.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(textButton);
    for (const auto& renderer : spriteRenderers) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(renderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await scene->Answer();
}

}  // namespace MyProject::QuestionScreen
