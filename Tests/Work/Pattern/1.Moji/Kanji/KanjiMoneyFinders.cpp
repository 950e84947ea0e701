/*
 * Searches the node tree of a task that has been set up for the nodes a right or a wrong answer
 * needs, and wraps these searches as finders for the work player. The pictured money is settled
 * first, by comparing the sprite on show with the sprites of the work's setting; the texts of
 * buttons, cards and panels are then compared with that money. An isRight flag is compared with
 * the outcome of each match, so one search serves both answers. Nothing is remembered between
 * calls, so a finder reads the tree as it stands when it is called. The table at the end ties the
 * finder functions to controller names.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiMoneyFinders.h"
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/HoleFinder.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin2/KanjiMoneyCoin2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin4/KanjiMoneyCoin4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin5/KanjiMoneyCoin5Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin6/KanjiMoneyCoin6Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin7/KanjiMoneyCoin7Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiMoneyFinders {

namespace {

Platform::Node* Field(Platform::Node* task) { return task ? task->Find("Field/Renderer") : nullptr; }

// Looks on the same node that TraceFinder takes its renderer from. The result is nullptr when the
// task, the field or the component is absent, which wrongTaken relies on.
const SplineGroup::SplineGroupTracer* Tracer(Platform::Node* task) {
    Platform::Node* field = Field(task);
    return field ? field->GetComponent<SplineGroup::SplineGroupTracer>() : nullptr;
}

// The shown name buttons under the task's "Choices" (the clones, not their hidden source).
std::vector<KanjiRubyButton*> NameButtons(Platform::Node* task) {
    std::vector<KanjiRubyButton*> buttons;
    Platform::Node* choices = task ? task->Find("Choices") : nullptr;
    if (!choices) return buttons;
    // The list keeps the order of the children, so a search that takes the first match gives the
    // same button each time for the same tree.
    for (int i = 0; i < choices->ChildCount(); ++i)
        if (Platform::Node* child = choices->GetChild(i); child->ActiveSelf())
            if (auto* button = child->GetComponent<KanjiRubyButton>()) buttons.push_back(button);
    return buttons;
}

// The cards on show under the task's "Cards" (the clones, not their hidden source).
std::vector<DraggableKanjiRubyCard*> Cards(Platform::Node* task) {
    std::vector<DraggableKanjiRubyCard*> cards;
    Platform::Node* row = task ? task->Find("Cards") : nullptr;
    // The test for the row is part of the loop condition, so a task without "Cards" gives an empty
    // list.
    for (int i = 0; row && i < row->ChildCount(); ++i)
        if (Platform::Node* child = row->GetChild(i); child->ActiveSelf())
            if (auto* card = child->GetComponent<DraggableKanjiRubyCard>()) cards.push_back(card);
    return cards;
}

// The money the task's picture shows, by the pictures of the work on the task's root.
template <class TWork>
const MoneyMaster* Pictured(Platform::Node* task) {
    // TWork has to be the controller that sits on the task's root and must have
    // m_moneySpriteSetting. On the task of another work the component is not found and the result
    // is nullptr.
    const auto* work = task ? task->GetComponent<TWork>() : nullptr;
    return work ? PicturedMoney(task, work->m_moneySpriteSetting) : nullptr;
}

// Returns the first button whose match equals isRight. If the second of two buttons alone shows
// the pictured money, true gives the second and false gives the first.
Platform::Node* NameButton(Platform::Node* task, bool isRight) {
    const MoneyMaster* pictured = Pictured<Kanji::KanjiMoneyCoin::KanjiMoneyCoin2::KanjiMoneyCoin2Controller>(task);
    // Without a known money no button can be called right or wrong, so neither search may return
    // one.
    if (!pictured) return nullptr;
    for (KanjiRubyButton* button : NameButtons(task))
        if (Shows(*button, *pictured) == isRight) return button->GetNode();
    return nullptr;
}

// Compares the whole text with the kanji name. The wrong button holds the same characters in
// another order, so a test for the characters alone could not tell the two apart.
Platform::Node* WrittenNameButton(Platform::Node* task, bool isRight) {
    const MoneyMaster* pictured = Pictured<Kanji::KanjiMoneyCoin::KanjiMoneyCoin7::KanjiMoneyCoin7Controller>(task);
    if (!pictured) return nullptr;
    for (const ClickableCharacterText* button : task->GetComponentsInChildren<ClickableCharacterText>())
        if ((button->Text()->text() == pictured->KanjiName()) == isRight) return button->GetNode();
    return nullptr;
}

// The panel on show (coin or note) and the money its picture shows.
Platform::Node* ShownPanel(Platform::Node* task) {
    // The coin panel is asked first, so it would win if both panels were active.
    for (const char* name : {"CoinPanel", "NotePanel"})
        if (Platform::Node* panel = task ? task->Find(name) : nullptr; panel && panel->ActiveSelf()) return panel;
    return nullptr;
}

WorkPlayerSupport::Moves CardMove(Platform::Node* task, bool isRight) {
    const auto* work = task ? task->GetComponent<Kanji::KanjiMoneyCoin::KanjiMoneyCoin4::KanjiMoneyCoin4Controller>() : nullptr;
    Platform::Node* panel = ShownPanel(task);
    // The controller and the panel are tested before either is used. For a note the path becomes
    // "NotePanel/Picture", to which PicturedMoney adds the rest of the way to the sprite.
    const MoneyMaster* pictured = work && panel ? PicturedMoney(task, work->m_moneySpriteSetting, panel->Name() + "/Picture") : nullptr;
    if (!pictured) return {};
    // The right and the wrong move share the same target panel and differ only in the card. With
    // no card of the wanted kind the list of moves stays empty.
    for (DraggableKanjiRubyCard* card : Cards(task))
        if (Shows(card->GetNode()->GetComponentsInChildren<Platform::TextMesh>(), *pictured) == isRight) return {{card->GetNode(), panel}};
    return {};
}

// The gaps of the name: every drop target cloned under "Name", in name order (shown or not); the
// first drop target there is their hidden source.
std::vector<Platform::Node*> Gaps(Platform::Node* task) {
    std::vector<Platform::Node*> gaps;
    Platform::Node* name = task ? task->Find("Name") : nullptr;
    // Hidden gaps are kept on purpose: the position in this list is the position of the piece in
    // the name, and the fits rule of GapHoles counts on it.
    for (int i = 0; name && i < name->ChildCount(); ++i)
        if (Platform::Node* child = name->GetChild(i); child->GetComponent<DropComponent>()) gaps.push_back(child);
    // Dropping the source makes index 0 the first piece of the name. The test for empty is needed
    // because erasing at the beginning of an empty vector is undefined.
    if (!gaps.empty()) gaps.erase(gaps.begin());
    return gaps;
}

// The two columns of the connect screen, each panel with the money it shows: a picture on the left, a
// name on the right.
std::vector<std::pair<Platform::Node*, const MoneyMaster*>> Column(Platform::Node* task, const char* side) {
    std::vector<std::pair<Platform::Node*, const MoneyMaster*>> panels;
    const auto* work = task ? task->GetComponent<Kanji::KanjiMoneyCoin::KanjiMoneyCoin5::KanjiMoneyCoin5Controller>() : nullptr;
    Platform::Node* column = task ? task->Find(side) : nullptr;
    for (int i = 0; work && column && i < column->ChildCount(); ++i) {
        // A picture panel stands in its scale holder.
        Platform::Node* panel = column->GetChild(i)->Find("Dot") ? column->GetChild(i) : column->GetChild(i)->GetChild(0);
        // Stays nullptr when no money matches; the panel is listed all the same, so the result has
        // one entry per child of the column.
        const MoneyMaster* shown = nullptr;
        for (const MoneyMaster& money : MoneyMasterTable::All()) {
            // A panel with a sprite is judged by its picture alone and the texts count only where
            // there is none, so a picture that matches no money is not then judged by its texts.
            const auto* sprite = panel->Find("Sprite") ? panel->Find("Sprite")->GetComponent<Platform::SpriteRenderer>() : nullptr;
            const bool pictured = sprite && sprite->sprite() && work->m_moneySpriteSetting.SharedSprite(money.GetMoneyType()) == sprite->sprite();
            if (pictured || (!sprite && Shows(panel->GetComponentsInChildren<Platform::TextMesh>(), money))) shown = &money;
        }
        panels.emplace_back(panel, shown);
    }
    return panels;
}

}  // namespace

std::vector<Platform::Node*> GapNodes(Platform::Node* task) { return Gaps(task); }

// Works like Gaps but collects the texts, again dropping the first as the source. Hidden texts are
// included, so a caller that wants only what is on show has to check ActiveSelf.
std::vector<Platform::Node*> NameTexts(Platform::Node* task) {
    std::vector<Platform::Node*> texts;
    Platform::Node* name = task ? task->Find("Name") : nullptr;
    for (int i = 0; name && i < name->ChildCount(); ++i)
        if (Platform::Node* child = name->GetChild(i); child->GetComponent<Platform::TextMesh>()) texts.push_back(child);
    if (!texts.empty()) texts.erase(texts.begin());
    return texts;
}

// Bundles the three questions a hole game asks: which pieces there are, which holes are open and
// which piece fits which hole. The callbacks capture nothing and take all they need from the nodes
// passed in, so the result may be kept and used on another task.
WorkPlayerSupport::Holes GapHoles() {
    WorkPlayerSupport::Holes holes;
    holes.pieces = [](Platform::Node* task) {
        std::vector<Platform::Node*> cards;
        for (DraggableKanjiRubyCard* card : Cards(task)) cards.push_back(card->GetNode());
        return cards;
    };
    // Only the gaps on show may be filled, so the hidden ones that Gaps also returns are left out
    // here.
    holes.holes = [](Platform::Node* task) {
        std::vector<Platform::Node*> shown;
        for (Platform::Node* gap : Gaps(task))
            if (gap->ActiveSelf()) shown.push_back(gap);
        return shown;
    };
    holes.fits = [](Platform::Node* card, Platform::Node* gap) {
        // The callback is not given the task, so it climbs from the gap to "Name" and from there
        // to the task's root.
        Platform::Node* task = gap->Parent() ? gap->Parent()->Parent() : nullptr;
        const MoneyMaster* pictured = Pictured<Kanji::KanjiMoneyCoin::KanjiMoneyCoin6::KanjiMoneyCoin6Controller>(task);
        // The index must come from the full list and not from the open gaps. With the pieces 五, 百,
        // 円, 玉 and only the third gap open, the full list gives index 2 and so 円; a list of open
        // gaps would give 0 and so 五.
        const std::vector<Platform::Node*> gaps = Gaps(task);
        const auto at = std::find(gaps.begin(), gaps.end(), gap);
        if (!pictured || at == gaps.end()) return false;
        const KanjiRubyData& piece = pictured->KanjiRubyDatas().at(static_cast<size_t>(at - gaps.begin()));
        const std::vector<Platform::TextMesh*> texts = card->GetComponentsInChildren<Platform::TextMesh>();
        // The card must hold exactly one text, and the kanji only has to occur in it, so further
        // characters in the text do no harm.
        return texts.size() == 1 && texts[0]->text().find(piece.Kanji().value_or("")) != std::string::npos;
    };
    return holes;
}

// Returns a pointer to an entry of the money table, which the caller does not own.
// PictureNameLines compares such table pointers by address, so the entries have to stay where they
// are.
const MoneyMaster* PicturedMoney(Platform::Node* task, const MoneySpriteSetting& pictures, const std::string& picture) {
    Platform::Node* node = task ? task->Find(picture + "/ScaleBase/Sprite") : nullptr;
    const auto* renderer = node ? node->GetComponent<Platform::SpriteRenderer>() : nullptr;
    // An empty picture ends the search here; it could otherwise equal the missing sprite of some
    // money in the setting.
    if (!renderer || !renderer->sprite()) return nullptr;
    for (const MoneyMaster& money : MoneyMasterTable::All())
        if (pictures.SharedSprite(money.GetMoneyType()) == renderer->sprite()) return &money;
    return nullptr;
}

bool Shows(const KanjiRubyButton& button, const MoneyMaster& money) { return Shows(button.Texts(), money); }

bool Shows(const std::vector<Platform::TextMesh*>& texts, const MoneyMaster& money) {
    const std::vector<KanjiRubyData>& pieces = money.KanjiRubyDatas();
    // Equal counts keep the index below within both lists, and stop a name of three pieces from
    // passing for the start of a name of four.
    if (texts.size() != pieces.size()) return false;
    // Text i is held against piece i, so the order counts: 玉, 円, 十 against 十, 円, 玉 already fails
    // at the first place.
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i]->text().find(pieces[i].Kanji().value_or("")) == std::string::npos) return false;
    return true;
}

WorkPlayerSupport::AnswerFinder NameChoiceFinder() {
    return {[](Platform::Node* task) { return NameButton(task, true); }, [](Platform::Node* task) { return NameButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder WrittenNameFinder() {
    return {[](Platform::Node* task) { return WrittenNameButton(task, true); }, [](Platform::Node* task) { return WrittenNameButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder CardOntoMoneyFinder() { return WorkPlayerSupport::DragFinder(CardMove); }

// Right: each picture's dot to its name's; wrong: the first picture to the other name.
WorkPlayerSupport::Moves PictureNameLines(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves lines;
    const auto pictures = Column(task, "Left");
    const auto names = Column(task, "Right");
    // Both columns point into the same money table, so equal pointers mean the same money. With A,
    // B on the left and B, A on the right, the right answer is A to the second name and B to the
    // first.
    for (const auto& [picture, money] : pictures) {
        for (const auto& [name, named] : names)
            if ((named == money) == isRight) lines.emplace_back(picture->Find("Dot"), name->Find("Dot"));
        // A wrong answer needs only the first picture's line. Without the break, the example above
        // would also join B to A's name.
        if (!isRight) break;
    }
    return lines;
}

WorkPlayerSupport::AnswerFinder PictureToNameFinder() { return WorkPlayerSupport::LineFinder(PictureNameLines); }

WorkPlayerSupport::AnswerFinder GapFinder() { return WorkPlayerSupport::HoleFinder(GapHoles()); }

// Supplies its own answer function because the strokes are drawn by the player and not given as a
// tap or a list of moves. The function returns false when a node, the camera or the spline group
// is absent, so nothing has been drawn then.
WorkPlayerSupport::AnswerFinder TraceFinder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        Platform::Node* field = Field(task);
        Platform::Node* word = task ? task->Find("Word") : nullptr;
        const Platform::Camera* camera = Platform::Camera::main();
        if (!field || !word || !camera) return false;
        const auto* renderer = field->GetComponent<SplineGroup::SplineGroupRenderer>();
        if (!renderer || !renderer->GetSplineGroup()) return false;
        if (isRight) {
            player.TraceStrokes(*renderer, *camera);
            return true;
        }
        std::vector<glm::vec2> stroke;
        const glm::vec3 at = word->Position();
        // Lays 21 points at steps of 0.2 from 2 units left of the word to 2 units right of it, in
        // world space, and turns each into a screen point for the player.
        for (int i = -10; i <= 10; ++i) stroke.push_back(glm::vec2(camera->WorldToScreenPoint(at + glm::vec3(0.2f * static_cast<float>(i), 0, 0))));
        player.DrawStrokes({stroke});
        player.Step(10);
        return true;
    };
    // The stray stroke is no miss, so its outcome is read from the tracer: it counts as taken only
    // while the tracer is not complete and still at position 0. An absent tracer gives false.
    finder.wrongTaken = [](Platform::Node* task) {
        const SplineGroup::SplineGroupTracer* tracer = Tracer(task);
        return tracer && tracer->State() != SplineGroup::SplineGroupTracer::TraceState::Complete && tracer->CurrentPosition() == 0;
    };
    return finder;
}

}  // namespace MyProject::KanjiMoneyFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Holds the functions themselves, so a finder is built only when its entry is used. The tracing
// entry also names AllCorrect, in keeping with its wrong stroke not being counted as a miss.
const AnswerRegistration registrations[]{
    {"KanjiMoneyCoin1Controller", {&KanjiMoneyFinders::TraceFinder, WorkResult::AllCorrect}},
    {"KanjiMoneyCoin2Controller", {&KanjiMoneyFinders::NameChoiceFinder}},
    {"KanjiMoneyCoin4Controller", {&KanjiMoneyFinders::CardOntoMoneyFinder}},
    {"KanjiMoneyCoin5Controller", {&KanjiMoneyFinders::PictureToNameFinder}},
    {"KanjiMoneyCoin6Controller", {&KanjiMoneyFinders::GapFinder}},
    {"KanjiMoneyCoin7Controller", {&KanjiMoneyFinders::WrittenNameFinder}},
};
}  // namespace
}  // namespace MyProject
