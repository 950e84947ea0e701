/*
 * Turns a sentence pattern, a named thing and three numbers into a text, a coloured text or a list
 * of voice files. All three paths start in Words, which finds the counting word of each number
 * under the pattern's counter; the two texts then go through Format, while the voices are strung
 * together from the pattern's recorded pieces. The overloads that take a formula row unpack its
 * numbers and call the ones that take plain numbers. Nothing is kept between calls.
 */
#include "Work/Scripts/Common/WordProblemSentence/IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods.h"

#include <array>
#include <map>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods {

namespace {

using Pattern = IWorkNumberAdditionSubtractSentencePatternMaster;

std::string PatternName(const Pattern& self) { return "sentence pattern " + std::to_string(self.PatternId()); }

// The counter's rows by number, built on every call: the table is small and the pattern decides the counter.
std::map<int, const HowToCountTypeNumberMaster*> CountingWords(const Pattern& self) {
    // The map points at the master's rows instead of copying them, so those rows must stay in
    // place while a result is in use.
    std::map<int, const HowToCountTypeNumberMaster*> byNumber;
    for (const HowToCountTypeNumberMaster& row : HowToCountTypeNumberMasterTable::All()) {
        if (row.GetHowToCountType() != self.GetHowToCountType()) continue;
        // emplace leaves an existing entry alone and returns false, which reveals the repeated
        // number. Rows of other counters were skipped above, so the same number under two counters
        // is no clash.
        if (!byNumber.emplace(row.Number(), &row).second)
            throw Platform::InvalidOperationException(PatternName(self) + ": two counting words for counter " +
                                                      std::to_string(static_cast<int>(self.GetHowToCountType())) + " and number " +
                                                      std::to_string(row.Number()));
    }
    return byNumber;
}

// The reference leads to the master's row, not into the map, so it outlives the map it was found
// through. CountingWord relies on this, as its map is gone when it returns.
const HowToCountTypeNumberMaster& Find(const Pattern& self, const std::map<int, const HowToCountTypeNumberMaster*>& words, int number) {
    const auto found = words.find(number);
    if (found == words.end())
        throw Platform::InvalidOperationException(PatternName(self) + ": no counting word for counter " +
                                                  std::to_string(static_cast<int>(self.GetHowToCountType())) + " and number " + std::to_string(number));
    return *found->second;
}

// Left, right and result, looked up in this order in every operation.
std::array<const HowToCountTypeNumberMaster*, 3> Words(const Pattern& self, int leftNumber, int rightNumber, int resultNumber) {
    const auto words = CountingWords(self);
    // One map serves all three lookups. A braced list is evaluated from left to right, so when
    // several numbers lack a word, the message names the leftmost.
    return {&Find(self, words, leftNumber), &Find(self, words, rightNumber), &Find(self, words, resultNumber)};
}

// Composite formatting with {0} to {3}; "{{" and "}}" stand for the braces themselves.
std::string Format(const Pattern& self, const std::array<std::string, 4>& arguments) {
    const std::string& format = self.SentenceFormat();
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces must be tested before single ones: "{{0}}" comes out as the plain text
        // "{0}", not as the thing's name. The extra step skips the second brace of the pair.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        // The brace that closes a placeholder does not get here, because the end of the loop body
        // jumps onto it and the loop then steps past it.
        if (c == '}') throw Platform::InvalidOperationException(PatternName(self) + ": a lone } in \"" + format + "\"");
        if (c != '{') {
            out += c;
            continue;
        }
        const size_t close = format.find('}', i);
        // A placeholder that is never closed leaves the index empty, so the next test refuses it
        // along with "{}".
        const std::string index = close == std::string::npos ? std::string() : format.substr(i + 1, close - i - 1);
        // Exactly one digit from 0 to 3 is accepted, which also keeps the array access below in
        // range. "{4}", "{12}" and forms with a width or format such as "{1:00}" are refused.
        if (index.size() != 1 || index[0] < '0' || index[0] > '3')
            throw Platform::InvalidOperationException(PatternName(self) + ": placeholder {" + index + "} in \"" + format + "\" is not one of {0} to {3}");
        // The argument goes straight to the output and is not scanned again, so braces inside a
        // name or counting word stay as they are.
        out += arguments[static_cast<size_t>(index[0] - '0')];
        i = close;
    }
    return out;
}

}  // namespace

const HowToCountTypeNumberMaster& CountingWord(const Pattern& self, int number) { return Find(self, CountingWords(self), number); }

std::string GetSentence(const Pattern& self, const CommonSpriteMaster& commonSpriteMaster, const IWorkNumberAdditionSubtractPatternMaster& formulaMaster) {
    return GetSentence(self, static_cast<const IHasName&>(commonSpriteMaster), formulaMaster.FirstNumber(), formulaMaster.SecondNumber(),
                       formulaMaster.ResultNumber());
}

std::string GetSentence(const Pattern& self, const IHasName& commonSpriteMaster, int leftNumber, int rightNumber, int resultNumber) {
    const auto words = Words(self, leftNumber, rightNumber, resultNumber);
    // The order of this list fixes the placeholder numbers, and GetSentenceEm must keep the same
    // order for one format to serve both texts. A format may repeat a placeholder or leave one
    // out.
    return Format(self, {commonSpriteMaster.Name(), words[0]->NumberText(), words[1]->NumberText(), words[2]->NumberText()});
}

std::string GetSentenceEm(const Pattern& self, const CommonSpriteMaster& commonSpriteMaster, const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                          const CommonSpriteColorType& leftColorType, const CommonSpriteColorType& rightColorType,
                          const CommonSpriteColorType& resultColorType) {
    return GetSentenceEm(self, static_cast<const IHasName&>(commonSpriteMaster), formulaMaster.FirstNumber(), formulaMaster.SecondNumber(),
                         formulaMaster.ResultNumber(), leftColorType, rightColorType, resultColorType);
}

std::string GetSentenceEm(const Pattern& self, const IHasName& commonSpriteMaster, int leftNumber, int rightNumber, int resultNumber,
                          const CommonSpriteColorType& leftColorType, const CommonSpriteColorType& rightColorType,
                          const CommonSpriteColorType& resultColorType) {
    const auto words = Words(self, leftNumber, rightNumber, resultNumber);
    // Each number's text is asked for with its own colour; the name goes in as it is.
    return Format(self, {commonSpriteMaster.Name(), words[0]->GetNumberText(leftColorType), words[1]->GetNumberText(rightColorType),
                         words[2]->GetNumberText(resultColorType)});
}

std::vector<std::string> GetVoiceFileNames(const Pattern& self, const CommonSpriteMaster& commonSpriteMaster,
                                           const IWorkNumberAdditionSubtractPatternMaster& formulaMaster) {
    return GetVoiceFileNames(self, static_cast<const IHasVoiceFileName&>(commonSpriteMaster), formulaMaster.FirstNumber(), formulaMaster.SecondNumber(),
                             formulaMaster.ResultNumber());
}

std::vector<std::string> GetVoiceFileNames(const Pattern& self, const IHasVoiceFileName& commonSpriteMaster, int leftNumber, int rightNumber,
                                           int resultNumber) {
    const auto words = Words(self, leftNumber, rightNumber, resultNumber);
    // Category 3 reads the result aloud as well. In other categories the result's word has still
    // been looked up above and must exist.
    const bool isResultSpoken = self.Category() == 3;
    const std::vector<std::string>& pieces = self.VoiceFileNames();
    const size_t needed = isResultSpoken ? 4 : 3;
    // Checked before any piece is indexed. Surplus pieces are ignored: a category 1 pattern with
    // four pieces uses the first three.
    if (pieces.size() < needed)
        throw Platform::InvalidOperationException(PatternName(self) + ": " + std::to_string(pieces.size()) + " voice pieces, " + std::to_string(needed) +
                                                  " needed");
    // Voices and pieces alternate, starting with the thing's name. This gives six files, or eight
    // for category 3, where the result and the fourth piece follow.
    std::vector<std::string> out{commonSpriteMaster.VoiceFileName(), pieces[0], words[0]->VoiceFileName(), pieces[1], words[1]->VoiceFileName(),
                                 pieces[2]};
    if (isResultSpoken) {
        out.push_back(words[2]->VoiceFileName());
        out.push_back(pieces[3]);
    }
    return out;
}

}  // namespace MyProject::IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods
