/*
 * Sets up a card grid and judges the taps on it. SetupAsync takes the checked table row, draws a
 * question not yet asked in the scene, lays out the copies, loads their pictures and only then
 * connects the taps to AnswerAsync. The draw, the rule, the buttons and the answered flag sit in
 * one shared Screen, which the tap handlers keep alive. One index runs through it all: place i
 * means cards[i], picture i, button i and tap i, and the tap is right when i equals draw.right.
 * Check demands what DrawCards relies on, so the two have to change together.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternPick/TrumpPatternPickController.h"
#include <algorithm>
#include <functional>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/Common/TrumpPatternCards.h"

namespace MyProject::TrumpPattern {

PLATFORM_REGISTER_COMPONENT(TrumpPatternPickController, TrumpPatternPickController);

namespace {
// A plain yes or no: whatever is not "same" is played as the odd-card grid.
bool MatchesSample(const std::string& rule) { return rule == "same"; }

// A task names its card, and the odd card and its place; the sample's choices follow from its card.
std::string Question(const std::string& rule, const TrumpPatternPickController::Draw& d) {
    // The odd-card key looks like "trump_pattern:odd:<task path>:<odd path>@4"; the same two cards
    // with the odd one at another place make another question. For "same" the key ends after the
    // task card, so new near misses alone do not make a new question.
    std::string question = "trump_pattern:" + rule + ":" + d.taskCard->SpritePath();
    if (!MatchesSample(rule)) question += ":" + d.cards.at(d.right)->SpritePath() + "@" + std::to_string(d.right);
    return question;
}
}  // namespace

struct TrumpPatternPickController::Screen {
    Draw draw;
    std::string rule;
    std::vector<SetSpriteComponent*> buttons;
    IWorkMixScene* scene = nullptr;
    // Once right, a later tap is ignored: the task is answered once.
    bool answered = false;
};

TrumpPatternPickController::Draw TrumpPatternPickController::DrawCards(const std::string& rule, const WorkTrumpPattern1Master& row,
                                                                        std::span<const WorkTrumpSpriteMaster* const> cards) {
    // Copies pointers only: the cards chosen below belong to the master table and stay valid after
    // this function returns.
    const Cards table(cards.begin(), cards.end());
    Draw draw;
    draw.taskCard = &DrawTaskCard(row, table);
    if (MatchesSample(rule)) {
        // Every choice but the sample's own card is a near miss.
        const Cards similar = WorkTrumpSpriteMasterExtensionMethods::WhereSimilar(table, *draw.taskCard);
        draw.cards = Sorvel::EnumerableExtensionMethods::RandomElements2(similar, draw.taskCard, row.Count());
        // The search compares pointers, so the sample's card has to be the very table entry in the
        // grid. Were it absent, right would equal cards.size() and no tap could match it.
        draw.right = static_cast<size_t>(std::find(draw.cards.begin(), draw.cards.end(), draw.taskCard) - draw.cards.begin());
        return draw;
    }
    // With Count 6 and a drawn place of 4, places 0 to 3 and 5 keep the task card and place 4 gets
    // a similar one.
    draw.cards.assign(static_cast<size_t>(row.Count()), draw.taskCard);
    draw.right = static_cast<size_t>(UsedValuesStatic::Get(Positions(row.Count())));
    draw.cards[draw.right] = WorkTrumpSpriteMasterExtensionMethods::SimilarElementAtRandom(table, *draw.taskCard);
    return draw;
}

void TrumpPatternPickController::Check(const std::string& path, const std::string& rule, std::span<const WorkTrumpPattern1Master> rows,
                                       std::span<const WorkTrumpSpriteMaster* const> cards, int maxCards) {
    const Cards table(cards.begin(), cards.end());
    for (const WorkTrumpPattern1Master& row : rows) {
        const std::string where = Where(path, row.TaskId());
        // Has to come before the similar-card check: a count of 0 would turn Count - 1 into a huge
        // size_t there. Under "same" a Count of 4 asks for 3 similar cards, and a Count of 1 for
        // none.
        RequireCount(where, row.Count(), 1, maxCards);
        // The sample's choices are its card and Count - 1 of its similar cards; the odd card is one of them.
        RequireEverySuit(where, table, row.Numbers(), MatchesSample(rule) ? static_cast<size_t>(row.Count() - 1) : 1);
    }
}

Platform::Task<> TrumpPatternPickController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    auto screen = std::make_shared<Screen>();
    screen->rule = setup.Row().String("rule");
    screen->scene = setup.WorkMixScene();
    const std::string& rule = screen->rule;
    const int maxCards = m_maxColumnRowData.Data().Count();
    // Checked before any draw, since DrawCards itself tests neither the count nor the supply of
    // similar cards.
    const WorkTrumpPattern1Master& row = CheckedTaskRow(setup, &Check, rule, maxCards);
    const Cards cards = LoadCards(setup);
    // A row's few numbers give a card again; the mission asks each card (and odd card) once.
    screen->draw = AskedInScene::DrawNew([&] { return DrawCards(rule, row, cards); }, [&](const Draw& d) { return Question(rule, d); });
    const Draw& draw = screen->draw;
    const bool withSample = MatchesSample(rule);

    screen->buttons = LayOut(m_trumpButtonSource.Get(), static_cast<int>(draw.cards.size()), m_layoutSpacing, m_maxColumnRowData.Data());
    // Both sets load at once.
    auto cardPictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.cards), this);
    // The odd-card rule has no sample and passes an empty list; its result is read only under
    // withSample, where at(0) exists.
    auto samplePictures =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(withSample ? Cards{draw.taskCard} : Cards{}), this);
    const auto pictures = co_await std::move(cardPictures);
    const auto samplePicture = co_await std::move(samplePictures);

    if (withSample) {
        m_sampleTrumpButton.Get()->Apply(samplePicture.at(0));
        m_bottomBase.Get()->Apply(draw.taskCard->Color());
    }
    // The taps hold the task's state once SetupAsync has returned.
    Show(screen->buttons, pictures, [this, screen](int i) { AnswerAsync(screen, static_cast<size_t>(i)).Forget(); });
    setup.SetRowTitle({});
}

Platform::Task<> TrumpPatternPickController::AnswerAsync(std::shared_ptr<Screen> screen, size_t index) {
    if (screen->answered) co_return;
    const bool isCorrect = index == screen->draw.right;
    // Set before the first await, so a second tap cannot pass the test above while a right answer
    // is still playing. A wrong tap stores false and leaves the grid open.
    screen->answered = isCorrect;
    AnswerSteps steps;
    if (MatchesSample(screen->rule))
        steps.alsoFeedback.push_back(m_sampleTrumpButton.Get());
    else
        steps.feedbackFirst = true;
    // The namespace is spelled out because the member of the same name would hide the shared
    // function. The by-value `screen` keeps the buttons' list alive until the answer ends.
    co_await TrumpPattern::AnswerAsync(this, screen->scene, screen->buttons.at(index), isCorrect, std::move(steps));
}

}  // namespace MyProject::TrumpPattern
