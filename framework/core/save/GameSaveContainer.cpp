/*
 * Keeps live save records in step with one JSON text in PlayerPrefs. Registration fills the type
 * map, Initialization builds one record per type from it, and only then can a load copy stored
 * members onto the records or a save write them out. Both load entry points run Load, which parses
 * through ReadTree and passes each record to SyncRecord, and they leave the outcome in mLastLoad.
 */
#include "framework/core/save/GameSaveContainer.h"

#include <ctime>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonText.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/save/JsonRW.h"
#include "framework/core/save/MemberSalvage.h"

using engine::Debug;
using engine::PlayerPrefs;
using engine::TypeInfo;
using Json = nlohmann::ordered_json;

namespace {

// One clock for all containers, empty by default, which LocalTimeStamp takes to mean the system
// clock.
GameSaveContainer::Clock& KeepAsideClock() {
    static GameSaveContainer::Clock clock;
    return clock;
}

// yyyyMMdd-HHmmss of the local clock.
std::string LocalTimeStamp() {
    const GameSaveContainer::Clock& clock = KeepAsideClock();
    const auto now = clock ? clock() : std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Eight date digits, a hyphen and six time digits make 15 characters, so the terminator fits
    // easily.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

GameSaveContainer::GameSaveContainer(std::string containerName)
    : mSaveName(std::move(containerName)) {}

GameSaveContainer::~GameSaveContainer() = default;

void GameSaveContainer::SetClock(Clock clock) {
    KeepAsideClock() = std::move(clock);
}

void GameSaveContainer::RegisterSaveRecord(const TypeInfo& type) {
    if (mTypeMapping.Contains(type.fullName())) {
        Debug::LogError("The Stage Have Exist!Can,t Register!");
        return;
    }
    // Initialization relies on both checks: it calls NewInstance on each mapped type and upcasts
    // the result to GameSaveBase.
    if (!type.IsAssignableTo(engine::TypeOf<GameSaveBase>()) || !type.CanCreate()) {
        Debug::LogError("GameSaveContainer: " + type.fullName() +
                        " is not a save record with a constructor without arguments");
        return;
    }
    mTypeMapping.InsertOrAssign(type.fullName(), &type);
}

void GameSaveContainer::Initialization() {
    mHashData.clear();
    for (const auto& [name, type] : mTypeMapping) {
        Record record;
        record.type = type;
        record.object = type->NewInstance();
        // Both pointers refer to one record: base owns it and carries the virtual calls, object
        // keeps the exact-type address. The two addresses can differ, so the cast from void* is
        // valid only after UpcastTo.
        record.base.reset(static_cast<GameSaveBase*>(
            type->UpcastTo(record.object, engine::TypeOf<GameSaveBase>())));
        record.base->Initialization(*this);
        mHashData.InsertOrAssign(name, std::move(record));
    }
}

GameSaveBase* GameSaveContainer::GetOneSaveRecord(const TypeInfo& type) {
    const Record* record = mHashData.Find(type.fullName());
    // The map is keyed by name, so the type is compared too; another type of the same name gives
    // null, not a record of the wrong class.
    return record && record->type == &type ? record->base.get() : nullptr;
}

std::string GameSaveContainer::save() {
    // All hooks finish before any record is written, so a change one hook makes to another record
    // still reaches the text.
    for (auto& entry : mHashData) entry.second.base->SaveBeforeEvent();
    std::string text = getSaveString();
    // An empty text means nothing could be written (logged by the writer) and is never stored.
    if (!text.empty()) PlayerPrefs::SetString(mSaveName, text);
    // With an empty text the && skips the flush and the flag becomes false.
    mLastSaveStored = !text.empty() && PlayerPrefs::Save();
    if (!mLastSaveStored) {
        Debug::LogError("GameSaveContainer: the save \"" + mSaveName +
                        "\" was not stored; the next save writes everything pending");
    }
    return text;
}

std::string GameSaveContainer::getSaveString() {
    std::vector<JsonTextWriter::Member> members;
    members.reserve(mHashData.size());
    for (const auto& [name, record] : mHashData) {
        members.push_back({name, engine::ObjectView{record.type, record.object}});
    }
    return JsonRW::DoJsonStr(members, "Dictionary<System.String,GameSaveBase>");
}

void GameSaveContainer::loadFromLocal() {
    Ex::log("加载本地数据", engine::Color::red);
    const std::string text = getLocalSaveStr();
    // Reset before Load, because SyncRecord appends to recordsRead while it runs.
    mLastLoad = LoadReport{};
    mLastLoad.stored = !text.empty();
    bool parsed = false;
    mLastLoad.whole = Load(text, &parsed);
    // Load calls an empty text parsed, so stored is needed as well. With nothing stored the report
    // reads stored false, parsed false, whole true, and nothing is kept aside.
    mLastLoad.parsed = parsed && mLastLoad.stored;
    if (!mLastLoad.whole) KeepAside(text, "could not be read whole");
}

bool GameSaveContainer::loadFromStr(std::string_view saveStr) {
    mLastLoad = LoadReport{};
    mLastLoad.stored = !saveStr.empty();
    bool parsed = false;
    mLastLoad.whole = Load(saveStr, &parsed);
    mLastLoad.parsed = parsed && mLastLoad.stored;
    // Returns the raw flag, not the report's: an empty string gives true here while
    // mLastLoad.parsed is false.
    return parsed;
}

bool GameSaveContainer::Load(std::string_view text, bool* parsed) {
    // Nothing stored reads as an empty save.
    if (text.empty()) {
        *parsed = true;
        return true;
    }
    int repairs = 0;
    const std::optional<Json> tree = ReadTree(text, true, &repairs);
    // The caller's flag stays false on this return and the next, which is how a text that failed
    // outright differs from one read in part.
    if (!tree) return false;
    if (!tree->is_object()) {
        Debug::LogError("GameSaveContainer: the save \"" + mSaveName + "\" is not a JSON object");
        return false;
    }
    *parsed = true;
    // Mended characters load as U+FFFD: the text was not read as it stands.
    return SyncHashtableFromOther(*tree) && repairs == 0;
}

std::optional<Json> GameSaveContainer::ReadTree(std::string_view text, bool logFailure,
                                                int* repairs) {
    engine::JsonText::Parsed parsed = engine::JsonText::Parse(text, true);
    if (!parsed.tree) {
        // A text written with the packed form on reads back through it.
        if (const std::optional<std::string> plain = JsonRW::UndoPackedForm(text)) {
            // Replaces the first result only when the unpacked text parses; otherwise the error
            // and the repair count remain those of the text as stored.
            if (engine::JsonText::Parsed unpacked = engine::JsonText::Parse(*plain, true);
                unpacked.tree) {
                parsed = std::move(unpacked);
            }
        }
    }
    if (!parsed.tree && logFailure) {
        Debug::LogError("GameSaveContainer: the save \"" + mSaveName +
                        "\" is not JSON: " + parsed.error);
    }
    if (repairs) *repairs = parsed.repairs;
    // A member of a local is not moved implicitly, so without std::move the whole tree would be
    // copied.
    return std::move(parsed.tree);
}

bool GameSaveContainer::SyncHashtableFromOther(const Json& tree) {
    if (!tree.is_object()) return false;
    bool whole = true;
    for (const auto& [name, value] : tree.items()) {
        // Skipped without clearing whole, so stored data of an unregistered class does not by
        // itself cause a copy to be kept aside.
        if (!mTypeMapping.Contains(name)) continue;
        Record* record = mHashData.Find(name);
        if (!record) {
            Debug::LogError("GameSaveContainer: no live record of " + name +
                            " to load into; call Initialization first");
            whole = false;
            continue;
        }
        // SyncRecord stands left of && so that it runs even after an earlier record failed; the
        // other order would leave the remaining records unloaded.
        whole = SyncRecord(*record, value) && whole;
    }
    return whole;
}

bool GameSaveContainer::SyncRecord(Record& record, const Json& value) {
    const engine::ObjectView view{record.type, record.object};
    engine::JsonReadOptions options;
    // The record sits one level inside the stored object, which the writer counts too: the
    // loads take exactly the nesting that save can write.
    options.maxDepth = JsonTextWriter::kMaxDepth - 1;
    if (!value.is_object()) {
        // Null leaves the record as it is; any other value does not fit a record (logged).
        if (!engine::JsonReader::ReadInto(view, value, options)) return false;
        record.base->LoadAfterEvent();
        return true;
    }
    // Member by member, and inside a member part by part (MemberSalvage.h), so that what cannot
    // be read costs nothing else.
    engine::JsonReadOptions quiet = options;
    // One member may be tried with several candidate values, and a refused candidate is an
    // expected result here.
    quiet.logErrors = false;
    bool whole = true;
    bool anyRead = false;
    // Plain loop variables: clang 14 refuses a lambda that captures a structured binding.
    for (const auto& item : value.items()) {
        const std::string& name = item.key();
        const Json& member = item.value();
        // Wraps the candidate as a one-member object, so the reader sees a record that stores just
        // this member. A successful try writes into the live record itself.
        const auto readAs = [&](const Json& candidate) {
            Json single = Json::object();
            single[name] = candidate;
            return engine::JsonReader::ReadInto(view, single, quiet);
        };
        const std::optional<Json> kept = MemberSalvage::Best(member, readAs);
        // The last value tried need not be the one kept: read the kept one once more.
        const bool read = kept && readAs(*kept);
        anyRead = anyRead || read;
        // A salvaged member counts as read but not as whole. If [1, 3] is kept from a stored [1,
        // "x", 3], read is true, the comparison fails, and the record returns false.
        whole = read && kept == member && whole;
    }
    // A record with no readable member is left out of the list, yet its LoadAfterEvent still runs.
    if (anyRead) mLastLoad.recordsRead.push_back(record.type->fullName());
    record.base->LoadAfterEvent();
    return whole;
}

void GameSaveContainer::KeepStoredTextAside() {
    // A key in the report means the last load already made a copy.
    if (mLastLoad.keptAsideKey) return;
    const std::string text = getLocalSaveStr();
    if (!text.empty()) KeepAside(text, "is about to be replaced");
}

void GameSaveContainer::KeepAside(const std::string& text, std::string_view why) {
    // This text outlives the reports: loading the same damaged text twice stops here the second
    // time, and that load's keptAsideKey stays empty.
    if (mKeptAsideText == text) return;
    const std::string stamped = mSaveName + ".unreadable-" + LocalTimeStamp();
    std::string key = stamped;
    // The stamp is only exact to the second, so the counter keeps a copy made within the same
    // second from overwriting an earlier one.
    for (int copy = 2; PlayerPrefs::HasKey(key); ++copy) key = stamped + "-" + std::to_string(copy);
    PlayerPrefs::SetString(key, text);
    PlayerPrefs::Save();
    mKeptAsideText = text;
    mLastLoad.keptAsideKey = key;
    Debug::LogError("GameSaveContainer: the save \"" + mSaveName + "\" " + std::string(why) +
                    "; its text is kept under \"" + key + "\"");
}

std::string GameSaveContainer::getLocalSaveStr() {
    return PlayerPrefs::GetString(mSaveName, "");
}

bool GameSaveContainer::hasLocalSave() {
    const std::string text = getLocalSaveStr();
    // Parses the whole text just to answer, with ReadTree's error line switched off.
    return !text.empty() && ReadTree(text, false, nullptr).has_value();
}

void GameSaveContainer::ClearInstaceData() {
    mHashData.clear();
    PlayerPrefs::DeleteKey(mSaveName);
}

void GameSaveContainer::DeleteAllData() {
    mHashData.clear();
    // With no types mapped, Initialization makes no records and a load skips every stored name
    // until classes are registered again.
    mTypeMapping.clear();
    PlayerPrefs::DeleteKey(mSaveName);
}
