#pragma once
// Two holders of editor-made data, with no behaviour: a list of texts (a definition object
// loaded by path) and one picture with its description, on a template.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class StringHolder : public engine::ScriptableObject {
public:
    std::vector<std::string> content;

    BOOST_DESCRIBE_CLASS(StringHolder, (engine::ScriptableObject), (content), (), ())
};

class AloneImageHolder : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Texture2D> Texture;
    bool SaveToBytes = false;
    std::vector<std::uint8_t> ImageData;
    std::string Desc_ImageName;
    int Desc_ImageWidth = 0;
    int Desc_ImageHeight = 0;

    BOOST_DESCRIBE_CLASS(AloneImageHolder, (engine::MonoBehaviour),
                         (Texture, SaveToBytes, ImageData, Desc_ImageName, Desc_ImageWidth,
                          Desc_ImageHeight),
                         (), ())
};
