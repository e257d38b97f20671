/*
 * Turns the text of the table into layers, folder orders, exceptions and SDL prefixes, then
 * answers from them whether an include may stand. Reading goes line by line and puts each dir that
 * a line names on a list, which is checked after the last text, so lines may name layers declared
 * further on. Questions find the layers of both paths first, then try exceptions, then the order
 * inside one layer or the list of layers below. They change nothing, so one table can serve many
 * checks once it is read.
 */
#include "tests/layering/LayerRules.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace layering {

namespace {

// The carriage return counts as blank because the table files are opened in binary mode and may
// end their lines with it.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

bool Contains(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// True when `path` is `dir` itself or lies below it.
bool Under(std::string_view path, std::string_view dir) {
    // The '/' after dir keeps framework/corex/A.h out of framework/core. The size test comes first
    // so that path[dir.size()] stays in range.
    return path == dir ||
           (path.size() > dir.size() && path.starts_with(dir) && path[dir.size()] == '/');
}

// The first folder of `path` below `layer`; "" for a file directly in the layer's dir.
std::string FolderOf(std::string_view path, const std::string& layer) {
    // The path must lie below the layer: for a path equal to it, substr would start past the end
    // and throw. For engine/Engine.h in engine the rest is Engine.h, which has no slash, so the
    // folder is "".
    const std::string_view rest = path.substr(layer.size() + 1);
    const auto slash = rest.find('/');
    return slash == std::string_view::npos ? std::string() : std::string(rest.substr(0, slash));
}

}  // namespace

std::vector<std::string> LayerRules::ReadFolder(const std::filesystem::path& folder) {
    std::vector<TableText> texts;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("LayerOrder") && name.ends_with(".txt")) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            texts.push_back({name, text.str()});
        }
    }
    // An empty table has no layers and would let a check pass without reading a file, so finding
    // no table counts as an error.
    if (error || texts.empty()) {
        return {folder.string() + ": no LayerOrder*.txt to read"};
    }
    // A directory is listed in no fixed order. Sorting fixes the order of the layers and which of
    // two lines for the same dir is reported as the second.
    std::sort(texts.begin(), texts.end(),
              [](const TableText& a, const TableText& b) { return a.name < b.name; });
    return Read(texts);
}

// Adds to what the object already holds, so a later call can extend a table, and a layer line
// repeated across calls is an error too.
std::vector<std::string> LayerRules::Read(const std::vector<TableText>& texts) {
    std::vector<std::string> errors;
    for (const TableText& table : texts) {
        std::istringstream in(table.text);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            ReadLine(line, table.name + ":" + std::to_string(number), errors);
        }
    }
    // This waits until all texts are read, since a layer may be declared after the line that names
    // it.
    for (const Mention& mention : mentions_) {
        if (mention.layerItself && !layers_.contains(mention.dir)) {
            errors.push_back(mention.origin + ": " + mention.dir + " is not a declared layer");
        } else if (!mention.layerItself && LayerOf(mention.dir).empty()) {
            errors.push_back(mention.origin + ": " + mention.dir + " lies in no declared layer");
        }
    }
    // Without this, the next Read would report the same bad dirs again.
    mentions_.clear();
    return errors;
}

void LayerRules::ReadLine(std::string_view raw, const std::string& origin,
                          std::vector<std::string>& errors) {
    const std::string_view line = Trim(raw);
    if (line.empty() || line.starts_with('#')) {
        return;
    }
    // The first colon parts the line. Without one the head stays empty, so "sdl engine/backend/"
    // matches no form and ends up as an unknown line.
    const auto colon = line.find(':');
    const std::vector<std::string> head =
        Words(line.substr(0, colon == std::string_view::npos ? 0 : colon));
    const std::string_view tail =
        colon == std::string_view::npos ? std::string_view() : Trim(line.substr(colon + 1));

    if (head.size() == 2 && head[0] == "layer") {
        // emplace leaves an existing entry alone, so the first line for a dir stays in force and
        // the second adds neither a dir nor mentions.
        if (!layers_.emplace(head[1], Layer{Words(tail), origin}).second) {
            errors.push_back(origin + ": a second layer line for " + head[1]);
            return;
        }
        layerDirs_.push_back(head[1]);
        for (const std::string& below : layers_.at(head[1]).below) {
            mentions_.push_back({below, origin, true});
        }
    } else if (head.size() == 2 && head[0] == "order") {
        if (!orders_.emplace(head[1], Order{Words(tail), origin}).second) {
            errors.push_back(origin + ": a second order line for " + head[1]);
            return;
        }
        // The layer of an order line is checked, but the folder names after the colon are taken as
        // they stand.
        mentions_.push_back({head[1], origin, true});
    } else if (head.size() == 4 && head[0] == "allow" && head[2] == "->" && !tail.empty()) {
        // The text after the colon must be there for the line to count, but it is not stored.
        exceptions_.push_back({head[1], head[3]});
        mentions_.push_back({head[1], origin, false});
        mentions_.push_back({head[3], origin, false});
    } else if (head.size() == 1 && head[0] == "sdl") {
        for (std::string& prefix : Words(tail)) {
            sdlPrefixes_.push_back(std::move(prefix));
        }
    } else {
        errors.push_back(origin + ": unknown table line: " + std::string(line));
    }
}

std::string LayerRules::LayerOf(std::string_view path) const {
    std::string best;
    for (const std::string& dir : layerDirs_) {
        // Layers may nest, and the longest dir wins whatever their order in the table. Equal
        // lengths cannot compete, as a dir enters the list once.
        if (Under(path, dir) && dir.size() > best.size()) {
            best = dir;
        }
    }
    return best;
}

std::optional<std::string> LayerRules::Refusal(std::string_view file,
                                               std::string_view header) const {
    // The header's layer is judged first, so a header outside the table is refused whatever file
    // includes it.
    const std::string headerLayer = LayerOf(header);
    if (headerLayer.empty()) {
        return std::string(header) + " lies in no layer of the table";
    }
    const std::string fileLayer = LayerOf(file);
    // Exceptions come before both the folder order and the layer list, so an allow line can lift
    // either one.
    if (fileLayer.empty() || Excepted(file, header)) {
        return std::nullopt;
    }
    if (fileLayer == headerLayer) {
        return FolderRefusal(fileLayer, file, header);
    }
    // Only the layers written on the file's own line count; what those may include in turn is not
    // followed. at() finds its key because a dir joins layerDirs_ only after its entry in layers_.
    if (Contains(layers_.at(fileLayer).below, headerLayer)) {
        return std::nullopt;
    }
    return fileLayer + " may not include " + headerLayer;
}

std::optional<std::string> LayerRules::FolderRefusal(const std::string& layer,
                                                     std::string_view file,
                                                     std::string_view header) const {
    // A layer without an order line leaves its folders free to include each other.
    const auto order = orders_.find(layer);
    if (order == orders_.end()) {
        return std::nullopt;
    }
    const std::vector<std::string>& folders = order->second.folders;
    const auto placed = [&](const std::string& folder,
                            std::string_view path) -> std::optional<std::string> {
        if (folder.empty()) {
            return layer + " keeps its files in the folders of its order, and " +
                   std::string(path) + " is in none";
        }
        if (!Contains(folders, folder)) {
            return layer + "/" + folder + " is not placed in the " + layer + " order";
        }
        return std::nullopt;
    };
    const std::string from = FolderOf(file, layer);
    const std::string to = FolderOf(header, layer);
    // The header is checked before the file, so when both are misplaced the reason names the
    // header's folder.
    if (auto why = placed(to, header)) {
        return why;
    }
    if (auto why = placed(from, file)) {
        return why;
    }
    // Both folders are known to be in the list by now, so find never runs to the end.
    const auto position = [&](const std::string& folder) {
        return std::find(folders.begin(), folders.end(), folder) - folders.begin();
    };
    // With the order "event stage", event is at 0 and stage at 1: event including stage is
    // refused, stage including event passes, and so do equal positions.
    if (position(to) > position(from)) {
        return layer + "/" + from + " may not include " + layer + "/" + to +
               ", a later folder of the " + layer + " order";
    }
    return std::nullopt;
}

bool LayerRules::Excepted(std::string_view file, std::string_view header) const {
    // One exception must cover both ends; the from of one and the to of another do not add up. It
    // works in its own direction only.
    return std::any_of(exceptions_.begin(), exceptions_.end(), [&](const Exception& exception) {
        return Under(file, exception.from) && Under(header, exception.to);
    });
}

std::optional<std::string> LayerRules::SdlRefusal(std::string_view file) const {
    // This compares plain text, unlike Under, so an entry can be a folder with its closing slash
    // or the start of a file name. With no entries, every file is refused.
    const bool listed =
        std::any_of(sdlPrefixes_.begin(), sdlPrefixes_.end(),
                    [&](const std::string& prefix) { return file.starts_with(prefix); });
    if (listed) {
        return std::nullopt;
    }
    return std::string("only the files of the table's sdl line may include SDL");
}

}  // namespace layering
