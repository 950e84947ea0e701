#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/NamePositionType.h"

namespace MyProject {
class CommonSpriteMaster;
}

// Which catalogue pictures a name-comparison task may show: one per picture group, never one without a
// category, and for an asked centre only names of odd length within the row's limit, whose centre is
// one character.
namespace MyProject::WisdomCompareName {

using Pictures = std::vector<const CommonSpriteMaster*>;

// The catalogue's pictures, one per group, without the independent ones.
Pictures UsablePictures();
// The candidates of a drawn character: the usable pictures whose character at position equals it.
Pictures PicturesWith(const Pictures& pictures, const std::string& character, NamePositionType position, int nameLength);
// Work 1's wrong pictures: those whose character at position differs and whose name is not longer
// than nameLength.
Pictures Distractors(const Pictures& pictures, const std::string& character, NamePositionType position, int nameLength);
// The row's characters one by one (UTF-8).
std::vector<std::string> Characters(const std::string& text);

// Why a row cannot make a task (empty when it can). Work 1 needs a picture for every character at every
// position and a count of at least 1; work 2 two pictures of each, two different characters and a count
// of 1 or 2. The message names the character and position that fail.
std::string Work1Fault(const Pictures& pictures, const std::string& characters, const std::vector<NamePositionType>& positions, int count,
                       int nameLength);
std::string Work2Fault(const Pictures& pictures, const std::string& characters, const std::vector<NamePositionType>& positions, int count,
                       int nameLength);

}  // namespace MyProject::WisdomCompareName
