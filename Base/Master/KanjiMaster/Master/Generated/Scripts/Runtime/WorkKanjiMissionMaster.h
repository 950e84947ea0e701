/*
 * Describes the tasks of a kanji work and the wrong kanji for crossword answers. A task row keeps
 * its kanji and words as parallel lists; GetDatas joins them by index into items, and each item
 * looks up its word row in its constructor. The item then forwards sprite and voice requests to
 * that row. Both row types keep a private default constructor and a field list that
 * MasterRowAccess reaches as a friend.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"

namespace MyProject {

// A forward declaration is enough, as only a pointer to the class is held here.
class KanjiWordMaster;

// One kanji of a task with the word that shows it; the word row is looked up once.
class WorkKanjiMissionData final : public ILoadableSprite, public IHasVoiceFileName {
public:
    WorkKanjiMissionData(std::string kanji, std::string kanjiWord);

    const std::string& Kanji() const { return m_kanji; }
    const std::string& KanjiWord() const { return m_kanjiWord; }
    // nullptr when the word has no row in kanji_word (a content fault).
    const MyProject::KanjiWordMaster* KanjiWordMaster() const { return m_kanjiWordMaster; }
    // The empty text when the word has no row.
    const std::string& SpritePath() const override;
    // Empty when the word has no row, otherwise a reference to the row's own text.
    const std::string& VoiceFileName() const override;

private:
    std::string m_kanji;
    // Must stay declared before the pointer below: members are initialised in declaration order,
    // and the lookup reads this text.
    std::string m_kanjiWord;
    // Not owned: it points to a table row that must outlive this object. The MyProject:: qualifier
    // is needed because the getter of the same name hides the class.
    const MyProject::KanjiWordMaster* m_kanjiWordMaster = nullptr;
};

// The row of a kanji work's task table.
class WorkKanjiMissionMaster final : public IHasTaskIdMaster {
public:
    WorkKanjiMissionMaster(int taskId, std::vector<std::string> kanjis, std::vector<std::string> kanjiWords, std::vector<std::string> incorrectKanjis,
                           std::vector<int> hideIndexes)
        : a(taskId), b(std::move(kanjis)), c(std::move(kanjiWords)), d(std::move(incorrectKanjis)), e(std::move(hideIndexes)) {}

    int TaskId() const override { return a; }
    // Parallel with KanjiWords: the kanji at index i is shown by the word at index i.
    const std::vector<std::string>& Kanjis() const { return b; }
    const std::vector<std::string>& KanjiWords() const { return c; }
    const std::vector<std::string>& IncorrectKanjis() const { return d; }
    const std::vector<int>& HideIndexes() const { return e; }
    // One item per kanji; IndexOutOfRangeException when KanjiWords is shorter than Kanjis.
    std::vector<WorkKanjiMissionData> GetDatas() const;

    std::string ToString() const;
    static std::vector<WorkKanjiMissionMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkKanjiMissionMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkKanjiMissionMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e);
    }
    int a = 0;
    // The three lists share one type, so swapping two of them in the constructor or the field list
    // would still compile.
    std::vector<std::string> b, c, d;
    std::vector<int> e;
};
using WorkKanjiMissionMasterTableObject = MasterTableObject<WorkKanjiMissionMaster>;

// The wrong kanji offered beside a crossword answer.
class WorkKanjiCrosswordIncorrectPatternMaster final {
public:
    WorkKanjiCrosswordIncorrectPatternMaster(std::string kanji, std::vector<std::string> incorrectKanjis) : a(std::move(kanji)), b(std::move(incorrectKanjis)) {}
    const std::string& Kanji() const { return a; }
    const std::vector<std::string>& IncorrectKanjis() const { return b; }

    std::string ToString() const;
    static std::vector<WorkKanjiCrosswordIncorrectPatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkKanjiCrosswordIncorrectPatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkKanjiCrosswordIncorrectPatternMaster() = default;
    // Nothing is derived here, so the kanji and its list are the whole row.
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b);
    }
    std::string a;
    std::vector<std::string> b;
};
using WorkKanjiCrosswordIncorrectPatternMasterTableObject = MasterTableObject<WorkKanjiCrosswordIncorrectPatternMaster>;

}  // namespace MyProject
