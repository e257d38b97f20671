// Resource paths and byte requests: whatever path or address is asked for, nothing outside the
// resource root and the data folder is ever read.

#include <string>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/WebRequest.h"
#include "engine/loop/PlayerLoop.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    const fuzzing::Scratch& folders = fuzzing::Folders();
    const std::string_view path = fuzzing::AsText(data, size);
    engine::PlayerLoop::Reset();
    engine::AssetPath::Refusal(path);
    if (const engine::TextAsset* text = engine::Resources::Load<engine::TextAsset>(path))
        fuzzing::Require(text->text() != fuzzing::kSecret, "no load reads outside the root");
    // The same path as an address, plain and below each root.
    const std::string addresses[] = {
        std::string(path),
        "file://" + folders.root.string() + "/" + std::string(path),
        "file://" + folders.data.string() + "/" + std::string(path),
        "jar:file://" + folders.root.string() + "!/" + std::string(path),
    };
    for (const std::string& address : addresses) {
        const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
        engine::PlayerLoop::RunFrame();
        fuzzing::Require(request->isDone(), "a request is done a frame later");
        fuzzing::Require(request->text() != fuzzing::kSecret, "no request reads outside the roots");
    }
    engine::PlayerLoop::Reset();
    return 0;
}
