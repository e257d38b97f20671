#pragma once
// Where a popup's template is and how its instance is made. Each popup class states its own with
// CF_POPUP_PATH next to its declaration; the singletons read it through PathAttributeOf<T>, which
// has no general definition, so a popup class without one does not compile.
//
//   CF_POPUP_PATH(FCanvas_TipsShow, "Prefab/UI/FCanvas_TipsShow", true, true)
//
//   _path              resource path of the object template
//   _needInstantiate   true: the instance is a new copy of the template; false: the loaded
//                      template object itself
//   _noActive          true: the new copy is switched inactive at once (it shows only on Show)

#include <string>
#include <utility>

class PathAttribute {
public:
    PathAttribute(std::string path, bool needInstantiate, bool noActive)
        : _path(std::move(path)), _needInstantiate(needInstantiate), _noActive(noActive) {}

    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    bool NeedInstantiate() const { return _needInstantiate; }
    void SetNeedInstantiate(bool value) { _needInstantiate = value; }
    bool NoAcitve() const { return _noActive; }

private:
    std::string _path;
    bool _needInstantiate;
    bool _noActive;
};

template <typename T>
struct PathAttributeOf;

#define CF_POPUP_PATH(T, path, needInstantiate, noActive)                                     \
    template <>                                                                               \
    struct PathAttributeOf<T> {                                                               \
        static PathAttribute Get() { return PathAttribute(path, needInstantiate, noActive); } \
    };
