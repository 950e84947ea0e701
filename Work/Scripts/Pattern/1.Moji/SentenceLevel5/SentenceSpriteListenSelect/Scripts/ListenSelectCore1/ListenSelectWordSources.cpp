/*
 * Draws single-word questions for the picture screen: a word with its picture and voice, against
 * the voice of one wrong word. Sources whose tasks list pattern ids go through DrawPattern, and
 * the shape and colour sources, whose tasks list the choices themselves, go through TaskRow. Both
 * helpers check the whole task table while finding the row. Checks and draws share the small
 * functions that build candidate lists, and the draws dereference without testing because the
 * checks refused empty lists and missing rows. Keep the two sides on the same helper when changing
 * either.
 */
#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMasterExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Master/Generated/Scripts/Runtime/WorkSentenceSpriteCombine1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Master/Generated/Scripts/Runtime/WorkListen1Masters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectRowChecks.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectSources.h"

namespace MyProject {

namespace {

namespace Random = Sorvel::EnumerableExtensionMethods;

using ListenSelectRowChecks::CheckVoices;
using ListenSelectRowChecks::Refuse;
using ListenSelectRowChecks::Where;
using ListenSelectRowChecks::Without;

// The pattern row of every id of the task, checked once per work scene by check(row, where).
template <class Pattern, class Check>
const Pattern& DrawPattern(const WorkMixPatternSetupData& setupData, Check check) {
    // The loop below and the final lookup both search this table, so a row that passed the check
    // is the row that gets drawn.
    const auto& patterns = setupData.Tables().Get<Pattern>("patterns");
    // The lambda goes over every task row and not just the one returned, so a fault in another
    // task of the same table stops this work too.
    const WorkTaskPatternMaster& task =
        KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& rows, const std::string& path) {
            for (const WorkTaskPatternMaster& row : rows) {
                const std::string where = Where(setupData, path, row.TaskId());
                // An empty list would leave the pattern picker nothing to choose from.
                if (row.PatternIds().empty()) Refuse(where, "no pattern ids");
                for (int id : row.PatternIds()) {
                    const Pattern* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
                    if (!pattern) Refuse(where, "no pattern " + std::to_string(id));
                    // The prefix grows by the pattern, so that a refusal inside check reads "...
                    // task 3: pattern 12: no verb row 40".
                    check(*pattern, where + "pattern " + std::to_string(id) + ": ");
                }
            }
        });
    // The dereference rests on the loop above, which found a row for every id a task lists.
    return *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), UsedPatternIds::GetUnusedPatternId(task));
}

// For tasks that carry their choices in their own row and need no "patterns" table. The check is a
// plain function pointer, so CheckShape and CheckColor can be passed as they are.
template <class Row>
const Row& TaskRow(const WorkMixPatternSetupData& setupData, void (*check)(const Row&, const std::string&)) {
    return KanaTaskTable::FindTaskRow<Row>(setupData, [&](const MasterTableObject<Row>& rows, const std::string& path) {
        for (const Row& row : rows) check(row, Where(setupData, path, row.TaskId()));
    });
}

// The other verb pictures that may be heard as the wrong word: never a large picture.
std::vector<const WorkVerbPatternMaster*> WrongVerbs(const WorkVerbPatternMaster& right, const std::vector<std::string>& texts) {
    // The wrong verbs are given as texts, not ids, so the search runs over the verb table: a text
    // shared by several rows brings in all of them, and a text without a row brings in none. The
    // right verb is left out by address, so right must be the table's own row and not a copy.
    std::vector<const WorkVerbPatternMaster*> wrongs;
    for (const WorkVerbPatternMaster& row : WorkVerbPatternMasterTable::All())
        if (&row != &right && !row.IsLargeSprite() && std::find(texts.begin(), texts.end(), row.Text()) != texts.end()) wrongs.push_back(&row);
    return wrongs;
}

// The name pair's pictures: the first picture of that name among one picture per group.
std::vector<const CommonSpriteMaster*> SimilarNamePictures(const WorkSimilarNameListen1PatternMaster& row) {
    // A name without a picture is skipped, which makes the result shorter than the list of names.
    // SimilarName's check compares the two sizes to notice it. The order follows the names.
    std::vector<const CommonSpriteMaster*> pictures;
    for (const std::string& name : row.CommonSpriteNames())
        if (const CommonSpriteMaster* picture = CommonSpriteMasterExtensionMethods::FindByName(CommonSpriteMasterTable::DistinctAll(), name))
            pictures.push_back(picture);
    return pictures;
}

// Gives the first row of that word, so when a word has several rows the check and the draw still
// agree on one. Null when the word has no row.
const WorkOnomatopoeia1PatternMaster* OnomatopoeiaRow(const MasterTableObject<WorkOnomatopoeia1PatternMaster>& words, const std::string& word) {
    for (const WorkOnomatopoeia1PatternMaster& row : words)
        if (row.Onomatopoeia() == word) return &row;
    return nullptr;
}

// Runs over the words table, so a listed word without a row drops out and a word with two rows is
// in twice. The right word is left out by its text, not by its row, so a second row of the same
// word can't become the wrong choice.
std::vector<const WorkOnomatopoeia1PatternMaster*> WrongOnomatopoeias(const MasterTableObject<WorkOnomatopoeia1PatternMaster>& words,
                                                                      const WorkOnomatopoeiaListen1PatternMaster& row) {
    std::vector<const WorkOnomatopoeia1PatternMaster*> wrongs;
    const auto& texts = row.IncorrectOnomatopoeias();
    for (const WorkOnomatopoeia1PatternMaster& word : words)
        if (word.Onomatopoeia() != row.Onomatopoeia() && std::find(texts.begin(), texts.end(), word.Onomatopoeia()) != texts.end())
            wrongs.push_back(&word);
    return wrongs;
}

// Filters ids only and looks up no pictures. Whether each remaining id has a picture is tested in
// CommonSprite's check.
std::vector<std::string> WrongSpriteIds(const WorkCommonSpriteListen1PatternMaster& row) {
    std::vector<std::string> ids;
    for (const std::string& id : row.IncorrectCommonSpriteIds())
        if (id != row.CorrectCommonSpriteId()) ids.push_back(id);
    return ids;
}


// May be empty. CheckShape refuses a right shape for which it is, so Shape can pick from the
// result without a test.
std::vector<const ShapeSpriteMaster*> ShapePictures(ShapeType type) {
    std::vector<const ShapeSpriteMaster*> pictures;
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All())
        if (row.IsPlainShape(type)) pictures.push_back(&row);
    return pictures;
}

// All pictures of one colour, possibly none. CheckColor refuses a right colour without a picture.
std::vector<const ColorSpriteMaster*> ColorPictures(CommonSpriteColorType type) {
    std::vector<const ColorSpriteMaster*> pictures;
    for (const ColorSpriteMaster& row : ColorSpriteMasterTable::All())
        if (row.ColorType() == type) pictures.push_back(&row);
    return pictures;
}

// The title's case of a picture's category: 1 living things, 2 food, 3 other things.
std::string CategoryCase(int category) {
    // The row check in CommonSprite holds categories to the same range, so both must change
    // together if a category is added. A category of 2 gives "2", while 0 or 4 throws.
    if (category < 1 || category > 3) throw Platform::ArgumentOutOfRangeException("listen-select picture category " + std::to_string(category));
    return std::to_string(category);
}

}  // namespace

Platform::Task<> ListenSelectSources::Verb(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData) {
    const auto& row = DrawPattern<WorkVerbListen1PatternMaster>(setupData, [](const WorkVerbListen1PatternMaster& r, const std::string& where) {
        // The pattern row holds just the id of the right verb. Its text, picture and voice come
        // from the verb table.
        const WorkVerbPatternMaster* right = WorkVerbPatternMasterTable::FindByVerbPatternId(r.VerbPatternId());
        if (!right) Refuse(where, "no verb row " + std::to_string(r.VerbPatternId()));
        const auto wrongs = WrongVerbs(*right, r.IncorrectVerbs());
        // Can happen even when the row lists wrong verbs: those with large pictures, the right
        // verb itself and texts without a verb row are all filtered out.
        if (wrongs.empty()) Refuse(where, "no wrong verb that is not a large picture");
        for (const WorkVerbPatternMaster* wrong : wrongs) CheckVoices(right->VoiceFileName(), wrong->VoiceFileName(), where);
    });
    SentenceSpriteListenSelectCore1Controller& core = work.SentenceCore(setupData.Row());
    // The id is the one the check looked up, so the row is there.
    const WorkVerbPatternMaster& right = *WorkVerbPatternMasterTable::FindByVerbPatternId(row.VerbPatternId());
    // Builds the same list as the check, whose voices were all compared with the right one, so
    // whichever verb is drawn sounds different.
    const WorkVerbPatternMaster& wrong = *Random::ElementAtRandom(WrongVerbs(right, row.IncorrectVerbs()));
    setupData.SetRowTitle({});
    return core.SetupAsync(setupData, right.Text(), right.SpritePath(), right.VoiceFileName(), wrong.VoiceFileName());
}

// The pair has no fixed right side: either name can be asked, and the other is then heard as the
// wrong one.
Platform::Task<> ListenSelectSources::SimilarName(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData) {
    const auto& row = DrawPattern<WorkSimilarNameListen1PatternMaster>(setupData, [](const WorkSimilarNameListen1PatternMaster& r, const std::string& where) {
        const auto pictures = SimilarNamePictures(r);
        // SimilarNamePictures skips names without a picture, so a smaller count means that at
        // least one is missing.
        if (pictures.size() != r.CommonSpriteNames().size()) Refuse(where, "a name without a picture");
        // Has to come before the voices are compared, because the next line reads elements 0 and
        // 1.
        if (pictures.size() < 2) Refuse(where, "fewer than two names");
        CheckVoices(pictures[0]->VoiceFileName(), pictures[1]->VoiceFileName(), where);
    });
    SentenceSpriteListenSelectCore1Controller& core = work.SentenceCore(setupData.Row());
    std::vector<const CommonSpriteMaster*> pictures = SimilarNamePictures(row);
    // The shuffle decides which picture the search below meets first. With just A and B it changes
    // nothing: B as the right one leaves A as the wrong one in either order.
    Random::Shuffle(pictures);
    const CommonSpriteMaster* right = Random::ElementAtRandom(pictures);
    // The search always finds something: the check refused pairs with equal voices, so the list
    // holds at least two different pictures.
    const CommonSpriteMaster* wrong = *std::find_if(pictures.begin(), pictures.end(), [&](const CommonSpriteMaster* p) { return p != right; });
    setupData.SetRowTitle({});
    return core.SetupAsync(setupData, right->Name(), right->SpritePath(), right->VoiceFileName(), wrong->VoiceFileName());
}

// A shape may stand in both lists of a row. It is taken out of the wrong ones just while it is the
// right one: with circle and square in both lists, circle is set against square and square against
// circle.
void ListenSelectSources::CheckShape(const WorkShapeListen1Master& row, const std::string& where) {
    if (row.CorrectShapeTypes().empty()) Refuse(where, "no right shapes");
    for (ShapeType right : row.CorrectShapeTypes()) {
        // The draw removes the right shape in the same way, so an empty list here means a draw
        // with no wrong shape to pick.
        const std::vector<ShapeType> wrongs = Without(row.IncorrectShapeTypes(), right);
        if (wrongs.empty()) Refuse(where, "no wrong shape besides " + ShapeTypeExtensionMethods::GetName(right));
        // Only the right shape needs a picture, since the wrong one is heard and not shown.
        if (ShapePictures(right).empty()) Refuse(where, "no picture of " + ShapeTypeExtensionMethods::GetName(right));
        for (ShapeType wrong : wrongs)
            CheckVoices(ShapeTypeExtensionMethods::GetVoiceFileName(right), ShapeTypeExtensionMethods::GetVoiceFileName(wrong), where);
    }
}

Platform::Task<> ListenSelectSources::Shape(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData) {
    // TaskRow checks but draws nothing, so the missing-screen error below still comes before any
    // shape is picked.
    const auto& row = TaskRow<WorkShapeListen1Master>(setupData, &CheckShape);
    SentenceSpriteListenSelectCore1Controller& core = work.SentenceCore(setupData.Row());
    // One complete question, so that the three parts are drawn and compared together. Its key
    // joins the picture path and both names, so the same picture with another wrong name counts as
    // a new question. Pointers keep the struct assignable, which reference members would not.
    struct Drawn {
        const ChieShapeMaster* right;
        const ChieShapeMaster* wrong;
        const ShapeSpriteMaster* picture;
    };
    // Drawn for the whole run: a shape given as the wrong one is not soon the right one. Turning over
    // within a mission, the pickers can hand out a picture and names the mission asked: the picture
    // with the two names heard is the question.
    const Drawn drawn = AskedInScene::DrawNew(
        [&] {
            // Comes first because the two draws after it depend on its type: the wrong shapes are
            // those other than this one, and the picture must show it.
            const ChieShapeMaster* right = UsedPatternMasters::Get(ShapeTypeExtensionMethods::GetMasters(row.CorrectShapeTypes()));
            // The right shape may also stand in the wrong list, so it is removed before the pick.
            // CheckShape made sure that something is left.
            const ChieShapeMaster* wrong =
                UsedPatternMasters::Get(ShapeTypeExtensionMethods::GetMasters(Without(row.IncorrectShapeTypes(), right->GetShapeType())));
            return Drawn{right, wrong, UsedPatternMasters::Get(ShapePictures(right->GetShapeType()))};
        },
        [](const Drawn& d) { return "listen shape:" + d.picture->SpritePath() + "\n" + d.right->Name() + "\n" + d.wrong->Name(); },
        [](const Drawn& d) { return d.right->Name(); });
    setupData.SetRowTitle({});
    return core.SetupAsync(setupData, drawn.right->Name(), drawn.picture->SpritePath(), drawn.right->VoiceFileName(), drawn.wrong->VoiceFileName());
}

// Two tables work together: "patterns" says which word is asked and which are wrong for it, and
// "words" holds their pictures and voices.
Platform::Task<> ListenSelectSources::Onomatopoeia(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData) {
    // Needed by the check as well, which captures it by reference, so it is fetched before
    // DrawPattern runs.
    const auto& words = setupData.Tables().Get<WorkOnomatopoeia1PatternMaster>("words");
    const auto& row = DrawPattern<WorkOnomatopoeiaListen1PatternMaster>(setupData, [&](const WorkOnomatopoeiaListen1PatternMaster& r, const std::string& where) {
        const WorkOnomatopoeia1PatternMaster* right = OnomatopoeiaRow(words, r.Onomatopoeia());
        if (!right) Refuse(where, "no picture of " + r.Onomatopoeia());
        const auto wrongs = WrongOnomatopoeias(words, r);
        // Listed words without a row in "words" are skipped, so a row can list wrong words and
        // still end up here.
        if (wrongs.empty()) Refuse(where, "no wrong word with a picture");
        // The short voices are compared because the short voices are what the screen gets below.
        for (const WorkOnomatopoeia1PatternMaster* wrong : wrongs) CheckVoices(right->ShortVoiceFileName(), wrong->ShortVoiceFileName(), where);
    });
    SentenceSpriteListenSelectCore1Controller& core = work.SentenceCore(setupData.Row());
    const WorkOnomatopoeia1PatternMaster& right = *OnomatopoeiaRow(words, row.Onomatopoeia());
    // Drawn from the list the check found non-empty. The elements point into the words table, so
    // the reference outlives the temporary vector.
    const WorkOnomatopoeia1PatternMaster& wrong = *Random::ElementAtRandom(WrongOnomatopoeias(words, row));
    setupData.SetRowTitle({});
    return core.SetupAsync(setupData, right.Onomatopoeia(), right.SpritePath(), right.ShortVoiceFileName(), wrong.ShortVoiceFileName());
}

Platform::Task<> ListenSelectSources::CommonSprite(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData) {
    const auto& row = DrawPattern<WorkCommonSpriteListen1PatternMaster>(setupData, [](const WorkCommonSpriteListen1PatternMaster& r, const std::string& where) {
        // Refused here with the row's place in the message. Otherwise the same value would fail
        // later in CategoryCase, which can't say which row it came from.
        if (r.Category() < 1 || r.Category() > 3) Refuse(where, "category " + std::to_string(r.Category()) + " is not 1 to 3");
        const CommonSpriteMaster* right = CommonSpriteMasterTable::FindByCommonSpriteId(r.CorrectCommonSpriteId());
        if (!right) Refuse(where, "no picture " + r.CorrectCommonSpriteId());
        const auto wrongs = WrongSpriteIds(r);
        if (wrongs.empty()) Refuse(where, "no wrong picture");
        // Any of these ids may be drawn, so each must have a picture row. A missing one is
        // refused, not skipped as WrongVerbs does with its texts.
        for (const std::string& id : wrongs) {
            const CommonSpriteMaster* wrong = CommonSpriteMasterTable::FindByCommonSpriteId(id);
            if (!wrong) Refuse(where, "no picture " + id);
            CheckVoices(right->VoiceFileName(), wrong->VoiceFileName(), where);
        }
    });
    SentenceSpriteListenSelectCore1Controller& core = work.SentenceCore(setupData.Row());
    const CommonSpriteMaster& right = *CommonSpriteMasterTable::FindByCommonSpriteId(row.CorrectCommonSpriteId());
    // The picker works on the ids, and the picture is looked up afterwards. The check found a row
    // for every id in this list, so the result can be dereferenced.
    const CommonSpriteMaster& wrong = *CommonSpriteMasterTable::FindByCommonSpriteId(UsedCharacters::UnusedElementAtRandom(WrongSpriteIds(row)));
    // The one title in these sources that varies with the question: the category picks its case.
    setupData.SetRowTitle(CategoryCase(row.Category()), {});
    return core.SetupAsync(setupData, right.Name(), right.SpritePath(), right.VoiceFileName(), wrong.VoiceFileName());
}

// Follows CheckShape: each right colour needs a picture and at least one other colour among the
// wrong ones, and must sound different from all of those, since the draw may combine it with any.
void ListenSelectSources::CheckColor(const WorkColorListen1Master& row, const std::string& where) {
    if (row.CorrectColorTypes().empty()) Refuse(where, "no right colours");
    for (CommonSpriteColorType right : row.CorrectColorTypes()) {
        // A colour in both lists is left out just for its own turn: with red and blue in both, red
        // keeps blue as its wrong colour.
        const auto wrongs = Without(row.IncorrectColorTypes(), right);
        if (wrongs.empty()) Refuse(where, "no wrong colour besides " + CommonSpriteColorTypeExtensionMethods::GetName(right));
        // Wrong colours need no picture, as they are only heard.
        if (ColorPictures(right).empty()) Refuse(where, "no picture of " + CommonSpriteColorTypeExtensionMethods::GetName(right));
        for (CommonSpriteColorType wrong : wrongs)
            CheckVoices(CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(right), CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(wrong),
                        where);
    }
}

// A coroutine, unlike the other sources here, because something is left to do after the screen's
// setup. After the wait it uses just the screen and its own copy of the right colour.
Platform::Task<> ListenSelectSources::Color(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData) {
    const auto& row = TaskRow<WorkColorListen1Master>(setupData, &CheckColor);
    SentenceSpriteListenSelectCore1Controller& core = work.SentenceCore(setupData.Row());
    // One picker for the run: a colour given as the wrong one counts as used too.
    const CommonSpriteColorType right = UsedColorTypes::UnusedElementAtRandom(row.CorrectColorTypes());
    // Drawn after the right colour, which is first taken out of the list, so the two can't be the
    // same even when the row lists a colour on both sides.
    const CommonSpriteColorType wrong = UsedColorTypes::UnusedElementAtRandom(Without(row.IncorrectColorTypes(), right));
    // CheckColor made sure that each right colour has a picture, so the picker gets a list with at
    // least one element.
    const ColorSpriteMaster& picture = *UsedPatternMasters::Get(ColorPictures(right));
    setupData.SetRowTitle({});
    // Awaited so that the name's colour is set after the setup has finished. Returning the task,
    // as the other sources do, would leave no place for that step.
    co_await core.SetupAsync(setupData, CommonSpriteColorTypeExtensionMethods::GetName(right), picture.SpritePath(),
                             CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(right), CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(wrong));
    // The name fades in in its own colour.
    core.SetNameTextColor(CommonSpriteColorTypeExtensionMethods::GetColor(right));
}

// The simplest source: the pattern row holds the word and both voices, so once the row is drawn
// there is no wrong choice to pick. Just the picture comes from another table.
Platform::Task<> ListenSelectSources::Adjective(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData) {
    const auto& row =
        DrawPattern<WorkSentenceSpriteCombine1PatternMaster>(setupData, [](const WorkSentenceSpriteCombine1PatternMaster& r, const std::string& where) {
            // Only the picture's existence is tested, since neither voice is taken from the
            // picture row.
            if (!CommonSpriteMasterTable::FindByCommonSpriteId(r.CommonSpriteId())) Refuse(where, "no picture " + r.CommonSpriteId());
            CheckVoices(r.ShortVoiceFileName(), r.IncorrectShortVoiceFileName(), where);
        });
    SentenceSpriteListenSelectCore1Controller& core = work.SentenceCore(setupData.Row());
    setupData.SetRowTitle({});
    // The same lookup as in the check, which refused patterns without a picture, so it can be
    // dereferenced directly.
    return core.SetupAsync(setupData, row.Word(), CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteId())->SpritePath(),
                           row.ShortVoiceFileName(), row.IncorrectShortVoiceFileName());
}

}  // namespace MyProject
