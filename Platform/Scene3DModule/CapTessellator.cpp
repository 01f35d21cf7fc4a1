/*
 * Turns closed contours into a flat list of triangle corners by driving a GLU tessellator.
 * triangles() registers the callbacks and feeds in the points; onVertex() and onCombine() write to
 * one TessState that lives for that call. GLU may hold vertices back until the polygon ends, so
 * their storage must last until then.
 */
#include "Platform/Scene3DModule/CapTessellator.h"

#include <GL/glu.h>
#include <array>
#include <deque>
#include <memory>

namespace platform {
namespace {

struct TessState {
    std::vector<QPointF> triangles;
    std::deque<std::array<GLdouble, 3>> vertices; // stable addresses for the tessellator
};

void GLAPIENTRY onVertex(void* vertex, void* data)
{
    const auto* v = static_cast<const GLdouble*>(vertex);
    static_cast<TessState*>(data)->triangles.emplace_back(v[0], v[1]);
}

// Called where edges cross or points merge. The new vertex joins the same deque as the input
// points, because its address must also stay valid until the polygon ends.
void GLAPIENTRY onCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data)
{
    auto* state = static_cast<TessState*>(data);
    state->vertices.push_back({coords[0], coords[1], coords[2]});
    *out = state->vertices.back().data();
}

// Asking for edge flags makes the tessellator emit separate triangles only.
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}
// The primitive type can be ignored, as only separate triangles arrive.
void GLAPIENTRY onBegin(GLenum, void*) {}
void GLAPIENTRY onEnd(void*) {}

} // namespace

std::vector<QPointF> CapTessellator::triangles(const QList<QPolygonF>& contours)
{
    TessState state;
    std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> tess(gluNewTess(), gluDeleteTess);
    if (!tess) return {};
    using Callback = void(GLAPIENTRY*)();
    gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&onBegin));
    gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&onVertex));
    gluTessCallback(tess.get(), GLU_TESS_END_DATA, reinterpret_cast<Callback>(&onEnd));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&onCombine));
    gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&onEdgeFlag));
    // A hole running against its outer contour sums to 1 - 1 = 0 and stays empty; two overlapping
    // contours in the same direction sum to 2 and stay filled.
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess.get(), 0, 0, 1);

    gluTessBeginPolygon(tess.get(), &state);
    for (const auto& contour : contours) {
        gluTessBeginContour(tess.get());
        for (const QPointF& p : contour) {
            state.vertices.push_back({p.x(), p.y(), 0});
            // The first pointer is the position GLU reads, the second is what onVertex() gets
            // back.
            gluTessVertex(tess.get(), state.vertices.back().data(), state.vertices.back().data());
        }
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
    // Drops an incomplete last triangle: 8 corners become 6.
    if (state.triangles.size() % 3) state.triangles.resize(state.triangles.size() / 3 * 3);
    return std::move(state.triangles);
}

} // namespace platform
