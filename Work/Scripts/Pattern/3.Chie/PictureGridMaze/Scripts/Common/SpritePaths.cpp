/*
 * Builds the asset paths of a row's pictures, dropping names that are empty or only whitespace, so
 * the list can be shorter than the names given.
 */
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/Common/SpritePaths.h"

namespace MyProject::PictureGridMaze {

std::vector<std::string> SpritePathsOf(const std::string& directory, const std::vector<const std::string*>& names) {
    std::vector<std::string> paths;
    for (const std::string* name : names)
        if (name->find_first_not_of(" \t\r\n") != std::string::npos) paths.push_back("Sprites/" + directory + "/" + *name + ".png");
    return paths;
}

}  // namespace MyProject::PictureGridMaze
