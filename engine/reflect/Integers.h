#pragma once
// Integer range checks and stores for the integer kinds, shared by every reader that turns an
// outside number into a field value (JSON, enumeration numbers).

#include <cstdint>

#include "engine/reflect/TypeKind.h"

namespace engine {

// Whether `value` is in the range of the integer kind `kind` (false for other kinds).
bool FitsInteger(TypeKind kind, std::int64_t value);
bool FitsInteger(TypeKind kind, std::uint64_t value);

// Stores `value`, which fits, into an object of the integer kind `kind`. A UInt64 above INT64_MAX
// goes through the signed form as its bit pattern.
void StoreInteger(TypeKind kind, void* object, std::int64_t value);
void StoreInteger(TypeKind kind, void* object, std::uint64_t value);

}  // namespace engine
