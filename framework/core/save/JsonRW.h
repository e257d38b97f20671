#pragma once
// The framework's JSON writer and reader: save containers write through it and the game's JSON
// tables are read through it.
//
// Writing follows JsonTextWriter (the stored form, to the byte). Reading builds the tree with
// nlohmann::ordered_json and fills objects through the engine's reflection (JsonReader.h):
// members by exact name, unknown members skipped, absent members left as they are, nested
// objects rebuilt, null only into members that can be empty, nesting up to
// JsonTextWriter::kMaxDepth.
//
// The packed form (useAes): the JSON text gzip-packed ("gzip_1_" + Base64), then DES-enciphered
// and Base64-encoded. It only obscures the text; it is no protection. It is off; nothing in the
// game turns it on. Its key, mPlainKey, comes from the build's configuration (CF_JSON_PLAIN_KEY)
// or is set at start from a setting; it is never written in the code. Without a key the packed
// form is refused: the text is written plain, with the error line "JsonRW: the packed form is on
// but no key is configured; writing plain text".

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonText.h"
#include "framework/core/save/JsonTextWriter.h"

struct JsonRW {
    static std::string mPlainKey;
    static bool useAes;

    // The JSON text of `gameData`; the packed form with useAes on. When nothing can be written
    // (see JsonTextWriter) the error line "error" + "json 数据序列化异常：" + the value's type
    // name is logged and the text is empty, so that no caller stores it.
    static std::string DoJsonStr(engine::ObjectView gameData);
    template <typename T>
    static std::string DoJsonStr(const T& gameData) {
        return DoJsonStr(engine::ObjectView::Of(gameData));
    }
    // An object made of named values of different types, written in order; `textForm` names the
    // whole in the error line.
    static std::string DoJsonStr(std::span<const JsonTextWriter::Member> members,
                                 std::string_view textForm);

    // The text of a tree written part by part (JsonTextWriter::Stream); `textForm` names it in
    // the error line.
    static std::string DoJsonStr(JsonTextWriter::Stream& written, std::string_view textForm);

    // The JSON tree of a stored text (deciphered first with useAes on), for readers that take
    // the tree as it is; nullopt after the line "解析错误2：..." of DoJsonLoad. `plainText`, when
    // given, receives the text that was parsed.
    static std::optional<nlohmann::ordered_json> DoJsonTree(std::string_view rawStr,
                                                            std::string* plainText = nullptr);

    // A new T read from the text (a JSON array for a list, an object for a class); with useAes
    // on the text is deciphered and unpacked first. On failure logs
    // "解析错误2：{text} \n error:{description}" (the debug log) and returns null. The text
    // "null" gives null without a line.
    template <typename T>
    static std::unique_ptr<T> DoJsonLoad(std::string_view rawStr) {
        std::unique_ptr<T> object = engine::CreateInstance<T>(engine::TypeOf<T>());
        if (!object || !LoadInto(rawStr, engine::ObjectView{&engine::TypeOf<T>(), object.get()}))
            return nullptr;
        return object;
    }
    // The same with the type given at run time; the holder deletes the object as that type.
    static std::shared_ptr<void> DoJsonLoad(std::string_view rawStr, const engine::TypeInfo& type);

    // `data` enciphered with a key made from `key` (the first 8 hex digits of its MD5 text);
    // `data` unchanged when either is empty. Nothing (logged) when the cipher fails.
    static std::optional<std::string> DoEncrypt(std::string_view data, std::string_view key);
    static std::optional<std::string> DoDecrypt(std::string_view data, std::string_view key);

    // Deciphers a text written with useAes on and unpacks it when it carries the packing prefix
    // (keeping the deciphered text when unpacking fails).
    static std::optional<std::string> DoDecryptAes(std::string_view rawStr);

    // The plain JSON text of a stored text in the packed form, whatever useAes says now: the
    // packed text deciphered and unpacked, or a bare "gzip_1_" text unpacked. Nothing when the
    // text does not look packed (it holds characters outside Base64) or cannot be undone.
    static std::optional<std::string> UndoPackedForm(std::string_view storedText);

    // Parses a JSON text through the engine's bounded parse (engine/reflect/JsonText.h); a
    // failure gives the parser's description in `error`. A text nested deeper than
    // kMaxParseDepth objects or arrays is refused whole; the readers' own limit
    // (JsonTextWriter::kMaxDepth) applies member by member below that.
    static constexpr int kMaxParseDepth = engine::JsonText::kMaxDepth;
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string* error);

private:
    // DoJsonLoad's reading into a new object; false (logged) on failure.
    static bool LoadInto(std::string_view rawStr, engine::ObjectView target);
    static void LogReadFailure(std::string_view text, std::string_view error);
    static std::string Finish(std::optional<std::string> text, std::string_view textForm);
};
