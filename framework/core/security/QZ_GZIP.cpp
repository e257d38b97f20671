/*
 * Packs text or bytes with zlib as a gzip stream and unpacks them again. The text overloads wrap
 * the byte ones: packing goes from UTF-8 bytes through gzip to Base64 behind the versionGZIP
 * prefix, and unpacking runs the same steps backwards. A failure at any step logs an error and
 * comes back as nullopt.
 */
#include "framework/core/security/QZ_GZIP.h"

#include <zlib.h>

#include <limits>

#include "engine/log/Debug.h"
#include "engine/text/Utf16.h"

namespace {

// Window bits 15 plus 16: a gzip header and trailer around the deflate data.
constexpr int kGzipWindowBits = 15 + 16;
constexpr std::size_t kChunk = 16 * 1024;

// zlib counts its input in a uInt, so a larger size would be cut short by the cast to avail_in.
bool FitsZlib(std::size_t size) {
    return size <= std::numeric_limits<uInt>::max();
}

}  // namespace

bool QZ_GZIP::isGZIPData(std::string_view dataStr) {
    return !dataStr.empty() && dataStr.starts_with(versionGZIP);
}

std::optional<std::string> QZ_GZIP::Compress(std::string_view str) {
    // A Bytes argument selects the span overload, so this is not recursion.
    const std::optional<Bytes> packed = Compress(Utf8Bytes::FromText(str));
    if (!packed) return std::nullopt;
    return std::string(versionGZIP) + Base64Bytes::Encode(*packed);
}

std::optional<std::string> QZ_GZIP::Decompress(std::string_view str) {
    const std::u16string units = engine::Utf16::FromUtf8(str);
    if (units.size() < versionGZIP.size()) {
        engine::Debug::LogError("gzip: the packed text is shorter than its prefix");
        return std::nullopt;
    }
    // Drops the prefix by its length alone; isGZIPData is what compares its content.
    const std::string body =
        engine::Utf16::ToUtf8(std::u16string_view(units).substr(versionGZIP.size()));
    const std::optional<Bytes> packed = Base64Bytes::Decode(body);
    if (!packed) return std::nullopt;
    const std::optional<Bytes> bytes = Decompress(*packed);
    if (!bytes) return std::nullopt;
    // Ill-formed UTF-8 that was packed as it stood comes back with replacement characters.
    return Utf8Bytes::ToText(*bytes);
}

std::optional<Bytes> QZ_GZIP::Compress(std::span<const std::uint8_t> bytes) {
    if (!FitsZlib(bytes.size())) {
        engine::Debug::LogError("gzip: the data is too large to pack");
        return std::nullopt;
    }
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        engine::Debug::LogError("gzip: cannot start packing");
        return std::nullopt;
    }
    // Asked after deflateInit2, because the bound depends on the stream's settings, the gzip
    // wrapper included.
    Bytes packed(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    // The bound holds the whole stream, so one call finishes it.
    const int result = deflate(&stream, Z_FINISH);
    // Trims the buffer to the bytes produced; total_out is read before the stream is ended.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        engine::Debug::LogError("gzip: packing failed");
        return std::nullopt;
    }
    return packed;
}

std::optional<Bytes> QZ_GZIP::Decompress(std::span<const std::uint8_t> bytes) {
    if (!FitsZlib(bytes.size())) {
        engine::Debug::LogError("gzip: the data is too large to unpack");
        return std::nullopt;
    }
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
        engine::Debug::LogError("gzip: cannot start unpacking");
        return std::nullopt;
    }
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    Bytes unpacked;
    int result = Z_OK;
    // Z_OK means the stream has not ended yet. Output of 40000 bytes grows to 16384, then 32768,
    // then 40000. Input that is empty or cut off makes inflate return another code, which ends the
    // loop.
    while (result == Z_OK) {
        // Leaves result at Z_OK, so the check after the loop refuses the data. Testing before each
        // chunk keeps the buffer less than one chunk past the limit.
        if (unpacked.size() >= kMaxUnpackedBytes) break;
        const std::size_t used = unpacked.size();
        unpacked.resize(used + kChunk);
        stream.next_out = unpacked.data() + used;
        stream.avail_out = static_cast<uInt>(kChunk);
        result = inflate(&stream, Z_NO_FLUSH);
        // Gives back the unused tail, so the next pass continues right after the last byte
        // written.
        unpacked.resize(used + kChunk - stream.avail_out);
    }
    // Bytes left over after the gzip trailer also count as failure, even when the stream itself
    // ended properly.
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) {
        engine::Debug::LogError(unpacked.size() >= kMaxUnpackedBytes
                                    ? "gzip: the unpacked data is larger than the limit"
                                    : "gzip: the data is not a whole gzip stream");
        return std::nullopt;
    }
    return unpacked;
}
