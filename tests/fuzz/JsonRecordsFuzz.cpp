// JSON into described records: a read succeeds whole or changes nothing, and whatever it reads
// can be written again and reads back to the same text.

#include "engine/reflect/JsonReader.h"
#include "framework/core/save/JsonTextWriter.h"
#include "tests/framework_core/save/SaveTestTypes.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Compares records through their written text, so a record type needs no equality operator, only a
// default constructor and a description for ObjectView.
template <typename Record>
void ReadInto(std::string_view text) {
    Record record;
    const std::optional<std::string> before = JsonTextWriter::Write(engine::ObjectView::Of(record));
    fuzzing::Require(before.has_value(), "a fresh record can be written");
    // Reader and writer share one depth limit, so input accepted here is not nested too deeply to
    // be written back. Refused input is normal for a fuzzer and is not logged.
    const engine::JsonReadOptions options{.maxDepth = JsonTextWriter::kMaxDepth,
                                          .logErrors = false};
    const engine::JsonReadResult read = engine::JsonReader::ReadTextInto(record, text, options);
    const std::optional<std::string> after = JsonTextWriter::Write(engine::ObjectView::Of(record));
    if (!read) {
        fuzzing::Require(after == before, "a failed read changes nothing");
        return;
    }
    fuzzing::Require(after.has_value(), "what was read can be written");
    // A fresh record, so a value left from the first read can't hide one that the written text
    // lost.
    Record again;
    fuzzing::Require(static_cast<bool>(engine::JsonReader::ReadTextInto(again, *after, options)),
                     "the written text reads back");
    fuzzing::Require(JsonTextWriter::Write(engine::ObjectView::Of(again)) == after,
                     "the text read back writes the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    const std::string_view text = fuzzing::AsText(data, size);
    // Each call builds its own records, so the same bytes test three shapes independently.
    ReadInto<TestSave_Player>(text);
    ReadInto<TestSave_Bag>(text);
    ReadInto<TestSave_Deep>(text);
    return 0;
}
