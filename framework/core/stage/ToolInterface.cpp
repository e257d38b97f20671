/*
 * Turns each call into a request object on the stack, sends it through Interface::Call and, for
 * the getters, reads the answer back from the request's own field. Nothing is kept between calls,
 * so a getter's result reflects whoever answers at that moment.
 */
#include "framework/core/stage/ToolInterface.h"

void ToolInterface::SwitchStageGlobal(eStageChangeOp op, const std::string& name) {
    ITS_Stage_SwitchStage request{op, name};
    Interface::Call(request);
}

NormalStageBase* ToolInterface::GetCurrentStage() {
    ITS_Stage_GetCurrentStage request;
    Interface::Call(request);
    return request.mCurrentStage;
}

eStageState ToolInterface::GetStateCurrentStage() {
    IT_Stage_GetState request;
    Interface::Call(request);
    return request.rState;
}

LoadResCache* ToolInterface::GetCurretResCahce() {
    IT_Stage_GetResCahce request;
    Interface::Call(request);
    return request.mResource;
}

LoadResCache* ToolInterface::GetStaticResCahce() {
    ITS_Stage_GetResCahce request;
    Interface::Call(request);
    return request.mResource;
}

// The shared pointer is moved into the request, so no reference stays behind here.
void ToolInterface::AddPHQToCurrentStage(eStageState state, std::shared_ptr<TaskBase> task) {
    IT_Stage_AddProgressQueue request{state, std::move(task)};
    Interface::Call(request);
}
