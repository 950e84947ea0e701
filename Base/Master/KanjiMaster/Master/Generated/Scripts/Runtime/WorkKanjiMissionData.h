#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"

namespace MyProject {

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
    const std::string& VoiceFileName() const override;

private:
    std::string m_kanji;
    std::string m_kanjiWord;
    const MyProject::KanjiWordMaster* m_kanjiWordMaster = nullptr;
};

}  // namespace MyProject
