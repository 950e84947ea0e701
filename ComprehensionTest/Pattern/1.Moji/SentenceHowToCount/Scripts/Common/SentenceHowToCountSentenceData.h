#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"

namespace MyProject::SentenceHowToCount {

using PatternRow = WorkSentenceHowToCount1PatternMaster;

// A row's sentence built with a counter (its own or another): the picture and voice stay the row's.
// A counter without a reading at the row's count, or without an existence verb, throws.
class SentenceData {
public:
    explicit SentenceData(const PatternRow& patternMaster);
    SentenceData(const PatternRow& patternMaster, HowToCountType howToCountType);

    int Count() const { return m_count; }
    HowToCountType GetHowToCountType() const { return m_howToCountType; }
    const HowToCountTypeNumberMaster& GetHowToCountTypeNumberMaster() const { return *m_howToCountTypeNumberMaster; }
    // "<subject>が"
    const std::string& Subject() const { return m_subject; }
    // The counted word, plain.
    const std::string& HowToCount() const { return m_howToCount; }
    const std::string& Verb() const { return m_verb; }
    // Subject, the red counted word and the verb, two spaces between them.
    const std::string& SinglelineSentence() const { return m_singlelineSentence; }
    // The same with a line break before the verb.
    const std::string& MultilineSentence() const { return m_multilineSentence; }

    // The two-line sentence with one character of the plain counted word replaced (the replacement may carry tags).
    std::string GetReplacedSentence(int index, const std::string& character) const;

    static std::vector<SentenceData> Create(std::span<const PatternRow* const> patternMasters);
    static std::vector<SentenceData> Create(const PatternRow& patternMaster, std::span<const HowToCountType> howToCountTypes);

private:
    int m_count = 0;
    HowToCountType m_howToCountType = HowToCountType::NONE;
    const HowToCountTypeNumberMaster* m_howToCountTypeNumberMaster = nullptr;
    std::string m_subject;
    std::string m_howToCount;
    std::string m_verb;
    std::string m_singlelineSentence;
    std::string m_multilineSentence;
};

// The reading of a count with a counter; InvalidOperationException naming both when there is none.
const HowToCountTypeNumberMaster& ReadingOf(HowToCountType howToCountType, int count);

}  // namespace MyProject::SentenceHowToCount
