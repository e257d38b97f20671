#pragma once
// Copies fields by name from one reflected object onto another of the same type or of a type
// derived from it: each field of the source's type is copied (a deep copy of lists, maps and
// nested structs; a reference copies the handle, not the object).

#include "engine/reflect/ObjectView.h"

namespace engine {

enum class FieldSelection { Public, All };

struct FieldCopy {
    // Copies the instance fields of the source's type (the public ones, or all). False, with an
    // error line and nothing copied, when either object is missing or the target is not of the
    // source's type or derived from it.
    static bool CopyFields(ObjectView source, ObjectView target,
                           FieldSelection selection = FieldSelection::Public);

    template <typename Source, typename Target>
    static bool CopyFields(const Source& source, Target& target,
                           FieldSelection selection = FieldSelection::Public) {
        return CopyFields(ObjectView::Of(source), ObjectView::Of(target), selection);
    }
};

}  // namespace engine
