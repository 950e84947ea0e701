/*
 * Turns a work row's "source" name into one listening problem: pictures, their voices, the right
 * index and the sentence. Build looks the name up in the Sources table, lets the source's check
 * run first if it has one, then calls its builder. A builder reads the task row, draws what to ask
 * through the shared pickers of unused values, resolves the pictures and fills a ListenChoices,
 * mostly through TwoPictures or Pictures. Two-picture problems leave here with the right choice
 * first, the others already mixed with correctIndex set to match. Data that does not resolve ends
 * in an exception carrying the work row's id in most cases, so a half-built problem is not
 * returned.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/SentenceListenCore1/ListenSources.h"

#include <algorithm>
#include <map>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCompare/Master/Generated/Scripts/Runtime/WorkSentenceCompare1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSprite/Master/Generated/Scripts/Runtime/WorkSentenceSprite1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Master/Generated/Scripts/Runtime/WorkSentenceSpriteCombine1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Master/Generated/Scripts/Runtime/WorkListen1Masters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/SentenceListenCore1/ListenChoices.h"

namespace MyProject::SentenceListenCore::SentenceListenCore1::ListenSources {

namespace {


// Being noreturn, it lets callers write a null or empty check on one line and dereference right
// after it. The row id goes in front, so the message leads to the data that needs editing.
[[noreturn]] void Fail(const WorkMixPatternSetupData& setupData, const std::string& what) {
    throw Platform::InvalidOperationException("work row " + setupData.Row().Id() + ": " + what);
}

// Returns a reference to a row held by the setup's tables, not a copy, so it must not be kept
// beyond them.
template <class Task>
const Task& TaskRow(const WorkMixPatternSetupData& setupData) {
    return KanaTaskTable::TaskRowIn(setupData.Tables().Get<Task>("tasks"), setupData.Row().TablePath("tasks"), setupData);
}

// The task row, then a pattern id of it not drawn yet in this work scene.
template <class Task>
int DrawPatternId(const WorkMixPatternSetupData& setupData) {
    const Task& task = TaskRow<Task>(setupData);
    // Checked before the draw, since an empty list leaves the picker nothing to choose from.
    if (task.PatternIds().empty()) Fail(setupData, "task " + std::to_string(task.TaskId()) + " lists no pattern");
    return UsedPatternIds::GetUnusedPatternId(task);
}

// A plain lookup by id that does not go through the used-id picker. That is why the checks and the
// wrong-row lookups can call it without using up a pattern. The table's path goes into the message
// because several tables can hold the same id.
template <class Row>
const Row& PatternRow(const WorkMixPatternSetupData& setupData, std::string_view table, int patternId) {
    const std::string& path = setupData.Row().TablePath(table);
    const Row* row = KanaTaskTable::PatternRowIn(setupData.Tables().Get<Row>(table), path, patternId);
    if (!row) Fail(setupData, path + " has no pattern " + std::to_string(patternId));
    return *row;
}

// Each call draws an id, so a builder calls it once and keeps the row. Builders that also need the
// task's ChoiceCount fetch the task themselves and go to PatternRow directly.
template <class Task, class Row>
const Row& DrawPattern(const WorkMixPatternSetupData& setupData) {
    return PatternRow<Row>(setupData, "patterns", DrawPatternId<Task>(setupData));
}

// The order is a contract: right at 0, wrong at 1, and correctIndex left at its default 0. The
// isTwoPicture flag tells the controller to shuffle the two pictures together with their voices.
// Filling the lists the other way round would make the wrong picture count as right.
ListenChoices TwoPictures(std::string right, std::string rightVoice, std::string wrong, std::string wrongVoice, std::string sentence,
                          bool isBorder = false) {
    ListenChoices out;
    out.spritePaths = {std::move(right), std::move(wrong)};
    out.voiceFileNames = {std::move(rightVoice), std::move(wrongVoice)};
    out.sentence = std::move(sentence);
    out.isBorder = isBorder;
    out.isTwoPicture = true;
    return out;
}

// Pictures with their voices, the right one at its place among them.
template <class Picture, class PathOf, class VoiceOf>
ListenChoices Pictures(const std::vector<const Picture*>& choices, const Picture* right, std::string sentence, PathOf pathOf, VoiceOf voiceOf) {
    // Paths and voices are pushed in the same pass, so index i means the same picture in both
    // lists.
    ListenChoices out;
    for (const Picture* choice : choices) {
        out.spritePaths.push_back(pathOf(*choice));
        out.voiceFileNames.push_back(voiceOf(*choice));
    }
    // The search compares addresses, not contents, so right must point to the very object that is
    // in choices. With choices {b, a, c} and right = a the index is 1. If right were not among
    // them the index would equal the size, which the controller refuses as out of range.
    out.correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), right) - choices.begin());
    out.sentence = std::move(sentence);
    return out;
}

// ---- Two pictures ----------------------------------------------------------------------------------

ListenChoices SimilarName(const WorkMixPatternSetupData& setupData) {
    const auto& row = DrawPattern<WorkTaskPatternMaster, WorkSimilarNameListen1PatternMaster>(setupData);
    // The result runs parallel to the names: entry i is the picture of name i, or null when there
    // is none.
    auto pictures = CommonSpriteMasterExtensionMethods::FindAllByName(CommonSpriteMasterTable::DistinctAll(), row.CommonSpriteNames());
    // Must come before the shuffle, which breaks the match between a picture's position and its
    // name.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (!pictures[i]) Fail(setupData, "no picture named " + row.CommonSpriteNames().at(i));
    // The shuffle decides both roles, so any of the listed names can be the one asked. Names {A,
    // B, C} shuffled to C, A, B ask for C and show A as the wrong picture, with B left out. Fewer
    // than two pictures make at() throw.
    Sorvel::EnumerableExtensionMethods::Shuffle(pictures);
    const CommonSpriteMaster& right = *pictures.at(0);
    const CommonSpriteMaster& wrong = *pictures.at(1);
    return TwoPictures(right.SpritePath(), right.VoiceFileName(), wrong.SpritePath(), wrong.VoiceFileName(), right.Name());
}

ListenChoices Onomatopoeia(const WorkMixPatternSetupData& setupData) {
    const auto& row = DrawPattern<WorkTaskPatternMaster, WorkOnomatopoeiaListen1PatternMaster>(setupData);
    const auto& words = setupData.Tables().Get<WorkOnomatopoeia1PatternMaster>("pictures").All();
    // Takes the first row of the word in table order, even if several rows share it.
    const auto right = std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.Onomatopoeia() == row.Onomatopoeia(); });
    if (right == words.end()) Fail(setupData, "no picture of the word " + row.Onomatopoeia());
    std::vector<const WorkOnomatopoeia1PatternMaster*> wrong;
    for (const auto& w : words) {
        const auto& listed = row.IncorrectOnomatopoeias();
        // Rows with the same word as the right one are left out even if listed as incorrect: they
        // would be a second right answer. One listed word may bring in several rows, each of them
        // a candidate.
        if (&w != &*right && w.Onomatopoeia() != right->Onomatopoeia() && std::find(listed.begin(), listed.end(), w.Onomatopoeia()) != listed.end())
            wrong.push_back(&w);
    }
    if (wrong.empty()) Fail(setupData, "no wrong picture for the word " + row.Onomatopoeia());
    const WorkOnomatopoeia1PatternMaster& other = *Sorvel::EnumerableExtensionMethods::ElementAtRandom(wrong);
    return TwoPictures(right->SpritePath(), right->ShortVoiceFileName(), other.SpritePath(), other.ShortVoiceFileName(), row.Onomatopoeia());
}

// Here the drawn pattern id is itself the id of a verb picture, so there is no "patterns" table to
// go through.
ListenChoices SentenceBasic(const WorkMixPatternSetupData& setupData) {
    const int id = DrawPatternId<WorkTaskPatternMaster>(setupData);
    const WorkVerbPatternMaster* right = WorkVerbPatternMasterTable::FindByVerbPatternId(id);
    if (!right) Fail(setupData, "no verb picture " + std::to_string(id));
    std::vector<const WorkVerbPatternMaster*> wrong;
    // Ids without a row are skipped, as is the right verb if it lists itself. The task fails only
    // when nothing is left after that.
    for (const WorkVerbPatternMaster* verb : WorkVerbPatternMasterTable::FindAllByVerbPatternId(right->IncorrectVerbPatternIds()))
        if (verb && verb != right) wrong.push_back(verb);
    if (wrong.empty()) Fail(setupData, "verb picture " + std::to_string(id) + " has no wrong verb picture");
    const WorkVerbPatternMaster& other = *Sorvel::EnumerableExtensionMethods::ElementAtRandom(wrong);
    return TwoPictures(right->SpritePath(), right->LongVoiceFileName(), other.SpritePath(), other.LongVoiceFileName(), right->ConnectedText());
}

ListenChoices SentenceCompare(const WorkMixPatternSetupData& setupData) {
    const auto& row = DrawPattern<WorkTaskPatternMaster, WorkSentenceCompare1PatternMaster>(setupData);
    // The wrong picture has no voice of its own here; the empty name makes a wrong tap play none.
    ListenChoices out = TwoPictures(row.SpritePath(), row.VoiceFileName(), row.IncorrectSpritePath(), "", row.Sentence());
    // Set whether true or false, so the controller applies the row's choice to the pictures in
    // both cases.
    out.flipX = row.FlipX();
    return out;
}

ListenChoices SentenceSprite(const WorkMixPatternSetupData& setupData) {
    const auto& row = DrawPattern<WorkTaskPatternMaster, WorkSentenceSprite1PatternMaster>(setupData);
    // Unlike SentenceSpriteCore, the wrong picture is a path written in the row itself and comes
    // without a voice.
    return TwoPictures(row.SpritePath(), row.VoiceFileName(), row.IncorrectSpritePath(), "", row.Sentence(), row.IsBorder());
}

// The rows every task of the work may draw, before the first task: each must be there and show two
// different pictures, or the child could not tell the right one.
template <class Row, class WrongPath>
void CheckTwoPictures(const WorkMixPatternSetupData& setupData, WrongPath wrongPath) {
    // Walks the pattern ids of all tasks, not just the current one, so a bad row shows up at once
    // rather than on the day it is drawn. wrongPath hides where a source keeps its wrong picture.
    for (const WorkTaskPatternMaster& task : setupData.Tables().Get<WorkTaskPatternMaster>("tasks"))
        for (int id : task.PatternIds()) {
            // Also the test that the row exists, as PatternRow throws when it does not.
            const Row& row = PatternRow<Row>(setupData, "patterns", id);
            if (row.SpritePath() == wrongPath(row))
                Fail(setupData, "pattern " + std::to_string(id) + " shows " + row.SpritePath() + " as both the right and the wrong picture");
        }
}

void CheckIncorrectPicture(const WorkMixPatternSetupData& setupData) {
    CheckTwoPictures<WorkSentenceSprite1PatternMaster>(setupData, [](const auto& row) { return row.IncorrectSpritePath(); });
}

void CheckCompare(const WorkMixPatternSetupData& setupData) {
    CheckTwoPictures<WorkSentenceCompare1PatternMaster>(setupData, [](const auto& row) { return row.IncorrectSpritePath(); });
}

void CheckIncorrectRow(const WorkMixPatternSetupData& setupData) {
    CheckTwoPictures<WorkSentenceSprite1PatternMaster>(setupData, [&](const auto& row) {
        // Following the id through PatternRow also proves that the named row exists. A row that
        // names itself yields its own path and so fails the comparison.
        return PatternRow<WorkSentenceSprite1PatternMaster>(setupData, "patterns", row.IncorrectPatternId()).SpritePath();
    });
}

// The wrong picture is the one of the row IncorrectPatternId names, with its own sentence's voice.
ListenChoices SentenceSpriteCore(const WorkMixPatternSetupData& setupData) {
    const auto& row = DrawPattern<WorkTaskPatternMaster, WorkSentenceSprite1PatternMaster>(setupData);
    // Looked up, not drawn: appearing as the wrong picture does not use up that row's turn to be
    // asked.
    const auto& wrong = PatternRow<WorkSentenceSprite1PatternMaster>(setupData, "patterns", row.IncorrectPatternId());
    return TwoPictures(row.SpritePath(), row.VoiceFileName(), wrong.SpritePath(), wrong.VoiceFileName(), row.Sentence(), row.IsBorder());
}

// ---- Several pictures ------------------------------------------------------------------------------

ListenChoices Verb(const WorkMixPatternSetupData& setupData) {
    // The task is kept here rather than drawn through DrawPattern because its ChoiceCount is
    // needed further down.
    const auto& task = TaskRow<WorkTaskChoiceCountPatternMaster>(setupData);
    const auto& row = PatternRow<WorkVerbListen1PatternMaster>(setupData, "patterns", UsedPatternIds::GetUnusedPatternId(task));
    const WorkVerbPatternMaster* right = WorkVerbPatternMasterTable::FindByVerbPatternId(row.VerbPatternId());
    if (!right) Fail(setupData, "no verb picture " + std::to_string(row.VerbPatternId()));
    std::vector<const WorkVerbPatternMaster*> pool;
    for (const WorkVerbPatternMaster& verb : WorkVerbPatternMasterTable::All()) {
        const auto& listed = row.IncorrectVerbs();
        // Matches by the verb's text, so one listed verb can add several pictures. Large sprites
        // are kept out of the wrong choices; the right picture is not tested for it.
        if (&verb != right && !verb.IsLargeSprite() && std::find(listed.begin(), listed.end(), verb.Text()) != listed.end()) pool.push_back(&verb);
    }
    // The right picture is passed apart from the pool, which never contains it. It has to be among
    // the returned choices, by the same pointer, for Pictures to find its index.
    const auto choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, right, task.ChoiceCount());
    return Pictures(choices, right, row.Verb(), [](const WorkVerbPatternMaster& v) { return v.SpritePath(); },
                    [](const WorkVerbPatternMaster& v) { return v.VoiceFileName(); });
}

// For each value, a picture of it drawn among all pictures with the app-wide no-repeat picker.
template <class Value, class Picture, class ValueOf>
std::vector<const Picture*> OnePictureEach(const WorkMixPatternSetupData& setupData, const std::vector<Value>& values,
                                           const std::vector<Picture>& all, ValueOf valueOf) {
    std::vector<const Picture*> out;
    // The result keeps the order and length of values: picture i shows value i. Shape and Color
    // depend on that to find the right picture. A value that occurs twice gets a separate draw
    // each time.
    for (Value value : values) {
        std::vector<const Picture*> of;
        for (const Picture& picture : all)
            if (valueOf(picture) == value) of.push_back(&picture);
        if (of.empty()) Fail(setupData, "no picture of value " + std::to_string(static_cast<int>(value)));
        out.push_back(UsedPatternMasters::Get(of));
    }
    return out;
}

ListenChoices Shape(const WorkMixPatternSetupData& setupData) {
    const auto& task = TaskRow<WorkShapeListen1Master>(setupData);
    // The number of pictures on screen, the right one included.
    const int n = task.ChoiceCount();
    if (task.CorrectShapeTypes().empty()) Fail(setupData, "task " + std::to_string(task.TaskId()) + " asks no shape");
    // The shapes share the run's picker with the shape pictures: the masters stand for their shapes.
    const auto draw = [&](const std::vector<ShapeType>& shapes) {
        // The picker works on masters, so the shapes are turned into masters, one is drawn, and
        // its shape is handed back.
        const ChieShapeMaster* master = UsedPatternMasters::Get(ShapeTypeExtensionMethods::GetMasters(shapes));
        if (!master) Fail(setupData, "task " + std::to_string(task.TaskId()) + " lists a shape that has no name");
        return master->GetShapeType();
    };
    const ShapeType asked = draw(task.CorrectShapeTypes());
    std::vector<ShapeType> others;
    // A shape may be listed as both correct and incorrect. Once asked it must not also be offered
    // as wrong, so the asked shape is drawn before this list is made.
    for (ShapeType shape : task.IncorrectShapeTypes())
        if (shape != asked) others.push_back(shape);
    if (others.empty()) Fail(setupData, "task " + std::to_string(task.TaskId()) + " offers no other shape");
    std::vector<ShapeType> wrong;
    // The list is not shortened between draws. With n = 4 there are three draws, so two other
    // shapes give at least one shape twice, each then shown by a picture drawn for it.
    for (int i = 0; i < n - 1; ++i) wrong.push_back(draw(others));
    const std::vector<ShapeType> shapes = Sorvel::EnumerableExtensionMethods::RandomElements2(wrong, asked, n);
    const auto pictures = OnePictureEach(setupData, shapes, ShapeSpriteMasterTable::All(), [](const ShapeSpriteMaster& p) { return p.PlainShapeType(); });
    // Pictures run parallel to shapes, so the asked shape's position is also its picture's. Shapes
    // {star, asked, star} give position 1.
    const ShapeSpriteMaster* right = pictures.at(static_cast<size_t>(std::find(shapes.begin(), shapes.end(), asked) - shapes.begin()));
    // The sentence is the asked shape's name, but each voice comes from GetShapeType of the
    // picture, not from the PlainShapeType it was chosen by.
    return Pictures(pictures, right, ShapeTypeExtensionMethods::GetName(asked), [](const ShapeSpriteMaster& p) { return p.SpritePath(); },
                    [](const ShapeSpriteMaster& p) { return ShapeTypeExtensionMethods::GetVoiceFileName(p.GetShapeType()); });
}

ListenChoices Color(const WorkMixPatternSetupData& setupData) {
    const auto& task = TaskRow<WorkColorListen1Master>(setupData);
    if (task.CorrectColorTypes().empty()) Fail(setupData, "task " + std::to_string(task.TaskId()) + " asks no colour");
    // The asked colour is drawn first, as the pictures, the sentence and its colour all follow
    // from it.
    const CommonSpriteColorType asked = UsedColorTypes::UnusedElementAtRandom(task.CorrectColorTypes());
    const std::vector<CommonSpriteColorType> colours =
        Sorvel::EnumerableExtensionMethods::RandomElements2(task.IncorrectColorTypes(), asked, task.ChoiceCount());
    // As in Shape, one picture per colour in the same order, so the asked colour's index finds the
    // right picture.
    const auto pictures = OnePictureEach(setupData, colours, ColorSpriteMasterTable::All(), [](const ColorSpriteMaster& p) { return p.ColorType(); });
    const ColorSpriteMaster* right = pictures.at(static_cast<size_t>(std::find(colours.begin(), colours.end(), asked) - colours.begin()));
    ListenChoices out = Pictures(pictures, right, CommonSpriteColorTypeExtensionMethods::GetName(asked),
                                 [](const ColorSpriteMaster& p) { return p.SpritePath(); }, [](const ColorSpriteMaster& p) { return p.VoiceFileName(); });
    // The controller applies it once the screen is built and keeps the sentence's alpha, so the
    // colour does not show the hidden sentence early.
    out.sentenceColor = CommonSpriteColorTypeExtensionMethods::GetColor(asked);
    return out;
}

// The title case of each Category, in the order of the kind's title cases.
const std::vector<std::string> kCategoryCases{"living", "food", "things"};

ListenChoices CommonSprite(const WorkMixPatternSetupData& setupData) {
    const auto& task = TaskRow<WorkTaskChoiceCountPatternMaster>(setupData);
    const auto& row = PatternRow<WorkCommonSpriteListen1PatternMaster>(setupData, "patterns", UsedPatternIds::GetUnusedPatternId(task));
    // Categories count from 1 while kCategoryCases counts from 0, so with three cases 1 to 3 are
    // accepted. Checking here keeps the lookup at the end in range: category 2 reads index 1,
    // "food".
    if (row.Category() < 1 || row.Category() > static_cast<int>(kCategoryCases.size()))
        throw Platform::ArgumentOutOfRangeException("work row " + setupData.Row().Id() + ": pattern " + std::to_string(row.PatternId()) +
                                                    " has category " + std::to_string(row.Category()));
    const CommonSpriteMaster* right = CommonSpriteMasterTable::FindByCommonSpriteId(row.CorrectCommonSpriteId());
    if (!right) Fail(setupData, "no picture " + row.CorrectCommonSpriteId());
    std::vector<std::string> ids;
    for (const std::string& id : row.IncorrectCommonSpriteIds())
        if (id != row.CorrectCommonSpriteId()) ids.push_back(id);
    std::vector<const CommonSpriteMaster*> pool;
    // A picture from the right one's group or with its name could pass for a right answer, so it
    // is dropped. Ids that have no picture are skipped, where Adjective would fail.
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::FindAllByCommonSpriteId(ids))
        if (picture && picture->CommonSpriteGroupId() != right->CommonSpriteGroupId() && picture->Name() != right->Name()) pool.push_back(picture);
    // One place is kept for the right picture, which joins after the draw and so cannot be drawn
    // as a wrong one. With ChoiceCount 3, two are asked for here.
    std::vector<const CommonSpriteMaster*> choices = UsedCommonSpriteManager::UnusedElementsAtRandom(pool, task.ChoiceCount() - 1);
    choices.push_back(right);
    // The right picture was just added last; without the shuffle it would stand in the same place
    // in every task.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    ListenChoices out = Pictures(choices, right, right->Name(), [](const CommonSpriteMaster& p) { return p.SpritePath(); },
                                 [](const CommonSpriteMaster& p) { return p.VoiceFileName(); });
    out.titleCase = kCategoryCases.at(static_cast<size_t>(row.Category() - 1));
    return out;
}

// The picture a describing word fits among pictures it plainly does not; only the right one has a voice
// (the word alone), so a wrong tap is the sound and the shake alone.
ListenChoices Adjective(const WorkMixPatternSetupData& setupData) {
    const auto& task = TaskRow<WorkTaskChoiceCountPatternMaster>(setupData);
    const auto& row = PatternRow<WorkSentenceSpriteCombine1PatternMaster>(setupData, "patterns", UsedPatternIds::GetUnusedPatternId(task));
    const CommonSpriteMaster* right = CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteId());
    if (!right) Fail(setupData, "no picture " + row.CommonSpriteId());
    std::vector<const CommonSpriteMaster*> pool;
    for (const std::string& id : row.IncorrectCommonSpriteIds()) {
        if (id == row.CommonSpriteId()) continue;
        const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(id);
        // An unknown id stops the task here instead of shrinking the pool, and the message names
        // both pattern and id.
        if (!picture) Fail(setupData, "pattern " + std::to_string(row.PatternId()) + " names no picture " + id);
        pool.push_back(picture);
    }
    const auto choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, right, task.ChoiceCount());
    ListenChoices out = Pictures(choices, right, row.Word(), [](const CommonSpriteMaster& p) { return p.SpritePath(); },
                                 [](const CommonSpriteMaster&) { return std::string(); });
    // Filled in afterwards because the right picture's place is known only once Pictures has run.
    // The voice belongs to the pattern row, not to the picture.
    out.voiceFileNames.at(static_cast<size_t>(out.correctIndex)) = row.ShortVoiceFileName();
    return out;
}

// Only the right picture has a voice: a wrong tap is the sound and the shake alone.
ListenChoices Compare(const WorkMixPatternSetupData& setupData) {
    const auto& row = DrawPattern<WorkTaskPatternMaster, WorkIroironahikakuPatternMaster>(setupData);
    ListenChoices out;
    out.spritePaths = row.SpritePaths();
    // The paths can be shuffled alone because no voices are attached yet; the right one is then
    // found again by its path.
    Sorvel::EnumerableExtensionMethods::Shuffle(out.spritePaths);
    out.correctIndex = static_cast<int>(std::find(out.spritePaths.begin(), out.spritePaths.end(), row.CorrectSpritePath()) - out.spritePaths.begin());
    // One entry per picture even though all but one stay empty: the controller refuses fewer
    // voices than pictures.
    out.voiceFileNames.assign(out.spritePaths.size(), "");
    out.voiceFileNames.at(static_cast<size_t>(out.correctIndex)) = row.VoiceFileName();
    out.sentence = row.TitleWithoutTag();
    return out;
}

// A source: the task's choices, and the check of every row its tasks may draw (none: the rows are
// checked as they are drawn).
struct Source {
    // Plain function pointers: a source keeps no state of its own, and all it needs comes in
    // through the setup data.
    ListenChoices (*build)(const WorkMixPatternSetupData&);
    void (*check)(const WorkMixPatternSetupData&) = nullptr;
};

const std::map<std::string, Source>& Sources() {
    // Built on the first call and kept for the whole run, so the reference Build takes to an entry
    // stays valid.
    static const std::map<std::string, Source> sources{
        {"similar_name", {&SimilarName}},
        {"onomatopoeia", {&Onomatopoeia}},
        {"sentence_basic", {&SentenceBasic}},
        {"sentence_compare", {&SentenceCompare, &CheckCompare}},
        {"sentence_sprite", {&SentenceSprite, &CheckIncorrectPicture}},
        {"sentence_sprite_core", {&SentenceSpriteCore, &CheckIncorrectRow}},
        {"verb", {&Verb}},
        {"shape", {&Shape}},
        {"color", {&Color}},
        {"common_sprite", {&CommonSprite}},
        {"adjective", {&Adjective}},
        {"compare", {&Compare}},
    };
    return sources;
}

}  // namespace

ListenChoices Build(const WorkMixPatternSetupData& setupData) {
    const Source& source = SentenceLevel5::SourceRegistry::Find(Sources(), setupData.Row().String("source"), "listen core");
    // The check comes before the build, so bad rows are reported before this call draws a pattern.
    if (source.check) setupData.Tables().CheckOnce([&] { source.check(setupData); });
    return source.build(setupData);
}

std::vector<std::string> Names() { return SentenceLevel5::SourceRegistry::Names(Sources()); }

}  // namespace MyProject::SentenceListenCore::SentenceListenCore1::ListenSources
