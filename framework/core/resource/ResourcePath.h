#pragma once
// Where the asset-bundle pipeline reads a file from: a "file://" (or, on Android,
// "jar:file://") address in the packaged "ClientRes" folder chosen by the file's extension, or a
// copy in the downloadable-content folder "DLC" when UseDLC is on.
//
//   ".assetbundle"          AssetbundleBaseURL + name
//   ".xml", ".json"         ConfigBaseURL + name     (ClientResBaseURL + "Config/")
//   ".txt", ".cs", ".qbx"   ScriptBaseURL + name     (ClientResBaseURL + "Config/Script/")
//   anything else           the name itself, used as its own address
//
// On this desktop build (every platform but Android and iOS) the application's data folder is
// the resource root's parent (the root follows --assets), so ClientResBaseURL is
// "file://<parent of the root>/ClientRes/" and bundles are read from
// "ClientRes/Assetbundles_WebPlayer/" there; the persistent folder is the player's data folder
// (--data-dir), holding "DLC". The addresses go to engine::WebRequest, whose confinement rules
// stand: only files inside the resource root or the persistent folder are read.

#include <string>
#include <string_view>

struct ResourcePath {
    static bool UseDLC();
    static void SetUseDLC(bool useDLC);

    static std::string URI(std::string_view fileName);
    // Whether the file of that name exists where URI points (always true on Android); false
    // with "File name is null or empty." for an empty name.
    static bool IsFileExists(std::string_view fileName);

    static std::string ClientResBaseURL();
    static std::string ClientResourceURL();
    static std::string DLCUri();
    // DLCUri without its scheme: the plain folder path.
    static std::string DLCPath();
    static std::string AssetbundleBaseURL();
    static std::string ConfigBaseURL();
    static std::string ScriptBaseURL();

    // The folders the table above starts from.
    static std::string DataFolder();
    static std::string PersistentFolder();
};
