// cf-save-levels: saves level maps through the level editor's store (SaveLevels.h); the levels
// script (tools/content/make-levels) hands it the pack's levels.
//
//   cf-save-levels [--assets DIR] LEVELS.json
//
// DIR is the content folder written into (by default the source tree's assets/). Exit code 0
// when every level was written, 1 when any error line was written, 2 for bad options or a file
// that is no JSON.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/SaveLevels.h"
#include "engine/core/Application.h"

int main(int argc, char** argv) {
    CLI::App app{"Saves level maps through the level editor's store", "cf-save-levels"};
    std::filesystem::path assets = CF_SOURCE_ASSETS_DIR;
    std::filesystem::path levels;
    app.add_option("--assets", assets, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("levels", levels, "The level descriptions (JSON)")
        ->required()
        ->check(CLI::ExistingFile);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }
    std::ifstream in(levels, std::ios::binary);
    const nlohmann::ordered_json descriptions = nlohmann::ordered_json::parse(in, nullptr, false);
    if (descriptions.is_discarded()) {
        std::cerr << "cf-save-levels: " << levels << " is no JSON\n";
        return 2;
    }
    engine::Application::SetPaths(assets, {});
    return SaveLevels::Run(descriptions) ? 0 : 1;
}
