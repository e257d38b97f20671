#pragma once
// A request for the bytes at an address, read at the start of a later frame (AsyncOperation.h).
//
//   file://<absolute path>     a file inside the resource root, the persistent data folder or
//                              the packaged client resources: "ClientRes" in the resource
//                              root's parent, where a desktop build ships its bundles and
//                              configuration beside the root
//   jar:file://<root>!/<path>  <path> inside the packaged assets, which this engine keeps
//                              unpacked in the resource root: the part before "!" must name the
//                              resource root, and <path> follows the resource path rules
//                              (AssetPath.h) except that it carries the file's extension
// Links are followed before the folder test. The address is used as written: no host part, no
// percent-decoding.
//
// Anything else is refused: other schemes, relative file paths, files outside those folders, a
// jar address without "!/". A refused request writes one error line and is done with that line
// as its error. A file that is missing or cannot be read gives a done request whose error says
// why, without a log line: what a missing file means is the caller's to say.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

class WebRequest final : public AsyncOperation {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);

    const std::string& url() const { return url_; }
    // Empty while pending and after a successful read.
    const std::string& error() const { return error_; }
    // The file's bytes once read; empty before and after a failure.
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(contents_.data()), contents_.size()};
    }
    const std::string& text() const { return contents_; }

private:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    void Advance() override;
    // The file the address names, or nullopt with the reason it is refused.
    std::optional<std::filesystem::path> Locate(std::string& refusal) const;

    std::string url_;
    std::string error_;
    std::string contents_;
};

}  // namespace engine
