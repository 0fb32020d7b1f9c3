// Portraits: the models of UiModel parts, each drawn into its own UI box
// between the UI vertices painted before and after it. The painter records
// where each one goes; this builds the model (turning, posed by its clip)
// into small scene batches and a camera that frames it whatever way it
// faces, for the renderer to draw with the scene program in a viewport of
// the box's size, after clearing depth there alone.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include "engine/render/gl/frame_facts.h"
#include "engine/render/gl/internal/batch_writer.h"
#include "engine/render/gl/internal/primitives.h"
#include "engine/render/gl/internal/scene_vertex.h"
#include "engine/render/models.h"

namespace engine {

class UiModel;
struct FrameSource;

struct PortraitRequest {
    const UiModel* part = nullptr;
    PixelBox box;                   // window pixels
    std::optional<PixelBox> clip;   // a paged scroll view's, when inside one
    std::size_t uiVerticesBefore = 0;  // the UI vertices painted under it
};

// A portrait's viewport in GL's pixels (origin bottom-left).
struct PortraitViewport {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

PortraitViewport glViewportOf(const PixelBox& box, Vec2 windowSize);

class Portraits {
public:
    explicit Portraits(const PrimitiveSet& primitives) : primitives_(&primitives) {}

    // Builds the request's model; false (with one log line a model name)
    // when nobody registered it.
    bool build(const FrameSource& source, const PortraitRequest& request, Vec2 viewportSize);

    const CameraView& view() const { return view_; }
    const IndexedBatch& opaque() const { return batches_.opaque; }
    const IndexedBatch& transparent() const { return batches_.transparent; }

private:
    void frame(const glm::mat4& bounds, Vec2 viewportSize);

    const PrimitiveSet* primitives_;
    BuiltModel built_;
    SceneBatches batches_;  // a portrait draws its opaque and transparent parts only
    CameraView view_;
    std::set<std::string> warned_;
};

}  // namespace engine
