/*
 * Builds one counting question and plays out the answer to it. SetupAsync draws a split, scatters
 * its pictures in two colours, and gives two rows the right split and a neighbouring one in random
 * order. A tap on a row starts AnswerAsync with that row's own numbers, which are compared with
 * those in a shared AnswerContext. A miss is reported and ends there; a hit moves the group into
 * the tapped row, counts the two colours in turn and then tells the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose1/NumberDecompose1Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeMix.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"

namespace MyProject::NumberDecompose::NumberDecompose1 {

PLATFORM_REGISTER_COMPONENT(NumberDecompose1Controller, NumberDecompose1Controller);


// The umbrellas in four colours and the hearts in five colours (not every pair of hearts).
const std::array<std::pair<const char*, const char*>, 15> NumberDecompose1Controller::COMMON_SPRITE_IDS{{
    {"166", "166_1"}, {"166", "166_2"}, {"166", "166_3"}, {"166_1", "166_2"}, {"166_1", "166_3"}, {"166_2", "166_3"},
    {"216_2", "216_3"}, {"216_2", "216_4"}, {"216_2", "216_5"}, {"216_2", "216_6"}, {"216_3", "216_4"}, {"216_3", "216_6"},
    {"216_4", "216_5"}, {"216_4", "216_6"}, {"216_5", "216_6"},
}};

// The sum stays the same, so both rows need the same number of places. (1, 4) can only give (2, 3)
// and (4, 1) only (3, 2), while (3, 2) gives (4, 1) or (2, 3). The left part is tested first, so
// (1, 1) becomes (2, 0): a part of one may drop to zero.
std::pair<int, int> WrongSplit(int leftNumber, int rightNumber) {
    if (leftNumber <= 1) return {leftNumber + 1, rightNumber - 1};
    if (rightNumber <= 1) return {leftNumber - 1, rightNumber + 1};
    return Sorvel::RandomUtils::FalseOrTrue() ? std::pair{leftNumber + 1, rightNumber - 1} : std::pair{leftNumber - 1, rightNumber + 1};
}

// setupData is a reference that is read again after the awaits, for the row title, so the caller
// has to keep it alive until this task ends. A missing template row, picture or layout ends the
// setup with an exception.
Platform::Task<> NumberDecompose1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster split = PickSplit1(setupData, SplitRule::BothPartsFromOne);
    // Checked up front because the loop over the rows indexes m_answerButtons with 0 and 1.
    if (m_answerButtons.size() != 2) throw Platform::InvalidOperationException("decompose 1: the template needs two answer rows");
    auto context = std::make_shared<AnswerContext>();
    const int a = split.LeftNumber(), b = split.RightNumber(), total = split.TotalNumber();
    context->leftNumber = a;
    context->rightNumber = b;
    context->workMixScene = setupData.WorkMixScene();
    context->andVoice = setupData.Row().String("and_voice");

    // Shuffled so that the right row has no fixed position; a tap is judged by the row's numbers,
    // not by which row it is.
    const std::vector<std::pair<int, int>> splits = Sorvel::EnumerableExtensionMethods::ShuffleSafe(std::vector<std::pair<int, int>>{{a, b}, WrongSplit(a, b)});
    const auto& pair = COMMON_SPRITE_IDS[static_cast<size_t>(Sorvel::EngineRandom::Range(0, static_cast<int>(COMMON_SPRITE_IDS.size())))];
    std::vector<const CommonSpriteMaster*> colours;
    for (const char* id : {pair.first, pair.second}) {
        const CommonSpriteMaster* row = CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(id);
        if (!row) throw Platform::InvalidOperationException(std::string("decompose 1: the picture table has no ") + id);
        colours.push_back(row);
    }
    // The table lists each pair in one order only, and this shuffle lets either colour come first.
    // From here on colours[0], sprites[0] and the left part belong together.
    colours = Sorvel::EnumerableExtensionMethods::ShuffleSafe(colours);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    for (const CommonSpriteMaster* row : colours) sprites.push_back(co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*row, this));
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(total, ColumnRowData(m_maxColumn, m_maxRow));
    if (!layout) throw Platform::InvalidOperationException("decompose 1: no layout for " + std::to_string(total));

    // The places have to come sorted by kind, a places for the first colour before b for the
    // second, because the clones made from them are cut at index a just below.
    const std::vector<glm::vec2> places = PlacesByKind(layout->GetLocalPositions(m_sampleSpriteButtonLayoutSpacing), MixedKinds(a, b));
    const std::vector<SpriteButtonWithNumberSimple*> group = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), total, places);
    context->firstColour.assign(group.begin(), group.begin() + a);
    context->secondColour.assign(group.begin() + a, group.end());
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->firstColour, sprites[0]);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->secondColour, sprites[1]);

    // One place more than there are pictures, for the and sign. Both splits have the same sum, so
    // the rows can share this list: a total of 5 gives six places, with the sign at index 2 in a
    // row of 2 and 3, and at index 3 in a row of 3 and 2.
    context->rowPlaces = LayoutPositionCalculator::GetPositions(total + 1, glm::vec2(m_choiceSpriteButtonLayoutSpacing));
    for (size_t k = 0; k < 2; ++k) {
        AnswerButton* row = m_answerButtons[k].Get();
        const auto [left, right] = splits[k];
        // The lambda shares ownership of the context, which keeps it alive after this coroutine's
        // own pointer is gone, and copies left and right, since the loop's bindings no longer
        // exist when a tap comes.
        row->Setup(left, right, sprites, context->rowPlaces, [this, context, row, left, right] { AnswerAsync(context, row, left, right).Forget(); });
    }
    // group is ordered by colour, so it is sorted by position here; otherwise the entrance would
    // follow the colours instead of the layout.
    TweenSequenceInExtensionMethods::TweenSequenceIn(MyProjectUtils::OrderByTopLeftToBottomRight(group));
    setupData.SetRowTitle({{"thing", colours[0]->Name(), colours[0]->VoiceFileName()}});
}

Platform::Task<> NumberDecompose1Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, AnswerButton* row, int left, int right) {
    // Lives in the coroutine frame, so it is held through all the awaits below and dropped at the
    // early return for a wrong row.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    // Order counts: for a group of 3 and 2, a row of 2 and 3 is wrong although its total matches.
    const bool isCorrect = left == context->leftNumber && right == context->rightNumber;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(context->firstColour, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(context->secondColour, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(row, isCorrect);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(row);
    co_await CountingChoice::CorrectDelayAsync(this);

    // The group lines up like the row, with a gap where the row has its and sign.
    const int a = context->leftNumber;
    CountingChoice::Gather gather;
    gather.parent = row->Base();
    gather.pictures = CountingChoice::Concat({context->firstColour, context->secondColour});
    // The row's sign place is left out of the targets. With a = 2 and six places, indices 0, 1, 3,
    // 4 and 5 remain, in the same order as the five pictures: first colour, then second.
    gather.targets.assign(context->rowPlaces.begin(), context->rowPlaces.begin() + a);
    gather.targets.insert(gather.targets.end(), context->rowPlaces.begin() + a + 1, context->rowPlaces.end());
    co_await CountingChoice::GatherAsync(this, gather);
    // Only a right row gets this far, so its left run is as long as the first colour and the two
    // lists can be counted side by side.
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAllAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(context->firstColour), this,
                                                                                    SpriteButtonWithNumberSimpleExtensionMethods::AsItems(row->LeftSpriteButtons()));
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    // Without a sign, the hop and its voice are both skipped and the count goes straight on to the
    // second colour.
    if (Platform::TextBase* sign = row->AndText())
        co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(sign->AsComponent(), context->andVoice);
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAllAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(context->secondColour), this,
                                                                                    SpriteButtonWithNumberSimpleExtensionMethods::AsItems(row->RightSpriteButtons()));
    co_await CountingChoice::CorrectDelayAsync(this);
    // Reported only after the whole replay has been awaited, whereas a miss is reported at once.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberDecompose::NumberDecompose1
