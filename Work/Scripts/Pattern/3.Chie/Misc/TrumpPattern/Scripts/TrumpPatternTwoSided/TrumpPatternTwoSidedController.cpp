#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternTwoSided/TrumpPatternTwoSidedController.h"
#include <algorithm>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SpotTheDifferenceSpriteCore/SpotTheDifferenceSpriteCoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/Common/TrumpPatternCards.h"

namespace MyProject::TrumpPattern {

PLATFORM_REGISTER_COMPONENT(TrumpPatternTwoSidedController, TrumpPatternTwoSidedController);

namespace {

std::string Question(const TrumpPatternTwoSidedController::Draw& d) {
    std::string question = "trump_two_sided:spot";
    for (const WorkTrumpSpriteMaster* card : d.left) question += ":" + card->SpritePath();
    return question + "@" + std::to_string(d.odd) + ":" + d.right.at(d.odd)->SpritePath();
}

}  // namespace

TrumpPatternTwoSidedController::Draw TrumpPatternTwoSidedController::DrawCards(const std::string& rule, const WorkTrumpPattern1Master& row,
                                                                                std::span<const WorkTrumpSpriteMaster* const> cards) {
    const Cards table(cards.begin(), cards.end());
    Draw draw;
    draw.odd = static_cast<size_t>(Sorvel::RandomUtils::Range(0, row.Count()));
    draw.suit = DrawSuit();
    const Cards ofSuit = OfSuit(table, draw.suit, row.Numbers());
    draw.left = Sorvel::EnumerableExtensionMethods::RandomElements(ofSuit, row.Count());
    if (rule != "groups") {
        draw.right = draw.left;
        draw.right.at(draw.odd) = WorkTrumpSpriteMasterExtensionMethods::SimilarElementAtRandom(table, *draw.left.at(draw.odd));
        return draw;
    }
    // The other group shares no card with the first; its odd card becomes its twin of the other suit.
    Cards rest;
    for (const WorkTrumpSpriteMaster* card : ofSuit)
        if (std::find(draw.left.begin(), draw.left.end(), card) == draw.left.end()) rest.push_back(card);
    draw.right = Sorvel::EnumerableExtensionMethods::RandomElements(rest, row.Count());
    const WorkTrumpSpriteMaster* replaced = draw.right.at(draw.odd);
    draw.right.at(draw.odd) = Sorvel::EnumerableExtensionMethods::ElementAtRandom(table, [&](const WorkTrumpSpriteMaster* c) {
        return c->ColorType() == replaced->ColorType() && c->GetTrumpType() != draw.suit && c->Number() == replaced->Number();
    });
    if (!draw.right.at(draw.odd)) throw Platform::InvalidOperationException("no twin of " + replaced->SpritePath());
    return draw;
}

void TrumpPatternTwoSidedController::Check(const std::string& path, const std::string& rule, std::span<const WorkTrumpPattern1Master> rows,
                                           std::span<const WorkTrumpSpriteMaster* const> cards, int maxCards) {
    const Cards table(cards.begin(), cards.end());
    for (const WorkTrumpPattern1Master& row : rows) {
        const std::string where = Where(path, row.TaskId());
        RequireCount(where, row.Count(), 1, maxCards);
        if (rule == "groups") {
            // Two groups of distinct cards of one suit; every number in every suit gives each card its twin.
            RequireEverySuit(where, table, row.Numbers(), 0);
            RequireEverySuitFills(where, table, row.Numbers(), 2 * row.Count());
            continue;
        }
        // Any card of the group may be the one replaced by a similar card.
        RequireEverySuit(where, table, row.Numbers(), 1);
        RequireEverySuitFills(where, table, row.Numbers(), row.Count());
    }
}

Platform::Task<> TrumpPatternTwoSidedController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    const std::string rule = setup.Row().String("rule");
    const bool groups = rule == "groups";
    const WorkTrumpPattern1Master& row = CheckedTaskRow(setup, &Check, rule, groups ? m_maxColumnRowData.Data().Count() : m_maxCards);
    const Cards cards = LoadCards(setup);
    const Draw draw = AskedInScene::DrawNew([&] { return DrawCards(rule, row, cards); }, [](const Draw& d) { return Question(d); });
    if (groups) {
        co_await SetupGroupsAsync(setup, draw);
        co_return;
    }
    co_await m_coreController->SetupAsync(setup, row.Count(), static_cast<int>(draw.odd), ILoadableSpriteExtensionMethods::AsLoadable(draw.left),
                                          ILoadableSpriteExtensionMethods::AsLoadable(draw.right), 1.0f, 1.0f);
    // The card title in place of the core's own.
    setup.SetRowTitle({});
}

struct TrumpPatternTwoSidedController::Groups {
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    bool answered = false;
};

Platform::Task<> TrumpPatternTwoSidedController::SetupGroupsAsync(const WorkMixPatternSetupData& setup, const Draw& draw) {
    auto groups = std::make_shared<Groups>();
    groups->scene = setup.WorkMixScene();
    groups->voicePlayer = WorkVoicePlayer::Create(this, groups->scene);
    auto leftPictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.left), this);
    auto rightPictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.right), this);
    const auto left = co_await std::move(leftPictures);
    const auto right = co_await std::move(rightPictures);
    // The named suit's group first, then the groups in random order.
    struct Group {
        const Cards* cards;
        const std::vector<std::shared_ptr<Platform::Sprite>>* pictures;
        bool isCorrect;
    };
    std::vector<Group> order{{&draw.left, &left, true}, {&draw.right, &right, false}};
    Sorvel::EnumerableExtensionMethods::Shuffle(order);
    const int count = static_cast<int>(draw.left.size());
    const std::vector<glm::vec2> positions =
        CommonLayoutLoaderStatic::Load(count, m_maxColumnRowData.Data())->GetLocalPositions(m_spriteButtonLayoutSpacing);
    const std::vector<TrumpPatternSpritePanel*> panels =
        CloneExtensionMethods::Clone(m_spritePanelSource.Get(), 2, m_spritePanelColumn, m_spritePanelLayoutSpacing);
    for (size_t i = 0; i < panels.size(); ++i) {
        TrumpPatternSpritePanel* panel = panels[i];
        const Group group = order[i];
        const Cards shown = *group.cards;
        panel->Setup(*group.pictures, positions, i == 0,
                     [groups, shown](int k) {
                         groups->voicePlayer->PlayAsync(TrumpTypeExtensionMethods::GetVoiceFileName(shown.at(static_cast<size_t>(k))->GetTrumpType()), false)
                             .Forget();
                     },
                     [this, groups, panel, isCorrect = group.isCorrect] { AnswerGroupAsync(groups, isCorrect, panel).Forget(); });
    }
    setup.SetRowTitle({{"suit", TrumpTypeExtensionMethods::GetName(draw.suit), TrumpTypeExtensionMethods::GetVoiceFileName(draw.suit)}});
}

Platform::Task<> TrumpPatternTwoSidedController::AnswerGroupAsync(std::shared_ptr<Groups> groups, bool isCorrect, TrumpPatternSpritePanel* panel) {
    if (groups->answered) co_return;
    groups->answered = isCorrect;
    auto block = TapBlocker::Block("TrumpPattern.Groups");
    SeTypeExtensionMethods::Play(isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*groups->scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(panel, isCorrect);
    if (!isCorrect) {
        groups->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(panel);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await groups->scene->Answer();
}

}  // namespace MyProject::TrumpPattern
