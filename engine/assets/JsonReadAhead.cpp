#include "engine/assets/JsonReadAhead.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <system_error>
#include <utility>

#include "engine/assets/FileBytes.h"
#include "engine/reflect/JsonTreeParser.h"

namespace engine {
namespace {

JsonReadAhead* theCurrent = nullptr;  // asked by the main thread only

JsonReadAhead::Read ReadFile(const std::filesystem::path& file) {
    JsonReadAhead::Read read;
    std::string failure;
    if (auto bytes = FileBytes::Read(file, failure)) {
        read.parsed = JsonText::Parse(*bytes);
    } else {
        read.failure = std::move(failure);
    }
    return read;
}

// The workers' blocks come from malloc arenas of their own (glibc gives each thread one), and the
// small ones freed there stay in those arenas, where the main thread never reuses them: some
// 0.8 MB of the game's peak. The last worker out hands them back to the system.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

JsonReadAhead::JsonReadAhead(std::vector<std::filesystem::path> files) {
    if (theCurrent || files.empty()) return;
    theCurrent = this;
    for (auto& file : files)
        entries_.push_back(Entry{std::move(file), State::Queued, std::nullopt});
    const std::size_t workers = std::min(entries_.size(), kMaxWorkers);
    try {
        for (std::size_t index = 0; index < workers; ++index) {
            workers_.emplace_back([this] { Work(); });
            ++workersLeft_;  // under no lock: no worker stops before the destructor takes it
        }
    } catch (const std::system_error&) {
        // No more threads to be had: the entries no worker comes to are read as they are asked.
    }
}

JsonReadAhead::~JsonReadAhead() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    if (theCurrent == this) theCurrent = nullptr;
}

bool JsonReadAhead::RoomLocked() const {
    const auto waiting = std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) {
        return entry.state == State::Reading || entry.state == State::Done;
    });
    return static_cast<std::size_t>(waiting) < kMaxWaiting;
}

// Reads come first: the main thread waits for them. Trees to free are taken when there is no
// read to start, and all of them before a worker stops.
void JsonReadAhead::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto queued = [this] {
            return std::find_if(entries_.begin(), entries_.end(),
                                [](const Entry& entry) { return entry.state == State::Queued; });
        };
        changed_.wait(lock, [&] {
            return stopping_ || !toFree_.empty() || (queued() != entries_.end() && RoomLocked());
        });
        const auto next = queued();
        if (!stopping_ && next != entries_.end() && RoomLocked()) {
            next->state = State::Reading;
            const std::filesystem::path file = next->file;
            const std::size_t index = static_cast<std::size_t>(next - entries_.begin());
            lock.unlock();
            Read read = ReadFile(file);
            lock.lock();
            entries_[index].read = std::move(read);
            entries_[index].state = State::Done;
            changed_.notify_all();
        } else if (!toFree_.empty()) {
            nlohmann::ordered_json tree = std::move(toFree_.back());
            toFree_.pop_back();
            lock.unlock();
            JsonTreeParser::Free(tree);
            lock.lock();
        } else if (stopping_) {
            if (--workersLeft_ == 0) GiveBackFreedMemory();
            return;
        }
    }
}

std::optional<JsonReadAhead::Read> JsonReadAhead::TakeRead(const std::filesystem::path& file) {
    std::unique_lock lock(mutex_);
    const auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& each) {
        return each.file == file && each.state != State::Taken;
    });
    if (entry == entries_.end()) return std::nullopt;
    if (entry->state == State::Queued) {
        // No worker has come to it (they may be waiting for room): read it here.
        entry->state = State::Taken;
        lock.unlock();
        return ReadFile(file);
    }
    changed_.wait(lock, [&] { return entry->state == State::Done; });
    entry->state = State::Taken;
    std::optional<Read> read = std::move(entry->read);
    entry->read.reset();
    lock.unlock();
    changed_.notify_all();  // room for the next
    return read;
}

std::optional<JsonReadAhead::Read> JsonReadAhead::Take(const std::filesystem::path& file) {
    return theCurrent ? theCurrent->TakeRead(file) : std::nullopt;
}

void JsonReadAhead::Free(nlohmann::ordered_json&& tree) {
    if (!theCurrent || theCurrent->workers_.empty()) {
        JsonTreeParser::Free(tree);
        return;
    }
    {
        std::lock_guard lock(theCurrent->mutex_);
        theCurrent->toFree_.push_back(std::move(tree));
    }
    theCurrent->changed_.notify_one();
}

}  // namespace engine
