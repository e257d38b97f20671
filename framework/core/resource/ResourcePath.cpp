/*
 * Builds addresses as strings from the platform's folders and one process-wide flag, without
 * reading any file's contents. URI is the entry point: with the flag on it first looks on disk for
 * a downloaded copy, and otherwise lets the extension choose a packaged folder. IsFileExists takes
 * its address from URI and removes the scheme before testing the disk.
 */
#include "framework/core/resource/ResourcePath.h"

#include <filesystem>

#include "engine/assets/AssetPath.h"
#include "engine/core/Application.h"
#include "framework/core/ex/Ex.h"

using engine::Application;
using engine::RuntimePlatform;

namespace {

// Read afresh by each URI call, so a change affects later lookups but not addresses already handed
// out.
bool gUseDLC = false;

constexpr std::string_view kFileScheme = "file://";

bool IsAndroid() {
    return Application::platform() == RuntimePlatform::Android;
}
bool IsIos() {
    return Application::platform() == RuntimePlatform::IPhonePlayer;
}

// Everything after the first "file://", or the text itself without one.
std::string PlainPath(std::string_view address) {
    const auto scheme = address.find(kFileScheme);
    if (scheme == std::string_view::npos) return std::string(address);
    return std::string(address.substr(scheme + kFileScheme.size()));
}

bool FileExists(const std::string& path) {
    // With an error code, a failed lookup gives false instead of throwing; a folder gives false as
    // well.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool ResourcePath::UseDLC() {
    return gUseDLC;
}

void ResourcePath::SetUseDLC(bool useDLC) {
    gUseDLC = useDLC;
}

std::string ResourcePath::DataFolder() {
    if (IsAndroid() || IsIos()) return Application::dataPath();
    return engine::AssetPath::RootParent().generic_string();
}

std::string ResourcePath::PersistentFolder() {
    return Application::persistentDataPath();
}

std::string ResourcePath::ClientResBaseURL() {
    // In a jar address "!/" ends the archive's own path and begins the path inside it.
    if (IsAndroid()) return "jar:file://" + DataFolder() + "!/assets/ClientRes/";
    return "file://" + DataFolder() + "/ClientRes/";
}

std::string ResourcePath::ClientResourceURL() {
    if (IsAndroid()) return "jar:file://" + DataFolder() + "!/Resources/";
    return "file://" + DataFolder() + "/Resources/";
}

std::string ResourcePath::DLCUri() {
    return (IsAndroid() ? "jar:file://" : "file://") + PersistentFolder() + "/DLC";
}

std::string ResourcePath::DLCPath() {
    return PlainPath(DLCUri());
}

std::string ResourcePath::AssetbundleBaseURL() {
    if (IsAndroid()) return ClientResBaseURL() + "Assetbundles_Android/";
    if (IsIos()) return ClientResBaseURL() + "Assetbundles_Ios/";
    return ClientResBaseURL() + "Assetbundles_WebPlayer/";
}

std::string ResourcePath::ConfigBaseURL() {
    return ClientResBaseURL() + "Config/";
}

std::string ResourcePath::ScriptBaseURL() {
    return ClientResBaseURL() + "Config/Script/";
}

std::string ResourcePath::URI(std::string_view fileName) {
    const std::string name(fileName);
    if (gUseDLC) {
        // The DLC folder is flat: "ui.xml" is looked for as "DLC/ui.xml", without the "Config/" it
        // has in the package.
        const std::string candidate = DLCUri() + "/" + name;
        if (FileExists(PlainPath(candidate))) {
            Ex::log("DLC folder Exist: " + candidate);
            return candidate;
        }
    }
    // Case counts: "A.XML" matches no branch below and comes back unchanged.
    const auto endsWith = [&](std::string_view end) { return fileName.ends_with(end); };
    if (endsWith(".assetbundle")) return AssetbundleBaseURL() + name;
    if (endsWith(".xml") || endsWith(".json")) return ConfigBaseURL() + name;
    if (endsWith(".txt") || endsWith(".cs") || endsWith(".qbx")) return ScriptBaseURL() + name;
    return name;
}

bool ResourcePath::IsFileExists(std::string_view fileName) {
    if (fileName.empty()) {
        Ex::logError("File name is null or empty.");
        return false;
    }
    const std::string address = URI(fileName);
    // A packaged address points inside an archive here, which a plain file test cannot see.
    if (IsAndroid()) return true;
    return address.size() > kFileScheme.size() && FileExists(address.substr(kFileScheme.size()));
}
