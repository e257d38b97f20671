// The save container's loads: any stored text loads what it can without a crash, and a save can
// always be written afterwards, which loads back to the same text.

#include "framework/core/save/GameSaveContainer.h"
#include "tests/framework_core/save/SaveTestTypes.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void Register(GameSaveContainer& container) {
    container.RegisterSaveRecord<TestSave_Player>();
    container.RegisterSaveRecord<TestSave_Bag>();
    container.RegisterSaveRecord<TestSave_Deep>();
    container.Initialization();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    GameSaveContainer container("Fuzz");
    Register(container);
    container.loadFromStr(fuzzing::AsText(data, size));
    const std::string saved = container.getSaveString();
    fuzzing::Require(!saved.empty(), "a save can be written after any load");

    GameSaveContainer reader("Fuzz");
    Register(reader);
    fuzzing::Require(reader.loadFromStr(saved), "the saved text loads");
    fuzzing::Require(reader.getSaveString() == saved, "the saved text loads to the same save");
    return 0;
}
