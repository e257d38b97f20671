#pragma once
// A named set of save records, stored as one JSON text under the container's name in the
// preference store (engine::PlayerPrefs).
//
// The stored text is a JSON object whose members are the records in registration order, each
// named by its record class's full name and written by JsonRW (JsonTextWriter.h fixes the form
// to the byte). Loading copies a stored text back onto the live records:
// - members are matched by record class name; unregistered ones are ignored, and a record the
//   text does not mention keeps its fresh state (its LoadAfterEvent is not called);
// - each stored member of a record is copied on its own, by the reading rules of JsonRW, so a
//   member that cannot be read is logged and skipped and the rest still loads; a record stored
//   as null is left as it is; LoadAfterEvent follows the copy of every record stored as an
//   object or null;
// - a stored text in the packed form (JsonRW::useAes) is undone first;
// - the text goes through the salvage pass (engine/reflect/JsonSalvage.h) before it is parsed:
//   an invalid UTF-8 byte or a lone surrogate escape reads as U+FFFD and a number beyond the
//   double range as a value no member accepts, so one damaged string or number costs that
//   member, not the whole save. A truncated text stays unreadable.
//
// A save is the player's progress, so a text that cannot be read whole is never lost: when the
// stored text does not parse, or any part of it had to be mended or could not be copied,
// loadFromLocal first copies it to a key of its own, saveName + ".unreadable-" + the local time
// (yyyyMMdd-HHmmss, with "-2", "-3", ... when that key is taken), saved at once, and logs where it
// went. The container never writes that key again, so the next save() can replace the damaged text
// safely.
//
// Records are owned by the container; the pointers it hands out stay valid until the next
// Initialization, ClearInstaceData or DeleteAllData. Main thread only.

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/TypeOf.h"
#include "framework/core/save/GameSaveBase.h"

class GameSaveContainer {
public:
    explicit GameSaveContainer(std::string containerName);
    virtual ~GameSaveContainer();
    GameSaveContainer(const GameSaveContainer&) = delete;
    GameSaveContainer& operator=(const GameSaveContainer&) = delete;

    const std::string& saveName() const { return mSaveName; }

    // Registers a record class under its full name; a name already registered is refused with
    // "The Stage Have Exist!Can,t Register!".
    template <typename T>
    void RegisterSaveRecord() {
        static_assert(std::is_base_of_v<GameSaveBase, T>,
                      "A save record derives from GameSaveBase.");
        RegisterSaveRecord(engine::TypeOf<T>());
    }
    void RegisterSaveRecord(const engine::TypeInfo& type);

    // Discards the live records and makes one fresh record of every registered class, in
    // registration order, each after its Initialization hook.
    void Initialization();

    // The live record of exactly class T; null when T is not registered or before Initialization.
    template <typename T>
    T* GetOneSaveRecord() {
        const Record* record = mHashData.Find(engine::TypeOf<T>().fullName());
        if (!record || record->type != &engine::TypeOf<T>()) return nullptr;
        return static_cast<T*>(record->object);
    }
    GameSaveBase* GetOneSaveRecord(const engine::TypeInfo& type);
    template <typename T>
    bool hasData() {
        return GetOneSaveRecord<T>() != nullptr;
    }

    // Calls every record's SaveBeforeEvent, writes the text under saveName and flushes the
    // store; returns the text. An empty text (nothing could be written) is never stored.
    // Whether the text reached the disk is LastSaveStored(); when it did not (nothing could be
    // written, the store is locked, the disk is full) one error line says so, and the store keeps
    // the change for the next save, which writes everything pending.
    std::string save();
    // Whether the last save() put its text on disk; false before the first.
    bool LastSaveStored() const { return mLastSaveStored; }
    // The text that save would write, without the hooks and without storing it.
    std::string getSaveString();

    // Logs "加载本地数据", then copies the stored text onto the live records (see above).
    void loadFromLocal();

    // How the last load (loadFromLocal or loadFromStr) went, for an owner that must tell a new
    // player from a damaged save; the container itself decides nothing from it.
    struct LoadReport {
        bool stored = false;  // a non-empty text was stored
        bool parsed = false;  // it parsed to a JSON object
        bool whole = false;   // everything it held for the records was copied
        // The registered records that got at least one stored member, in text order.
        std::vector<std::string> recordsRead;
        // Where the text was kept aside; nothing when it was read whole (or copied before).
        std::optional<std::string> keptAsideKey;
    };
    const LoadReport& lastLoad() const { return mLastLoad; }
    // Copies the stored text aside as a text not read whole is (above), for an owner about to
    // replace a text that read whole; nothing when there is no text or it was copied already.
    void KeepStoredTextAside();
    // The same from a given text, which is not kept aside (the caller has it): false when it
    // cannot be parsed or is not a JSON object; true otherwise, also when members were skipped.
    bool loadFromStr(std::string_view saveStr);
    // Copies every member of a parsed object that names a registered record onto that record;
    // true when everything the object holds for the records was copied.
    bool SyncHashtableFromOther(const nlohmann::ordered_json& tree);

    // The stored text, or the empty text when there is none.
    std::string getLocalSaveStr();
    // Whether a non-empty stored text exists that parses as JSON (after undoing the packed form).
    bool hasLocalSave();

    // Discards the live records (registrations stay) and deletes saveName from the store.
    void ClearInstaceData();
    // Discards the live records and the registrations and deletes saveName from the store.
    void DeleteAllData();

    // The clock that dates kept-aside copies; an empty function restores the system clock.
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static void SetClock(Clock clock);

protected:
    std::string mSaveName;

private:
    struct Record {
        const engine::TypeInfo* type = nullptr;
        std::unique_ptr<GameSaveBase> base;
        void* object = nullptr;  // the same record as its exact type, for reflection
    };

    // Parses a stored text through the salvage pass, undoing the packed form; nothing (logged
    // when asked) when it cannot be read. `repairs` counts what the salvage pass mended.
    std::optional<nlohmann::ordered_json> ReadTree(std::string_view text, bool logFailure,
                                                   int* repairs);
    // Copies a text onto the records; false when the text or any part of it could not be read.
    bool Load(std::string_view text, bool* parsed);
    bool SyncRecord(Record& record, const nlohmann::ordered_json& value);
    // Copies `text` to a key of its own; `why` ends the error line's first part.
    void KeepAside(const std::string& text, std::string_view why);

    engine::OrderedMap<std::string, Record> mHashData;
    engine::OrderedMap<std::string, const engine::TypeInfo*> mTypeMapping;
    // The last text kept aside, so that loading the same damaged text again copies it once.
    std::optional<std::string> mKeptAsideText;
    LoadReport mLastLoad;
    bool mLastSaveStored = false;
};
