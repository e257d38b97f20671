#pragma once
// The zip container of a workbook file, read entry by entry under a size cap.
//
//   std::string why;
//   auto archive = XlsxArchive::Open(bytes, why);       // bytes stay owned by the caller
//   std::optional<std::string> part = archive->Entry("xl/workbook.xml", why);
//
// An entry is unpacked only when asked for, and only when its unpacked size is at most
// kMaxEntryBytes; the unpacking stops there whatever the entry's header claims, so a zip bomb
// costs at most that much memory. All the entries asked for together may unpack to at most
// kMaxTotalBytes, so that many bombs of just under the cap cost no more. Failures give nothing and
// say why in `why` ("entry
// \"xl/worksheets/sheet1.xml\" unpacks to more than 67108864 bytes", "not a zip archive: ...").
// A missing entry is nothing with `why` left empty.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;
struct ZipLibrary;

class XlsxArchive {
public:
    static constexpr std::size_t kMaxEntryBytes = 64u << 20;   // 64 MiB
    static constexpr std::size_t kMaxTotalBytes = 256u << 20;  // 256 MiB

    static std::unique_ptr<XlsxArchive> Open(std::string_view bytes, std::string& why);
    ~XlsxArchive();
    XlsxArchive(const XlsxArchive&) = delete;
    XlsxArchive& operator=(const XlsxArchive&) = delete;

    std::optional<std::string> Entry(std::string_view name, std::string& why) const;

private:
    XlsxArchive(const ZipLibrary& library, zip* archive) : zip_(library), archive_(archive) {}
    const ZipLibrary& zip_;
    zip* archive_;
    mutable std::size_t unpacked_ = 0;  // bytes of the entries read so far
};
