#pragma once
// Names every Markdown file that a comment of the source tree points to and that does not exist,
// so that a moved or removed document leaves no comment pointing at nothing.
//
//   std::vector<std::string> missing = DocPathCheck::Run(root);
//
// Every .h, .cpp and .inl of the tree (the build folders and hidden folders aside) is read; in
// each `//` comment (outside string literals), a word ending in ".md" that holds a '/' is a path,
// taken as relative to the root, else to the commenting file's folder, and must name an existing
// file. A bare file name ("DESIGN.md", the team's shared design, kept outside the tree) and words
// with a wildcard or a placeholder ('*', '<') are no paths. One line per missing file, in
// path and then line order:
//   <file>:<line>: names <path>, which does not exist

#include <filesystem>
#include <string>
#include <vector>

namespace layering {

struct DocPathCheck {
    static std::vector<std::string> Run(const std::filesystem::path& root);
};

}  // namespace layering
