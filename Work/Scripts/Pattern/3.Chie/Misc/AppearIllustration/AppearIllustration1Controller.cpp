/*
 * Runs a puzzle in which a mosaic picture clears step by step and the child picks which of two
 * picture buttons it shows. SetupAsync checks the template's settings, shuffles the pattern's
 * picture paths, chooses one as the hidden picture, starts the mosaic and wires the buttons. The
 * mosaic reports its current step into m_mosaicIndex, from which AnswerAsync resumes after a right
 * tap to clear the rest at another pace. Two renderers hold the hidden picture: one draws it
 * through the mosaic material, the other takes over plain when the tween completes.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/AppearIllustration/AppearIllustration1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/MosaicTween/MosaicTween.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AppearIllustration1Controller, AppearIllustration1Controller);

void AppearIllustration1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns) {
    TaskPatternRows::Validate(table, tableName, patterns);
}

void AppearIllustration1Controller::SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns) {
    // Checking before the moves means that a rejected table replaces nothing.
    Validate(*table, "the given task table", *patterns);
    m_table = std::move(table);
    m_patterns = std::move(patterns);
}

Platform::Task<> AppearIllustration1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The block sizes are the template's: a fault there names it, before the first task is drawn.
    const std::string templatePath = setupData.HasRow() ? setupData.Row().Kind().templatePath : std::string("appearing picture");
    if (m_mosaicPixelSizes.empty()) throw Platform::InvalidOperationException(templatePath + ": no mosaic block sizes");
    // A block must cover at least one pixel, so zero and negative sizes are refused before any
    // tween uses them.
    for (int size : m_mosaicPixelSizes)
        if (size < 1) throw Platform::InvalidOperationException(templatePath + ": a mosaic block size of " + std::to_string(size));
    // Exactly two sprites are loaded below and matched to the buttons by index, so the button
    // count has to be two.
    if (m_spriteButtons.size() != 2) throw Platform::InvalidOperationException("appearing picture: two picture buttons are needed");
    const WorkTaskPatternMaster& row = KanaTaskTable::KeptTaskRow(
        m_table, m_masterTable, setupData, [this](WorkRowTables& tables) { m_patterns = KanaTaskTable::Held(tables.Get<WorkAppearIllustration1PatternMaster>("patterns")); },
        [this](const Table& table, const std::string& name) { Validate(table, name, *m_patterns); });
    m_scene = setupData.WorkMixScene();
    const WorkAppearIllustration1PatternMaster& pattern = *TaskPatternRows::Find(*m_patterns, UsedPatternIds::Get(row.PatternIds()));

    m_spritePaths = pattern.SpritePaths();
    // The shuffle decides which picture lands on which button; the draw after it decides which one
    // is hidden. Neither the side nor the picture is therefore fixed for a pattern.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_spritePaths);
    const size_t appearing = static_cast<size_t>(Sorvel::EnumerableExtensionMethods::Random().Next(static_cast<int>(m_spritePaths.size())));
    // AnswerAsync compares against this path, so it must be taken after the shuffle and from the
    // same list.
    m_appearingSpritePath = m_spritePaths[appearing];

    Platform::Task<std::shared_ptr<Platform::Sprite>> first = ILoadableSpriteExtensionMethods::LoadSpriteAsync(m_spritePaths[0], this);
    Platform::Task<std::shared_ptr<Platform::Sprite>> second = ILoadableSpriteExtensionMethods::LoadSpriteAsync(m_spritePaths[1], this);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // The sprites are stored in path order, whichever load ends first, so sprites[i] belongs to
    // m_spritePaths[i] and to button i.
    sprites.push_back(co_await first);
    sprites.push_back(co_await second);

    // The mosaic cells are laid from the picture's centre.
    std::shared_ptr<Platform::Sprite> centred = MosaicTween::CentredCopy(*sprites[appearing]);
    // The mosaic works on a copy of the material, so its changing block size does not reach the
    // source or anything else drawn with it.
    m_material = Platform::Material::Copy(*m_mosaicMaterialSource.Get());

    // The opening run starts at the first block size and ignores the time scale, so it goes on
    // while the game clock is stopped.
    m_mosaic = PlayMosaic(0, m_mosaicDuration, true);
    m_mosaicSpriteRenderer->SetSprite(centred);
    m_mosaicSpriteRenderer->SetMaterial(m_material);
    m_mosaicSpriteRenderer->GetNode()->SetActive(true);
    m_defaultSpriteRenderer->SetSprite(centred);
    // The plain picture would give the answer away, so it stays inactive until the mosaic's
    // completion callback swaps the two.
    m_defaultSpriteRenderer->GetNode()->SetActive(false);

    std::vector<SpriteButtonWithCheckmark*> buttons;
    for (size_t i = 0; i < m_spriteButtons.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_spriteButtons[i].Get();
        // Index and button are captured by value because both locals are gone by the time of the
        // tap.
        button->Setup(sprites[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
        buttons.push_back(button);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    setupData.SetRowTitle({});
}

// Steps through the block sizes from index start, with step as the time setting. It serves both
// the slow opening run and the run after a right answer. The first callback records the index
// reached; the second swaps the mosaic renderer for the plain one. MOSAIC_DELAY applies to both
// runs.
Platform::Tween AppearIllustration1Controller::PlayMosaic(int start, float step, bool ignoreTimeScale) {
    return MosaicTween::Play(GetNode(), m_material, m_mosaicPixelSizes, start, step, [this](int index) { m_mosaicIndex = index; },
                             [this] {
                                 m_mosaicSpriteRenderer->GetNode()->SetActive(false);
                                 m_defaultSpriteRenderer->GetNode()->SetActive(true);
                             })
        .SetDelay(MOSAIC_DELAY)
        .SetUpdate(ignoreTimeScale);
}

Platform::Task<> AppearIllustration1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Held to the end of the coroutine, so no second tap can start another answer while the mosaic
    // finishes.
    auto block = TapBlocker::Block("AppearIllustration1.Answer");
    // The paths are compared rather than the positions, so the shuffled order needs no undoing.
    const bool isCorrect = m_spritePaths[static_cast<size_t>(index)] == m_appearingSpritePath;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // After a miss the mosaic keeps running and m_mosaicIndex keeps moving, so the next try finds
    // a clearer picture.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The old tween must go before the new one starts, or both would drive the same material and
    // m_mosaicIndex.
    m_mosaic.Kill();
    // Resumes at the last reported step: if index 3 was showing, the sizes before it are not
    // played again. This run follows the game's time scale, unlike the first.
    m_mosaic = PlayMosaic(m_mosaicIndex, m_correctMosaicDuration, false);
    // The wait lets the swap to the plain picture happen before the celebration tweens start.
    co_await TweenAddToExtensionMethods::AddTo(m_mosaic, this);
    // Both renderers and the tapped button get the same tween, so the revealed picture and its
    // match react together.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_mosaicSpriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_defaultSpriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The scene hears of the answer last, after the reveal and the delay have been seen in full.
    co_await m_scene->Answer();
}

}  // namespace MyProject
