// cf-pack-bundles: packs bundle folders of the content into asset bundles and writes the bundle
// list (tools/content/bundle/BundlePacker.h).
//
//   cf-pack-bundles [--assets DIR] [--out DIR] FOLDER...
//
// FOLDER is a resource path below the assets folder ("Bundles/hero"). The bundles go to --out,
// by default "<parent of the assets folder>/ClientRes/Assetbundles_WebPlayer/". Exit code 0 when
// every folder was packed, 1 when one failed (its error line printed), 2 for bad options.

#include <CLI/CLI.hpp>

#include "tools/content/bundle/BundlePacker.h"

int main(int argc, char** argv) {
    CLI::App app{"Packs content folders into asset bundles", "cf-pack-bundles"};
    std::filesystem::path assets = CF_SOURCE_ASSETS_DIR;
    std::filesystem::path out;
    std::vector<std::string> folders;
    app.add_option("--assets", assets, "The assets folder")->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "Where the bundles go");
    app.add_option("folders", folders, "Bundle folders below the assets folder")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }
    if (out.empty()) out = BundlePacker::DefaultOutput(assets);
    return BundlePacker::PackFolders(assets, folders, out) ? 0 : 1;
}
