#pragma once
// Bases of objects that answer requests of the request registry without being stages or
// services. Make them with Create, which registers the object's handlers once it is whole (a
// base constructor would only see the base's handler list):
//
//     class MyAnswers : public AutoLogicInterface {
//     public:
//         void Answer(IT_My_Question& r);
//         void ListInterfaceMethods(InterfaceMethodList& methods) override {
//             methods.Add<&MyAnswers::Answer>();
//         }
//     };
//     auto answers = AutoLogicInterface::Create<MyAnswers>();
//
// An object that dies still registered leaves its entries empty (IInterfaceObject).

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/request/Interface.h"
#include "framework/core/request/InterfaceMethods.h"

class AutoLogicInterface : public IInterfaceObject {
public:
    template <typename T, typename... Args>
    requires std::is_base_of_v<AutoLogicInterface, T>
    static std::unique_ptr<T> Create(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        object->CollectInterface();
        return object;
    }

    void CollectInterface() { Interface::RegisterInterface(this); }
    void UnLoadLogicInterfaceAndEvent() { Interface::UnRegisterInterface(this); }
};

class AutoLogicGenerate : public AutoLogicInterface {
public:
    void CollectEventMethod() {}
};
