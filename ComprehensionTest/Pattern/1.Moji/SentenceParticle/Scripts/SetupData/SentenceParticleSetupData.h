#pragma once
#include <string>
#include <utility>
#include <vector>
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Master/Generated/Scripts/Runtime/ComprehensionTestSentenceParticle1Master.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/Common/SentenceParticleSentenceData.h"

namespace MyProject::SentenceParticle {

using LevelRow = ComprehensionTestSentenceParticle1Master;

// One sentence, offered right and wrong (level 1).
struct SetupData1 {
    SetupData1(int correctIndex, const LevelRow* master, const PatternRow& patternMaster)
        : m_correctIndex(correctIndex), m_master(master), m_sentenceData(patternMaster) {}
    int m_correctIndex = 0;
    const LevelRow* m_master = nullptr;
    SentenceData m_sentenceData;
};

// Several pictures, each with its sentence; only the one at the right index is right (level 2).
struct SetupData2 {
    SetupData2(int correctIndex, const LevelRow* master, const std::vector<const PatternRow*>& patternMasters)
        : m_correctIndex(correctIndex), m_master(master) {
        for (const PatternRow* row : patternMasters) m_sentenceDatas.emplace_back(*row);
    }
    int m_correctIndex = 0;
    const LevelRow* m_master = nullptr;
    std::vector<SentenceData> m_sentenceDatas;
};

// A character of the first particle written by hand, against the wrong particle's (level 5).
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<std::string> choiceCharacters, const PatternRow& patternMaster, int hideIndex)
        : m_correctIndex(correctIndex),
          m_correctCharacter(choiceCharacters.at(static_cast<size_t>(correctIndex))),
          m_choiceCharacters(std::move(choiceCharacters)),
          m_sentenceData(patternMaster),
          m_hideIndex(hideIndex) {}
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    SentenceData m_sentenceData;
    int m_hideIndex = 0;
};

}  // namespace MyProject::SentenceParticle
