/*
 * Builds the sentence of a pattern row for one counter from three parts: the subject with its
 * particle, the counted word and the verb. The constructor looks up the reading of the row's count
 * and makes the finished strings at once, so the getters only return what is stored. The static
 * Create methods do the same for a list of rows, or for one row with a list of counters.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/Common/SentenceHowToCountSentenceData.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::SentenceHowToCount {

namespace {
// Callers that work out a character's place in the sentence add 2 for this gap, so its length must
// change together with theirs.
const std::string kGap = "  ";
const std::string kParticle = "が";
}  // namespace

// SentenceData keeps the address of the row returned here, so the table's rows must outlive every
// sentence built from them.
const HowToCountTypeNumberMaster& ReadingOf(HowToCountType howToCountType, int count) {
    const HowToCountTypeNumberMaster* row = HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), howToCountType, count);
    if (!row)
        throw Platform::InvalidOperationException("Master/how_to_count_type_number has no reading of " + std::to_string(count) + " with counter " +
                                                  std::to_string(static_cast<int>(howToCountType)));
    return *row;
}

SentenceData::SentenceData(const PatternRow& patternMaster) : SentenceData(patternMaster, patternMaster.HowToCountType()) {}

// The reading is initialised before the counted word that is taken from it; this rests on the
// order in which the header declares the members.
SentenceData::SentenceData(const PatternRow& patternMaster, HowToCountType howToCountType)
    : m_count(patternMaster.Count()),
      m_howToCountType(howToCountType),
      m_howToCountTypeNumberMaster(&ReadingOf(howToCountType, patternMaster.Count())),
      m_subject(patternMaster.Subject() + kParticle),
      m_howToCount(m_howToCountTypeNumberMaster->Text()),
      m_verb(SentenceHowToCountUtils::GetVerb(howToCountType)) {
    // Only this copy carries the colour tag. m_howToCount stays plain because GetReplacedSentence
    // counts its characters.
    const std::string red = ColorTagExtensionMethods::MarkAsRed(m_howToCount);
    m_singlelineSentence = m_subject + kGap + red + kGap + m_verb;
    m_multilineSentence = m_subject + kGap + red + "\n" + m_verb;
}

// With the counted word さんびき, index 2 and the character ぴ, the middle part becomes さんぴき.
std::string SentenceData::GetReplacedSentence(int index, const std::string& character) const {
    return m_subject + kGap + Sorvel::StringExtensionMethods::ReplaceAt(m_howToCount, index, character) + "\n" + m_verb;
}

std::vector<SentenceData> SentenceData::Create(std::span<const PatternRow* const> patternMasters) {
    std::vector<SentenceData> out;
    for (const PatternRow* row : patternMasters) out.emplace_back(*row);
    return out;
}

// The sentences keep the order of the counters, so an index into the choices is also an index into
// the result.
std::vector<SentenceData> SentenceData::Create(const PatternRow& patternMaster, std::span<const HowToCountType> howToCountTypes) {
    std::vector<SentenceData> out;
    for (HowToCountType type : howToCountTypes) out.emplace_back(patternMaster, type);
    return out;
}

}  // namespace MyProject::SentenceHowToCount
