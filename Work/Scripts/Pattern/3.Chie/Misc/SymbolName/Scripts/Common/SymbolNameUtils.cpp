/*
 * Checks the tables of the symbol-name works, draws a problem from them and turns names into
 * symbols. The check functions run over all tasks and patterns and throw at the first bad row, so
 * that Draw, MakeCode and the choice functions can later pick at random without meeting a dead
 * end. Draw picks a pattern and catalogue rows, MakeCode gives the hint kana their symbols, and
 * DrawChoices or DrawKanaChoices fills the answer buttons. Problems and choices hold pointers into
 * the master tables, not copies, so the tables must outlive them.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/Common/SymbolNameUtils.h"

#include <algorithm>
#include <set>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Master/Generated/Scripts/Runtime/WorkSymbolName1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Master/Generated/Scripts/Runtime/WorkSymbolName1PatternMaster.h"

namespace MyProject::SymbolName {

namespace {

// Names are split and counted by character, not by byte: in UTF-8 a kana takes three bytes, so
// size() of a two-kana name is 6.
std::vector<std::string> Characters(const std::string& text) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(text); }

size_t CharacterCount(const std::string& text) { return Characters(text).size(); }

// Every way of taking one name of each list.
void EachDraw(const std::vector<const std::vector<std::string>*>& lists, std::vector<std::string>& taken,
              const std::function<void(const std::vector<std::string>&)>& each) {
    // The size of taken is also the depth of the recursion: it tells which list comes next, and
    // once it equals the number of lists one draw is complete. Lists of 2 and 3 names call each 6
    // times.
    if (taken.size() == lists.size()) {
        each(taken);
        return;
    }
    for (const std::string& name : *lists[taken.size()]) {
        taken.push_back(name);
        EachDraw(lists, taken, each);
        // Taking the name off again restores taken for the next name of this list. The callback
        // sees this same vector, so it must copy what it wants to keep.
        taken.pop_back();
    }
}

}  // namespace

const std::vector<std::string>& SymbolCharacters() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> symbols = Characters("◎□■○●△▲◇◆▽▼☆★♤♠♡♥♢♦♧♣");
    return symbols;
}

std::vector<SymbolData> Get(int count) {
    const std::vector<std::string>& all = SymbolCharacters();
    // Checked before the draw, so a count beyond the list fails here and doesn't yield a shorter
    // list that would leave some kana without a symbol. A count of 0 passes and gives an empty
    // list.
    if (count < 0 || count > static_cast<int>(all.size()))
        throw Platform::ArgumentOutOfRangeException("symbol count " + std::to_string(count) + ", there are " + std::to_string(all.size()));
    // The colour is worked out once for all symbols; the loop puts the "#" before it inside the
    // tag.
    const std::string colour = Sorvel::ColorUtils::ToRGBHtmlStringLower(CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::BLACK));
    std::vector<SymbolData> out;
    for (const std::string& symbol : Sorvel::EnumerableExtensionMethods::RandomElements(all, count))
        out.push_back({"<color=#" + colour + ">" + symbol + "</color>"});
    return out;
}

// The order matters, since a kana's index here is the index of its symbol in SymbolCode. The names
// くま and くつ give く, ま, つ: the second く is dropped, so both names write it with the same symbol.
std::vector<std::string> HintKana(std::span<const std::string> hintNames) {
    std::vector<std::string> kana;
    for (const std::string& name : hintNames)
        for (const std::string& k : Characters(name))
            if (std::find(kana.begin(), kana.end(), k) == kana.end()) kana.push_back(k);
    return kana;
}

std::string SymbolCode::Write(const std::string& name) const {
    std::string out;
    for (const std::string& k : Characters(name)) {
        // The position found in kana is used directly as the index into symbols, so both vectors
        // must keep the same length and order. With kana い, ぬ, ね, こ the name いね is written as
        // symbols[0] and then symbols[2].
        const auto it = std::find(kana.begin(), kana.end(), k);
        if (it == kana.end()) throw Platform::InvalidOperationException("\"" + name + "\": no hint has " + k);
        out += symbols[static_cast<size_t>(it - kana.begin())].CharacterWithColorTag();
    }
    return out;
}

// The symbols are drawn at random on each call, so the hints and the question of one problem must
// be written with the same SymbolCode; a second call would give the same kana other symbols.
SymbolCode MakeCode(std::span<const std::string> hintNames) {
    SymbolCode code;
    code.kana = HintKana(hintNames);
    code.symbols = Get(static_cast<int>(code.kana.size()));
    return code;
}

// The three cases match MAX_NAME_LENGTH: a name of n kana uses hints 0 to n - 1. A greater maximum
// would need further cases here. The reference points to the pattern's own list.
const std::vector<std::string>& HintNames(const WorkSymbolName1PatternMaster& pattern, int i) {
    switch (i) {
        case 0: return pattern.HintCommonSpriteNames1();
        case 1: return pattern.HintCommonSpriteNames2();
        case 2: return pattern.HintCommonSpriteNames3();
        default: throw Platform::ArgumentOutOfRangeException("hint " + std::to_string(i));
    }
}

// A name may have several rows, one for each picture of it, and all are returned; an unknown name
// gives an empty vector, which callers must test before picking from it. Each call scans the whole
// catalogue.
std::vector<const CommonSpriteMaster*> RowsNamed(const std::string& name) {
    std::vector<const CommonSpriteMaster*> rows;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.Name() == name) rows.push_back(&row);
    return rows;
}

Problem Draw(const WorkSymbolName1Master& task, const MasterTableObject<WorkSymbolName1PatternMaster>& patterns) {
    const size_t length = static_cast<size_t>(task.NameLength());
    if (task.NameLength() < MIN_NAME_LENGTH || task.NameLength() > MAX_NAME_LENGTH)
        throw Platform::InvalidOperationException("symbol-name task " + std::to_string(task.TaskId()) + ": name length " + std::to_string(length));
    std::vector<const WorkSymbolName1PatternMaster*> fitting;
    // The hidden name's character count decides whether a pattern fits, as the task's name length
    // is also the number of hints drawn.
    for (const WorkSymbolName1PatternMaster& p : patterns)
        if (CharacterCount(p.CorrectCommonSpriteName()) == length) fitting.push_back(&p);
    if (fitting.empty())
        throw Platform::InvalidOperationException("symbol-name task " + std::to_string(task.TaskId()) + ": no pattern of " + std::to_string(length) + " kana");
    // DrawNew may call this more than once to get past a name already asked, so each call starts
    // from an empty Problem and picks the pattern, the hints and the hidden row afresh.
    auto draw = [&] {
        Problem problem;
        problem.pattern = Sorvel::EnumerableExtensionMethods::ElementAtRandom(fitting);
        for (int i = 0; i < task.NameLength(); ++i) {
            // Two picks for each hint: first a name from the pattern's list, then one of that
            // name's pictures. A name listed once is therefore as likely as its neighbours however
            // many pictures it has.
            const std::string name = Sorvel::EnumerableExtensionMethods::ElementAtRandom(HintNames(*problem.pattern, i));
            const std::vector<const CommonSpriteMaster*> rows = RowsNamed(name);
            if (rows.empty()) throw Platform::InvalidOperationException("symbol-name pattern " + std::to_string(problem.pattern->PatternId()) + ": no picture named " + name);
            problem.hints.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows));
        }
        const std::vector<const CommonSpriteMaster*> hidden = RowsNamed(problem.pattern->CorrectCommonSpriteName());
        if (hidden.empty())
            throw Platform::InvalidOperationException("symbol-name pattern " + std::to_string(problem.pattern->PatternId()) + ": no picture named " +
                                                      problem.pattern->CorrectCommonSpriteName());
        problem.hidden = Sorvel::EnumerableExtensionMethods::ElementAtRandom(hidden);
        return problem;
    };
    // A pattern may be drawn again; a mission asks each hidden name once while the patterns last.
    return AskedInScene::DrawNew(draw, [](const Problem& p) { return "symbol-name " + p.pattern->CorrectCommonSpriteName(); });
}

// Works by name and not by row, because several rows can share a name. The result holds the very
// pointer in problem.hidden, so a caller can find the right answer by comparing pointers.
std::vector<const CommonSpriteMaster*> DrawChoices(const Problem& problem, int choiceCount) {
    // The hints' names are barred too, since their pictures already stand on the board with their
    // symbols.
    std::set<std::string> named{problem.hidden->Name()};
    for (const CommonSpriteMaster* hint : problem.hints) named.insert(hint->Name());
    // The distractors have as many kana as the hidden name, so the number of symbols alone doesn't
    // rule any of them out.
    const size_t length = CharacterCount(problem.hidden->Name());
    std::vector<const CommonSpriteMaster*> pool;
    std::set<std::string> pooled;
    // A second row of the hidden name would be a right picture judged wrong; one row a name keeps two
    // buttons from showing one name.
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (!named.count(row.Name()) && CharacterCount(row.Name()) == length && pooled.insert(row.Name()).second) pool.push_back(&row);
    std::vector<const CommonSpriteMaster*> choices = Sorvel::EnumerableExtensionMethods::RandomElements(pool, choiceCount - 1);
    // A pool that is too small shows up as a short draw: with choiceCount 4 and two names in the
    // pool, three rows are wanted and can't be had, so this throws. CheckPictureRows tests the
    // tables for this beforehand.
    if (static_cast<int>(choices.size()) != choiceCount - 1)
        throw Platform::InvalidOperationException("symbol-name choices: " + std::to_string(pool.size()) + " pictures of " + std::to_string(length) +
                                                  " kana beside the hidden one, " + std::to_string(choiceCount - 1) + " wanted");
    choices.push_back(problem.hidden);
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

namespace {

// The pattern checks both screens need; the name lengths the patterns give.
std::set<size_t> CheckPatterns(const MasterTableObject<WorkSymbolName1PatternMaster>& patterns, const std::string& patternsName) {
    // Collects each length that some pattern has, so a task can be matched against it without
    // going through the patterns again.
    std::set<size_t> lengths;
    for (const WorkSymbolName1PatternMaster& p : patterns) {
        const std::string where = patternsName + " pattern " + std::to_string(p.PatternId()) + ": ";
        const std::string& hidden = p.CorrectCommonSpriteName();
        const size_t length = CharacterCount(hidden);
        // This comes before the hint loop because the length is used there as the hint index, and
        // HintNames throws above 2.
        if (length < MIN_NAME_LENGTH || length > MAX_NAME_LENGTH) throw Platform::InvalidOperationException(where + "\"" + hidden + "\" is no name of 2 or 3 kana");
        if (RowsNamed(hidden).empty()) throw Platform::InvalidOperationException(where + "no picture named " + hidden);
        std::vector<const std::vector<std::string>*> lists;
        // Only the lists Draw would use are looked at: for a two-kana name the third list is never
        // read and may hold anything.
        for (int i = 0; i < static_cast<int>(length); ++i) {
            const std::vector<std::string>& names = HintNames(p, i);
            if (names.empty()) throw Platform::InvalidOperationException(where + "hint " + std::to_string(i + 1) + " has no name");
            for (const std::string& name : names) {
                if (RowsNamed(name).empty()) throw Platform::InvalidOperationException(where + "no picture named " + name);
                // Such a hint would show the hidden picture next to the question and give the
                // answer away.
                if (name == hidden) throw Platform::InvalidOperationException(where + "hint " + std::to_string(i + 1) + " is the hidden " + hidden);
            }
            // Pointers to the pattern's own lists are kept, so nothing is copied for the walk
            // through the draws.
            lists.push_back(&names);
        }
        std::vector<std::string> taken;
        // Draw picks from each list independently, so every combination has to work, not just one.
        // If the hidden name is いね and a list offers both いぬ and うし, the draws with うし fail unless
        // another hint brings い.
        EachDraw(lists, taken, [&](const std::vector<std::string>& hints) {
            const std::vector<std::string> kana = HintKana(hints);
            if (kana.size() > SymbolCharacters().size())
                throw Platform::InvalidOperationException(where + std::to_string(kana.size()) + " hint kana, " + std::to_string(SymbolCharacters().size()) + " symbols");
            for (const std::string& k : Characters(hidden))
                if (std::find(kana.begin(), kana.end(), k) == kana.end())
                    throw Platform::InvalidOperationException(where + "the hints " + Sorvel::StringExtensionMethods::ConcatWith(hints, " ") + " have no " + k);
        });
        lengths.insert(length);
    }
    return lengths;
}

// The range is tested first, so a negative length is reported as it stands and never reaches the
// cast to size_t, where it would become a huge number.
void CheckTaskLength(const WorkSymbolName1Master& task, const std::string& where, const std::set<size_t>& lengths) {
    if (task.NameLength() < MIN_NAME_LENGTH || task.NameLength() > MAX_NAME_LENGTH)
        throw Platform::InvalidOperationException(where + "name length " + std::to_string(task.NameLength()));
    if (!lengths.count(static_cast<size_t>(task.NameLength())))
        throw Platform::InvalidOperationException(where + "no pattern of " + std::to_string(task.NameLength()) + " kana");
}

}  // namespace

void CheckPictureRows(const MasterTableObject<WorkSymbolName1Master>& tasks, const std::string& tasksName,
                      const MasterTableObject<WorkSymbolName1PatternMaster>& patterns, const std::string& patternsName) {
    // The patterns come first, because the task loop needs the lengths they give.
    const std::set<size_t> lengths = CheckPatterns(patterns, patternsName);
    for (const WorkSymbolName1Master& task : tasks) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        CheckTaskLength(task, where, lengths);
        if (task.ChoiceCount() < 2) throw Platform::InvalidOperationException(where + "fewer than two choices");
        // A set, since DrawChoices takes one row a name and further pictures of a name add
        // nothing. Three-kana names with 4 choices need at least 7 names: the hidden one, up to
        // three hints and three distractors.
        std::set<std::string> names;
        for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
            if (CharacterCount(row.Name()) == static_cast<size_t>(task.NameLength())) names.insert(row.Name());
        // Beside the hidden name the hints may take as many names of its length as there are hints.
        if (static_cast<int>(names.size()) - 1 - task.NameLength() < task.ChoiceCount() - 1)
            throw Platform::InvalidOperationException(where + std::to_string(task.ChoiceCount()) + " choices, too few pictures of " +
                                                      std::to_string(task.NameLength()) + " kana");
    }
}

void CheckKanaRows(const MasterTableObject<WorkSymbolName1Master>& tasks, const std::string& tasksName,
                   const MasterTableObject<WorkSymbolName1PatternMaster>& patterns, const std::string& patternsName) {
    const std::set<size_t> lengths = CheckPatterns(patterns, patternsName);
    for (const WorkSymbolName1Master& task : tasks) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        CheckTaskLength(task, where, lengths);
        // Only the kana screen's rows are tested for a column count.
        if (task.ChoiceColumn() < 1) throw Platform::InvalidOperationException(where + "fewer than one column of kana");
        // The distractors are kana no hidden name holds; a name of three different kana leaves the fewest.
        const int others = static_cast<int>(KanaChoices().size()) - task.NameLength();
        // The name length stands on both sides and cancels out, so the test comes down to
        // ChoiceCount being no more than the size of KanaChoices.
        if (task.ChoiceCount() - task.NameLength() > others)
            throw Platform::InvalidOperationException(where + std::to_string(task.ChoiceCount()) + " kana buttons, " +
                                                      std::to_string(others + task.NameLength()) + " kana at most");
    }
}

// CheckKanaRows measures this same list that DrawKanaChoices draws from, so the limit and the draw
// agree.
const std::vector<std::string>& KanaChoices() { return HiraganaUtils::HiraganasWithDakuonHandakuon(); }

// Takes the name already split into kana, with repeats kept. For もも and a choiceCount of 6 it
// draws four other kana and adds も twice, which makes six buttons.
std::vector<std::string> DrawKanaChoices(const std::vector<std::string>& hiddenKana, int choiceCount) {
    std::vector<std::string> others;
    for (const std::string& k : KanaChoices())
        if (std::find(hiddenKana.begin(), hiddenKana.end(), k) == hiddenKana.end()) others.push_back(k);
    std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements(others, choiceCount - static_cast<int>(hiddenKana.size()));
    // A kana the name holds twice stands twice.
    choices.insert(choices.end(), hiddenKana.begin(), hiddenKana.end());
    // Without this the name's kana would stand last and in reading order.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

}  // namespace MyProject::SymbolName
