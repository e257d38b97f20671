/*
 * Turns written JSON into the text that is stored, and stored text back into a tree or a filled
 * object. The DoJsonStr forms all end in Finish, which logs a failed write and, with useAes on,
 * packs and then enciphers. Reading runs the reverse through DoDecryptAes and Parse, and LoadInto
 * fills an object from the tree. Both directions use the static mPlainKey and useAes as they stand
 * at the call, so a text needs the same settings for reading as for writing.
 */
#include "framework/core/save/JsonRW.h"

#include "engine/log/Debug.h"
#include "engine/reflect/JsonText.h"
#include "engine/text/Utf16.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/security/QZ_GZIP.h"
#include "framework/core/security/SecurityUtil.h"

#ifndef CF_JSON_PLAIN_KEY
#define CF_JSON_PLAIN_KEY ""
#endif

std::string JsonRW::mPlainKey = CF_JSON_PLAIN_KEY;
bool JsonRW::useAes = false;

namespace {

// Counts characters of an MD5 hex text and serves both directions; with another length, texts
// enciphered earlier no longer decipher.
constexpr std::size_t kCipherKeyLength = 8;

// Whether a stored text can be the packed form: Base64 characters only.
bool LooksLikeBase64(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        const bool base64 = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
        if (!base64) return false;
    }
    return true;
}

}  // namespace

std::string JsonRW::DoJsonStr(engine::ObjectView gameData) {
    return Finish(JsonTextWriter::Write(gameData), gameData.type->fullName());
}

std::string JsonRW::DoJsonStr(std::span<const JsonTextWriter::Member> members,
                              std::string_view textForm) {
    return Finish(JsonTextWriter::WriteObject(members), textForm);
}

std::string JsonRW::DoJsonStr(JsonTextWriter::Stream& written, std::string_view textForm) {
    return Finish(written.Take(), textForm);
}

std::string JsonRW::Finish(std::optional<std::string> text, std::string_view textForm) {
    if (!text || text->empty()) {
        engine::Debug::LogError("error" + std::string("json 数据序列化异常：") +
                                std::string(textForm));
        // An empty text is never packed: its packed form would look like a save.
        return std::string();
    }
    if (!useAes) return std::move(*text);
    if (mPlainKey.empty()) {
        // Without a key the cipher's key is the MD5 of the empty text, which anyone can make: the
        // packed form would only look protected.
        engine::Debug::LogError(
            "JsonRW: the packed form is on but no key is configured; writing plain text");
        return std::move(*text);
    }
    // Packing comes before enciphering, because DoDecryptAes deciphers first and then looks for
    // the packing prefix. If either step fails the result is empty, which
    // GameSaveContainerHashtable::save does not store.
    const std::optional<std::string> packed = QZ_GZIP::Compress(*text);
    if (!packed) return std::string();
    // The key is hashed here and again in DoEncrypt, which keeps the first 8 characters of the
    // second hash; DoDecryptAes must repeat the same steps.
    return DoEncrypt(*packed, SecurityUtil::MD5Encrypt32(mPlainKey)).value_or(std::string());
}

std::shared_ptr<void> JsonRW::DoJsonLoad(std::string_view rawStr, const engine::TypeInfo& type) {
    if (!type.CanCreate()) {
        engine::Debug::LogError("JsonRW: type " + type.fullName() +
                                " has no constructor without arguments");
        return nullptr;
    }
    // The deleter keeps a pointer to the type, so the type must outlive each object made here.
    std::shared_ptr<void> object(
        type.NewInstance(), [owner = &type](void* instance) { owner->DeleteInstance(instance); });
    if (!LoadInto(rawStr, engine::ObjectView{&type, object.get()})) return nullptr;
    return object;
}

std::optional<nlohmann::ordered_json> JsonRW::DoJsonTree(std::string_view rawStr,
                                                         std::string* plainText) {
    // Starts as the raw text, so when deciphering fails the log line and plainText show what was
    // passed in.
    std::string text(rawStr);
    std::string error;
    if (useAes) {
        if (std::optional<std::string> plain = DoDecryptAes(rawStr))
            text = std::move(*plain);
        else
            error = "the text could not be deciphered";
    }
    std::optional<nlohmann::ordered_json> tree;
    if (error.empty()) tree = Parse(text, &error);
    if (!tree) LogReadFailure(text, error);
    if (plainText) *plainText = std::move(text);
    return tree;
}

void JsonRW::LogReadFailure(std::string_view text, std::string_view error) {
    Ex::log("解析错误2：" + std::string(text) + " \n error:" + std::string(error),
            engine::Color::red);
}

bool JsonRW::LoadInto(std::string_view rawStr, engine::ObjectView target) {
    std::string text;
    const std::optional<nlohmann::ordered_json> tree = DoJsonTree(rawStr, &text);
    // The text of "no object": no object, and nothing went wrong.
    if (!tree || tree->is_null()) return false;
    engine::JsonReadOptions options;
    // The same depth limit as the writer's, so nesting that can be written can be read back.
    options.maxDepth = JsonTextWriter::kMaxDepth;
    options.logErrors = false;
    const engine::JsonReadResult read = engine::JsonReader::ReadInto(target, *tree, options);
    if (read) return true;
    LogReadFailure(text, read.ErrorMessage());
    return false;
}

std::optional<std::string> JsonRW::DoEncrypt(std::string_view data, std::string_view key) {
    // With an empty key the data passes through unchanged, and DoDecrypt mirrors this so that the
    // pair stays reversible.
    if (data.empty() || key.empty()) return std::string(data);
    return SecurityUtil::Encrypt(
        data, engine::Utf16::Left(SecurityUtil::MD5Encrypt32(key), kCipherKeyLength));
}

std::optional<std::string> JsonRW::DoDecrypt(std::string_view data, std::string_view key) {
    if (data.empty() || key.empty()) return std::string(data);
    return SecurityUtil::Decrypt(
        data, engine::Utf16::Left(SecurityUtil::MD5Encrypt32(key), kCipherKeyLength));
}

std::optional<std::string> JsonRW::DoDecryptAes(std::string_view rawStr) {
    std::optional<std::string> deciphered =
        DoDecrypt(rawStr, SecurityUtil::MD5Encrypt32(mPlainKey));
    // A deciphered text without the prefix is returned as it is, and a failed decipher is passed
    // on as nothing.
    if (!deciphered || !QZ_GZIP::isGZIPData(*deciphered)) return deciphered;
    if (std::optional<std::string> unpacked = QZ_GZIP::Decompress(*deciphered)) return unpacked;
    return deciphered;
}

std::optional<std::string> JsonRW::UndoPackedForm(std::string_view storedText) {
    // Tested before the Base64 check, which would refuse this form for the underscores in its
    // prefix gzip_1_.
    if (QZ_GZIP::isGZIPData(storedText)) return QZ_GZIP::Decompress(storedText);
    // A plain JSON object is turned away here by its opening brace, before any deciphering is
    // tried.
    if (!LooksLikeBase64(storedText)) return std::nullopt;
    return DoDecryptAes(storedText);
}

std::optional<nlohmann::ordered_json> JsonRW::Parse(std::string_view text, std::string* error) {
    engine::JsonText::Parsed parsed = engine::JsonText::Parse(text);
    if (!parsed.tree && error) *error = std::move(parsed.error);
    // The tree is a member of a local, which a plain return would copy, so it is moved explicitly.
    return std::move(parsed.tree);
}
