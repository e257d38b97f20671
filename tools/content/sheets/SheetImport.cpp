/*
 * Imports the given sheets one after another and judges the whole run by the log instead of by
 * return values. A counter listens to the log from before the workbook is opened until after it is
 * closed. Faults in loading, in rows and in single cells therefore all count.
 */
#include "tools/content/sheets/SheetImport.h"

#include "engine/log/Debug.h"
#include "tools/content/sheets/DefinitionImport.h"
#include "tools/content/sheets/ToolEditor.h"

namespace {

// Counts the error lines written while it lives, passing every line on to the hook before it.
class ErrorCount {
public:
    ErrorCount() {
        previous_ =
            engine::Debug::SetCaptureHook([this](engine::LogType type, std::string_view line) {
                if (type == engine::LogType::Error || type == engine::LogType::Exception) ++errors_;
                if (previous_) previous_(type, line);
            });
    }
    // The installed hook holds this object's address, so it has to be replaced before the object
    // dies.
    ~ErrorCount() { engine::Debug::SetCaptureHook(previous_); }
    ErrorCount(const ErrorCount&) = delete;
    ErrorCount& operator=(const ErrorCount&) = delete;

    int errors() const { return errors_; }

private:
    engine::Debug::Hook previous_;
    int errors_ = 0;
};

}  // namespace

bool SheetImport::Run(const std::filesystem::path& root, std::string_view workbook,
                      const std::vector<std::string>& sheets, engine::AssetStore& store) {
    ErrorCount count;
    const std::filesystem::path file(workbook);
    // "a/b.xlsx" splits into the folder "a/" and the name "b.xlsx"; a bare "b.xlsx" gives an empty
    // folder.
    const std::string folder = file.parent_path().empty() ? "" : file.parent_path().string() + "/";
    std::unique_ptr<SheetReader> reader =
        ToolEditor::LoadWorkbook(root, folder, file.filename().string());
    if (!reader) return false;
    for (const std::string& sheet : sheets) DefinitionImport::ImportSheet(*reader, sheet, store);
    reader->Close();
    return count.errors() == 0;
}
