/*
 * Turns the text of a recorded session into an InputSession. Read checks the size and loads the
 * bytes, then Parse gives each line in turn to one Reader, which splits it with Words and appends
 * frames to the session's script or a name to its marks. The window size is stored in the session
 * as soon as it is read, because bounds checks and the y flip of later points use it. The first
 * bad line stops the parse and the half-filled session is dropped.
 */
#include "engine/input/InputSession.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/input/KeyCode.h"

namespace engine {
namespace {

// 10 * 2^20 = 10485760 bytes; the message in Read spells this limit out, so the two change
// together.
constexpr std::uintmax_t kMaxFileBytes = 10u << 20;
// Bounds one idle or one drag, not the sum over a session.
constexpr int kMaxFrames = 100000;

// The words of a line after its command, read one by one as numbers.
class Words {
public:
    // Extraction skips leading blanks, so an indented command or '#' line reads like any other; a
    // blank line leaves the command empty.
    explicit Words(const std::string& line) : in_(line) { in_ >> command_; }

    const std::string& command() const { return command_; }
    // The whole word must be consumed, so "12px" fails though from_chars would read 12 from it.
    bool Float(float& value) {
        std::string word;
        if (!(in_ >> word)) return false;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        return error == std::errc{} && end == word.data() + word.size();
    }
    // The range is tested after the store, so `value` may hold an out-of-range number when this
    // returns false.
    bool Int(int& value, int low, int high) {
        std::string word;
        if (!(in_ >> word)) return false;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        return error == std::errc{} && end == word.data() + word.size() && value >= low &&
               value <= high;
    }
    // An optional last number: `value` keeps its default when the line has ended. The word is
    // read once, so a number that is there is the one checked.
    bool OptionalInt(int& value, int low, int high) {
        std::string word;
        if (!(in_ >> word)) return true;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        return error == std::errc{} && end == word.data() + word.size() && value >= low &&
               value <= high && AtEnd();
    }
    // Takes a word from the stream to find out, so it has to be the last check on a line.
    bool AtEnd() {
        std::string rest;
        return !(in_ >> rest);
    }
    // The rest of the line after one space.
    std::string Rest() {
        // Reading the command stopped at the space after it, so that space is the first character
        // here and is cut; further spaces are kept as part of the text.
        std::string rest;
        std::getline(in_, rest);
        return rest.empty() ? rest : rest.substr(1);
    }

private:
    std::istringstream in_;
    std::string command_;
};

class Reader {
public:
    Reader(InputSession& session, std::string origin) : s_(session), origin_(std::move(origin)) {}

    // False with `error` set.
    bool Line(const std::string& line, int number, std::string& error) {
        Words words(line);
        const std::string& command = words.command();
        if (command.empty() || command[0] == '#') return true;
        // Blank lines and '#' lines have already returned, so they may stand before the window
        // line.
        if (!windowGiven_ && command != "window") {
            return Fail(error, number, "the first step must be \"window W H\"");
        }
        const bool ok = Step(words, command);
        if (!ok) return Fail(error, number, "cannot read \"" + line + "\"");
        return true;
    }

    bool Finish(std::string& error) {
        if (windowGiven_) return true;
        error = origin_ + ": no \"window W H\" line";
        return false;
    }

private:
    bool Step(Words& words, const std::string& command) {
        float x = 0, y = 0, x2 = 0, y2 = 0;
        int button = 0, count = 0;
        if (command == "window") {
            // A second window line is refused: points already converted used the first height.
            if (windowGiven_) return false;
            windowGiven_ = words.Int(s_.windowWidth, 1, 16384) &&
                           words.Int(s_.windowHeight, 1, 16384) && words.AtEnd();
            return windowGiven_;
        }
        // Arguments are read inside the conditions. When one fails, as in "press 5", the remaining
        // branches fail on the command name and the chain ends in the final `return false`.
        if (command == "press" && Point(words, x, y) && words.OptionalInt(button, 0, 2)) {
            s_.script.Press(At(x, y), button);
        } else if (command == "move" && Point(words, x, y) && words.AtEnd()) {
            s_.script.Move(At(x, y));
        } else if (command == "release" && words.OptionalInt(button, 0, 2)) {
            s_.script.Release(button);
        } else if (command == "click" && Point(words, x, y) && words.OptionalInt(button, 0, 2)) {
            s_.script.Click(At(x, y), button);
        } else if (command == "drag" && Point(words, x, y) && Point(words, x2, y2) &&
                   words.Int(count, 1, kMaxFrames) && words.AtEnd()) {
            // N is at least 1, so the pointer reaches the end point before the release.
            s_.script.Drag(At(x, y), At(x2, y2), count);
        } else if (command == "scroll" && Point(words, x, y) && words.Float(x2) &&
                   words.Float(y2) && words.AtEnd()) {
            // The notches skip At: their y already points up, unlike the window point's.
            s_.script.Scroll(At(x, y), {x2, y2});
        } else if (command == "key" && words.Int(count, 0, 4095) && words.AtEnd()) {
            s_.script.Key(static_cast<KeyCode>(count));
        } else if (command == "type") {
            s_.script.Type(words.Rest());
        } else if (command == "idle" && words.Int(count, 0, kMaxFrames) && words.AtEnd()) {
            s_.script.Idle(count);
        } else if (command == "mark") {
            const std::string name = words.Rest();
            if (name.empty()) return false;
            // The frames added so far are the mark's position: after "idle 30" and "click 378 42"
            // it is 30 + 2 = 32.
            s_.marks.push_back({s_.script.frameCount(), name});
        } else {
            return false;
        }
        return true;
    }

    // Points outside the window are refused, and so are "nan" and "inf", which from_chars accepts
    // but these comparisons do not.
    bool Point(Words& words, float& x, float& y) const {
        return words.Float(x) && words.Float(y) && x >= 0 && y >= 0 &&
               x < static_cast<float>(s_.windowWidth) && y < static_cast<float>(s_.windowHeight);
    }
    // A window point (top-left origin, y down) as a picture point (bottom-left origin).
    Vector2 At(float x, float y) const {
        // With height 960, y 42 becomes 960 - 1 - 42 = 917; the 1 makes the top row 0 land on 959
        // and the bottom row 959 on 0.
        return {x, static_cast<float>(s_.windowHeight) - 1.0f - y};
    }
    bool Fail(std::string& error, int number, const std::string& what) const {
        error = origin_ + ":" + std::to_string(number) + ": " + what;
        return false;
    }

    InputSession& s_;
    std::string origin_;
    bool windowGiven_ = false;
};

}  // namespace

std::optional<InputSession> InputSession::Read(const std::filesystem::path& file,
                                               std::string& error) {
    std::error_code code;
    // The error_code overload reports a missing file through `code` instead of throwing.
    const std::uintmax_t size = std::filesystem::file_size(file, code);
    if (code || size > kMaxFileBytes) {
        error = file.string() + ": " + (code ? code.message() : "larger than 10 MiB");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit of `text`, not of `in`, so it passes here and Parse reports
    // the missing window line.
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    return Parse(text.str(), file.string(), error);
}

std::optional<InputSession> InputSession::Parse(const std::string& text, const std::string& origin,
                                                std::string& error) {
    InputSession session;
    Reader reader(session, origin);
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The file was opened in binary mode, so CRLF line ends arrive with their '\r', which
        // would otherwise end up in typed text and mark names.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!reader.Line(line, number, error)) return std::nullopt;
    }
    if (!reader.Finish(error)) return std::nullopt;
    return session;
}

}  // namespace engine
