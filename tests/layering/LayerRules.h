#pragma once
// The table of allowed include directions, read from cmake/LayerOrder*.txt (the line forms are
// written at the top of cmake/LayerOrder.txt).
//
//   LayerRules rules;
//   std::vector<std::string> errors = rules.ReadFolder(root / "cmake");
//   std::optional<std::string> why = rules.Refusal("engine/core/Time.cpp", "engine/ui/Canvas.h");
//
// Paths are relative to the tree's root, with '/' separators. Every table file of the folder is
// read, in name order, as one table: a layer declared in one file may be ordered in another, so
// each layer's owners keep a file of their own. An error line is "<file>:<line>: <what>", for a
// line of no known form, a second layer or order line for the same dir, and a dir named by a
// line that no layer line declares (or, for an allow line, that lies in no layer). A file belongs
// to the layer with the longest dir that holds it; the checker needs no engine code, so it reports
// through its return values, not the log.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

struct TableText {
    std::string name;  // shown in error lines, usually the file name
    std::string text;
};

class LayerRules {
public:
    // Reads every LayerOrder*.txt of `folder`; one error line per bad table line.
    std::vector<std::string> ReadFolder(const std::filesystem::path& folder);
    // Reads the texts as one table; one error line per bad table line.
    std::vector<std::string> Read(const std::vector<TableText>& texts);

    // The declared layer dirs, in table order.
    const std::vector<std::string>& Layers() const { return layerDirs_; }
    // The layer dir that holds `path`, or "" when none does.
    std::string LayerOf(std::string_view path) const;

    // Why `file` may not include the tree's header `header`, or nullopt when it may.
    std::optional<std::string> Refusal(std::string_view file, std::string_view header) const;
    // Why `file` may not include an SDL header, or nullopt when it may.
    std::optional<std::string> SdlRefusal(std::string_view file) const;

private:
    struct Layer {
        std::vector<std::string> below;  // the layers it may include besides itself
        std::string origin;              // "<file>:<line>" of its layer line
    };
    struct Order {
        std::vector<std::string> folders;  // bottom to top
        std::string origin;
    };
    struct Exception {
        std::string from;
        std::string to;
    };
    struct Mention {  // a dir that a line names, checked once every file is read
        std::string dir;
        std::string origin;
        bool layerItself;  // the dir must be a layer's, not merely lie in one
    };

    void ReadLine(std::string_view line, const std::string& origin,
                  std::vector<std::string>& errors);
    std::optional<std::string> FolderRefusal(const std::string& layer, std::string_view file,
                                             std::string_view header) const;
    bool Excepted(std::string_view file, std::string_view header) const;

    std::vector<std::string> layerDirs_;
    std::map<std::string, Layer, std::less<>> layers_;
    std::map<std::string, Order, std::less<>> orders_;
    std::vector<Exception> exceptions_;
    std::vector<std::string> sdlPrefixes_;
    std::vector<Mention> mentions_;
};

}  // namespace layering
