#pragma once
// JSON files read and parsed on worker threads before they are asked for. A scene names the
// templates it instances before it builds any of them, so their texts can be read and parsed
// beside the building of the trees before them; the main thread then only builds.
//
//   JsonReadAhead ahead({fightRoot, pageRole, pageCharge});  // in the order they are asked for
//   ... AssetFile::ReadJson of fightRoot takes its parse, waiting for it if need be ...
//   // leaving the scope waits for the workers and drops the parses nobody took
//
// While one is alive, AssetFile::ReadJson asks it first (JsonReadAhead::Take): a file's parse is
// taken once, and gives exactly what reading and parsing the file then would (the same tree, the
// same failure), except that the error line is written by the thread that asked, never by a
// worker. Only the outermost read-ahead is asked; one made inside it reads nothing ahead.
// Trees read ahead are freed there too (Free): workers only read bytes, parse and free parsed
// trees; they touch no other engine state.

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/reflect/JsonText.h"

namespace engine {

class JsonReadAhead {
public:
    // Parses in flight at most, taken or not: each holds a parsed tree until it is taken.
    static constexpr std::size_t kMaxWaiting = 4;
    static constexpr std::size_t kMaxWorkers = 3;

    explicit JsonReadAhead(std::vector<std::filesystem::path> files);
    ~JsonReadAhead();
    JsonReadAhead(const JsonReadAhead&) = delete;
    JsonReadAhead& operator=(const JsonReadAhead&) = delete;

    // What reading `file` gave: its bytes' parse, or the reason they could not be read
    // (FileBytes.h).
    struct Read {
        std::optional<std::string> failure;
        JsonText::Parsed parsed;
    };
    // The current read-ahead's read of `file`, once, waiting for it; nullopt when there is none
    // for it (none current, `file` not named, or already taken).
    static std::optional<Read> Take(const std::filesystem::path& file);
    // Frees `tree` (JsonTreeParser::Free) on a worker of the current read-ahead, else here.
    // Leaving the read-ahead's scope waits for the trees handed to it.
    static void Free(nlohmann::ordered_json&& tree);

private:
    enum class State { Queued, Reading, Done, Taken };
    struct Entry {
        std::filesystem::path file;
        State state = State::Queued;
        std::optional<Read> read;  // set when Done
    };

    void Work();
    std::optional<Read> TakeRead(const std::filesystem::path& file);
    // Whether a worker may start another entry: the parses read or being read but not taken yet
    // are fewer than kMaxWaiting.
    bool RoomLocked() const;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Entry> entries_;
    std::vector<nlohmann::ordered_json> toFree_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
    std::size_t workersLeft_ = 0;  // changed under the lock once the workers run
};

}  // namespace engine
