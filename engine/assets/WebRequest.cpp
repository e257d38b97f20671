#include "engine/assets/WebRequest.h"

#include <string_view>
#include <system_error>

#include "engine/assets/AssetPath.h"
#include "engine/assets/FileBytes.h"
#include "engine/core/Application.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kJarScheme = "jar:file://";
constexpr std::string_view kJarSeparator = "!/";
constexpr std::string_view kClientResources = "ClientRes";

// "ClientRes" beside the resource root.
std::string PackagedClientResources() {
    return (AssetPath::RootParent() / kClientResources).string();
}

// For "/data/app!/ui/a.json" the part before "!/" is "/data/app" and the inner path is
// "ui/a.json". The first part is treated as a folder and must be the resource root itself.
std::optional<std::filesystem::path> InsideJar(std::string_view rest, std::string& refusal) {
    const auto separator = rest.find(kJarSeparator);
    if (separator == std::string_view::npos) {
        refusal = "a jar address needs \"!/\" before the path inside it";
        return std::nullopt;
    }
    const auto root = AssetPath::ExistingFolder(Application::dataPath());
    const auto archive = AssetPath::ExistingFolder(std::string(rest.substr(0, separator)));
    // `root` is tested on its own because two empty optionals compare equal, which would let a
    // missing root match a missing archive.
    if (!root || archive != root) {
        refusal = "the part before \"!/\" is not the packaged assets (the resource root)";
        return std::nullopt;
    }
    const std::string_view inner = rest.substr(separator + kJarSeparator.size());
    if (auto fault = AssetPath::Refusal(inner)) {
        refusal = *fault;
        return std::nullopt;
    }
    const ResolvedFile file = AssetPath::Resolve(*root, *root / inner);
    if (file.status == ResolvedFile::Status::Outside) {
        refusal = "it leads outside the resource root";
        return std::nullopt;
    }
    // A file that was not found still gives its path, so Advance reports a failed read and not a
    // refusal.
    return file.status == ResolvedFile::Status::Found ? file.path : *root / inner;
}

std::optional<std::filesystem::path> InAllowedFolder(std::string_view path, std::string& refusal) {
    if (path.empty() || path.front() != '/') {
        refusal = "a file address needs an absolute path";
        return std::nullopt;
    }
    std::error_code error;
    // Resolves symbolic links and ".." before the comparison, so "/data/../other" is judged as
    // "/other". The file itself need not exist.
    auto resolved = std::filesystem::weakly_canonical(std::filesystem::path(path), error);
    if (!error) {
        for (const std::string& folder : {Application::dataPath(), PackagedClientResources(),
                                          Application::persistentDataPath()}) {
            const auto allowed = AssetPath::ExistingFolder(folder);
            // A folder that does not exist is passed over.
            if (allowed && AssetPath::IsInside(*allowed, resolved)) return resolved;
        }
    }
    refusal = "it lies outside the resource root, the packaged ClientRes and the data folder";
    return std::nullopt;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url)));
    Track(request);
    return request;
}

std::optional<std::filesystem::path> WebRequest::Locate(std::string& refusal) const {
    const std::string_view url = url_;
    if (url.find('\0') != std::string_view::npos) {
        refusal = "it holds a NUL character";
        return std::nullopt;
    }
    if (url.starts_with(kJarScheme)) return InsideJar(url.substr(kJarScheme.size()), refusal);
    if (url.starts_with(kFileScheme))
        return InAllowedFolder(url.substr(kFileScheme.size()), refusal);
    refusal = "only file:// and jar:file:// addresses can be read";
    return std::nullopt;
}

void WebRequest::Advance() {
    // Called first, so that it also runs ahead of the early returns below.
    Finish();
    std::string refusal;
    const auto file = Locate(refusal);
    if (!file) {
        error_ = "WebRequest: refused \"" + url_ + "\": " + refusal;
        Debug::LogError(error_);
        return;
    }
    std::string failure;
    auto contents = FileBytes::Read(*file, failure);
    if (!contents) {
        // Unlike a refusal, a failed read is only stored in error_ and not logged here.
        error_ = "WebRequest: cannot read \"" + url_ + "\": " + failure;
        return;
    }
    contents_ = std::move(*contents);
}

}  // namespace engine
