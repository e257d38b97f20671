#include "engine/ui/FrameDrawList.h"

#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/CanvasPasses.h"

namespace engine {

DrawList BuildDrawList() {
    DrawList list;
    AppendWorldPasses(list, &DrawnInsideCanvas);
    AppendCanvasPasses(list);
    return list;
}

}  // namespace engine
