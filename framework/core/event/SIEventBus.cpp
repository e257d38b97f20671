#include "framework/core/event/SIEventBus.h"

#include <algorithm>

void SIEventBus::Regist(IEventListener* obj) {
    mObjectList.push_back(obj);
    mEventBus->RegistListenerEvent(obj);
}

void SIEventBus::UnRegist(IEventListener* obj) {
    if (auto found = std::find(mObjectList.begin(), mObjectList.end(), obj);
        found != mObjectList.end()) {
        mObjectList.erase(found);
    }
    mEventBus->DeleteListenerEvent(obj);
}

void SIEventBus::Destory() {
    for (std::size_t i = 0; i < mObjectList.size(); ++i)
        mEventBus->DeleteListenerEvent(mObjectList[i]);
    mObjectList.clear();
    ServiceInterfaceBase::Destory();
}
