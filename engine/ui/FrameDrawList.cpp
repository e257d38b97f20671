#include "engine/ui/FrameDrawList.h"

#include "engine/ui/CanvasPasses.h"

namespace engine {

DrawList BuildDrawList() {
    DrawList list;
    AppendWorldPasses(list);
    AppendCanvasPasses(list);
    return list;
}

}  // namespace engine
