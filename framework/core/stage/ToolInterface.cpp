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
