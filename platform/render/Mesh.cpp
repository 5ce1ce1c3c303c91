#include "platform/render/Mesh.h"

#include "platform/core/FieldCodec.h"

namespace ragbox {

void Mesh::recalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    bounds_ = Bounds::fromMinMax(vertices.front(), vertices.front());
    for (const Vector3& v : vertices) bounds_.encapsulate(v);
}

void Mesh::recalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    // Stops before an incomplete last triple. Indices are used unchecked, so they must already be
    // in range.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product's length is twice the triangle's area, so adding it unnormalised
        // weights large faces more: legs of 2 and 3 at a right angle contribute length 6.
        Vector3 faceNormal = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += faceNormal;
        normals[b] += faceNormal;
        normals[c] += faceNormal;
    }
    for (Vector3& n : normals) {
        float length = glm::length(n);
        // Vertices that no triangle uses, or whose faces cancel out, get an upward normal instead
        // of a division by zero.
        n = length > 1e-12f ? n / length : Vector3(0, 1, 0);
    }
}

std::string Mesh::validate() const {
    if (normals.size() != vertices.size())
        return "the mesh has a different number of normals than vertices";
    if (!uv.empty() && uv.size() != vertices.size())
        return "the mesh has a different number of texture coordinates than vertices";
    if (indices.size() % 3 != 0) return "the index count is not a multiple of 3";
    for (uint32_t index : indices) {
        if (index >= vertices.size()) return "index " + std::to_string(index) + " is out of range";
    }
    return {};
}

void Mesh::markChanged() {
    coarse.reset();
    recalculateBounds();
    ++version_;
}

bool Mesh::primitiveByName(const std::string& name, PrimitiveType& out) {
    for (auto& [value, text] : EnumNames<PrimitiveType>::entries) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace ragbox
