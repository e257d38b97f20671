/*
 * Walks the source tree, gathers its source files as paths relative to the root, and reads them
 * line by line. Each line is cut down to its comment, the comment is split into words, and the
 * words that look like Markdown paths are looked up on disk. Nothing carries over from one line to
 * the next, so a string literal is tracked only within its own line.
 */
#include "tests/layering/DocPathCheck.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace layering {

namespace fs = std::filesystem;

namespace {

bool IsSource(const fs::path& path) {
    const auto extension = path.extension();
    return extension == ".h" || extension == ".cpp" || extension == ".inl";
}

// Expects a path relative to the root, of which only the first component is tested.
bool Skipped(const fs::path& relative) {
    const std::string first = relative.begin()->string();
    return first.starts_with('.') || first == "build";
}

// '*', '<' and '>' count as path characters so that a pattern stays one word and can be rejected
// whole; otherwise "docs/<name>.md" would fall apart into "docs/", "name" and ".md". The cast is
// needed because isalnum is undefined for negative values.
bool PathCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '_' ||
           c == '-' || c == '*' || c == '<' || c == '>';
}

// Where the line's `//` comment starts, outside string literals; npos when it has none.
std::size_t CommentStart(std::string_view line) {
    bool inString = false;
    // Stopping one short keeps line[i + 1] in range; writing it as i + 1 < size also holds for an
    // empty line, where size - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // Skips the escaped character, so that \" does not end the string.
        if (inString && line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            inString = !inString;
        } else if (!inString && line[i] == '/' && line[i + 1] == '/') {
            return i;
        }
    }
    return std::string_view::npos;
}

// The paths of a comment that end in ".md": words holding a '/'.
std::vector<std::string> MarkdownWords(std::string_view comment) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < comment.size()) {
        while (at < comment.size() && !PathCharacter(comment[at])) ++at;
        std::size_t end = at;
        while (end < comment.size() && PathCharacter(comment[end])) ++end;
        // In "see docs/a.md." the word is first "docs/a.md."; the full stop must go before the
        // ".md" test below can match.
        std::string word(comment.substr(at, end - at));
        while (!word.empty() && word.back() == '.') word.pop_back();  // a sentence's full stop
        if (word.size() > 3 && word.ends_with(".md") && word.find('/') != std::string::npos &&
            word.find_first_of("*<>") == std::string::npos) {
            words.push_back(word);
        }
        at = end;
    }
    return words;
}

// For "docs/x.md" named in src/a.h this tries docs/x.md, then src/docs/x.md, both under the root.
// A folder of that name does not count.
bool Exists(const fs::path& root, const fs::path& file, const std::string& word) {
    return fs::is_regular_file(root / word) ||
           fs::is_regular_file(root / file.parent_path() / word);
}

}  // namespace

std::vector<std::string> DocPathCheck::Run(const fs::path& root) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (it->is_directory() && Skipped(relative)) {
            // Keeps the walk out of this folder while it goes on with the folder's siblings.
            it.disable_recursion_pending();
        } else if (it->is_regular_file() && IsSource(it->path())) {
            files.push_back(relative);
        }
    }
    // Directory iteration has no specified order, so sorting is what makes the report the same on
    // each run.
    std::sort(files.begin(), files.end());

    std::vector<std::string> missing;
    for (const fs::path& file : files) {
        std::ifstream in(root / file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const auto comment = CommentStart(line);
            if (comment == std::string::npos) continue;
            for (const std::string& word : MarkdownWords(std::string_view(line).substr(comment))) {
                if (!Exists(root, file, word)) {
                    // A path named twice is reported twice, once for each mention.
                    missing.push_back(file.generic_string() + ":" + std::to_string(number) +
                                      ": names " + word + ", which does not exist");
                }
            }
        }
    }
    return missing;
}

}  // namespace layering
