/*
 * Appends the passes back to front into one list, so the order of the calls decides what covers
 * what.
 */
#include "engine/ui/FrameDrawList.h"

#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/CanvasPasses.h"
#include "engine/ui/immediate/ImmediateGui.h"

namespace engine {

DrawList BuildDrawList() {
    DrawList list;
    AppendWorldPasses(list, &DrawnInsideCanvas);
    AppendCanvasPasses(list);
    ImmediateGui::AppendOverlayPass(list);
    return list;
}

}  // namespace engine
