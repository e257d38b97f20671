#pragma once
// Gives the renderer of a text object (a world text among sprites) a fixed sorting order, so
// that texts draw in a chosen place among the sprites. It writes the order when it starts and
// whenever it is enabled; an object without a renderer is left alone.
//
// Placed on templates with its _sortOrder.

#include <boost/describe/class.hpp>

#include "engine/render/Renderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class TextRendererHelp : public engine::MonoBehaviour {
public:
    // The object's renderer, looked up on first use and kept; null without one.
    engine::Renderer* _renderer();
    // The renderer's sorting order (0 without a renderer).
    int sortingOrder();
    // Nothing without a renderer.
    void SetSortingOrder(int value);
    // Writes _sortOrder to the renderer.
    void ReCalculate() { SetSortingOrder(_sortOrder); }

    int sortOrder() const { return _sortOrder; }
    void SetSortOrder(int value) { _sortOrder = value; }

protected:
    void Start() override { ReCalculate(); }
    void OnEnable() override { ReCalculate(); }

private:
    engine::Ref<engine::Renderer> m_renderer;
    int _sortOrder = 0;

    BOOST_DESCRIBE_CLASS(TextRendererHelp, (engine::MonoBehaviour), (), (), (_sortOrder))
};
