/*
 * Turns OBJ text into one indexed mesh in a single pass over the lines. Position, normal and
 * texture lines append to pools, and a face line resolves its corners against the pools as filled
 * so far, so it can use only data that stands above it. Each distinct corner becomes one mesh
 * vertex, shared between faces through a map. Normals are recalculated at the end if a corner
 * lacked one. A parser object serves a single run, because its pools, line count and mesh are
 * never reset.
 */
#include "platform/render/ObjMeshLoader.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "platform/core/ContentFile.h"
#include "platform/core/LoadError.h"
#include "platform/core/NumberChars.h"

namespace ragbox {
namespace {

// Zero-based indices into the parser's pools, with -1 for a part the corner leaves out. The
// defaulted comparison supplies the ordering that std::map needs for its keys.
struct Corner {
    int position = -1, uv = -1, normal = -1;
    auto operator<=>(const Corner&) const = default;
};

class ObjParser {
public:
    explicit ObjParser(const std::string& file) : file_(file) {}

    std::shared_ptr<Mesh> run(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            ++lineNumber_;
            statement(line);
        }
        return finish();
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw LoadError(file_ + ":" + std::to_string(lineNumber_) + ": " + what);
    }

    void statement(const std::string& line) {
        // Without a '#', find returns npos and substr takes the whole line. Reading by words also
        // swallows the '\r' of Windows line endings.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string keyword;
        if (!(words >> keyword)) return;
        if (keyword == "v")
            positions_.push_back(mirror(readVector<3>(words)));
        else if (keyword == "vn")
            normals_.push_back(mirror(readVector<3>(words)));
        else if (keyword == "vt")
            uvs_.push_back(Vector2(readVector<2>(words)));
        else if (keyword == "f")
            face(words);
    }

    static Vector3 mirror(const glm::vec<3, float>& v) { return {-v.x, v.y, v.z}; }

    // Reads exactly N words and leaves the rest, so a fourth number on a v line is ignored.
    template <int N>
    glm::vec<3, float> readVector(std::istringstream& words) {
        glm::vec<3, float> out(0);
        for (int i = 0; i < N; ++i) {
            std::string word;
            if (!(words >> word)) fail("expected " + std::to_string(N) + " numbers");
            out[i] = number(word);
        }
        return out;
    }

    float number(const std::string& word) const {
        float value = 0;
        auto [end, error] = fromChars(word.data(), word.data() + word.size(), value);
        // The whole word has to be consumed, so "1.5x" fails instead of reading as 1.5.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            fail("'" + word + "' is not a number");
        }
        return value;
    }

    // Converts a one-based or negative index to a zero-based one. With 8 entries, "1" gives 0 and
    // "-1" gives 7, while "9" and "-9" fail. An empty part gives -1, which means absent.
    int index(const std::string& part, size_t count, const char* what) const {
        if (part.empty()) return -1;
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size() || value == 0) {
            fail(std::string("'") + part + "' is not a " + what + " index");
        }
        long resolved = value > 0 ? value - 1 : long(count) + value;
        if (resolved < 0 || resolved >= long(count)) {
            fail(std::string(what) + " index " + part + " refers to no " + what);
        }
        return int(resolved);
    }

    // Splits "7/2/3", "7/2", "7//3" or "7". In "7//3" the middle part is empty, so uv stays -1.
    Corner corner(const std::string& word) const {
        size_t first = word.find('/');
        size_t second = first == std::string::npos ? std::string::npos : word.find('/', first + 1);
        Corner c;
        c.position = index(word.substr(0, first), positions_.size(), "vertex");
        if (first != std::string::npos) {
            // When there is no second slash the length comes out huge, and substr cuts it at the
            // end of the word.
            c.uv = index(word.substr(first + 1, second - first - 1), uvs_.size(), "texture");
        }
        if (second != std::string::npos)
            c.normal = index(word.substr(second + 1), normals_.size(), "normal");
        if (c.position < 0) fail("a face corner needs a vertex index");
        return c;
    }

    void face(std::istringstream& words) {
        std::vector<uint32_t> polygon;
        std::string word;
        while (words >> word) polygon.push_back(vertexFor(corner(word)));
        if (polygon.size() < 3) fail("a face needs at least 3 corners");
        // Fans around the first corner: a quad 0 1 2 3 yields the triangles 0 2 1 and 0 3 2.
        for (size_t i = 1; i + 1 < polygon.size(); ++i) {
            // Mirroring X turned the file's outward winding inwards; swapping two corners undoes
            // it.
            mesh_->indices.insert(mesh_->indices.end(), {polygon[0], polygon[i + 1], polygon[i]});
        }
    }

    // Offers the next free vertex number to the map; a known corner keeps its old one. Corners
    // 5/1/2 and 5/1/3 become two vertices at the same position because their normals differ.
    uint32_t vertexFor(const Corner& c) {
        auto [it, added] = corners_.try_emplace(c, uint32_t(mesh_->vertices.size()));
        if (!added) return it->second;
        mesh_->vertices.push_back(positions_[c.position]);
        // Absent parts are filled with zeros so that the three arrays stay the same length and one
        // index fits them all.
        mesh_->normals.push_back(c.normal >= 0 ? normals_[c.normal] : Vector3(0));
        mesh_->uv.push_back(c.uv >= 0 ? uvs_[c.uv] : Vector2(0));
        anyMissingNormal_ = anyMissingNormal_ || c.normal < 0;
        return it->second;
    }

    std::shared_ptr<Mesh> finish() {
        // This concerns the file as a whole, so the message carries no line number.
        if (mesh_->indices.empty()) throw LoadError(file_ + ": the file holds no faces");
        if (anyMissingNormal_) mesh_->recalculateNormals();
        mesh_->markChanged();
        return mesh_;
    }

    std::string file_;
    int lineNumber_ = 0;
    std::vector<Vector3> positions_, normals_;
    std::vector<Vector2> uvs_;
    std::map<Corner, uint32_t> corners_;
    bool anyMissingNormal_ = false;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace

// The file argument opens nothing here: it prefixes errors and names the mesh, so
// "models/crate.obj" gives "crate".
std::shared_ptr<Mesh> ObjMeshLoader::parse(const std::string& text, const std::string& file) {
    auto mesh = ObjParser(file).run(text);
    mesh->setName(std::filesystem::path(file).stem().string());
    return mesh;
}

std::shared_ptr<Mesh> ObjMeshLoader::load(const std::string& path) {
    return parse(ContentFile::read(path, kMaxFileBytes), path);
}

}  // namespace ragbox
