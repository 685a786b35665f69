#include "engine/modelling/Simplify.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <queue>

namespace MeshEdit {

namespace {

/// The sum of squared distances to a set of planes, as a symmetric 4 x 4 matrix.
struct Quadric {
    std::array<double, 10> q{};

    void AddPlane(glm::dvec3 n, double d, double weight) {
        const double a = n.x;
        const double b = n.y;
        const double c = n.z;
        const std::array<double, 10> add{a * a, a * b, a * c, a * d, b * b, b * c, b * d, c * c, c * d, d * d};
        for (size_t i = 0; i < q.size(); ++i) q[i] += add[i] * weight;
    }

    Quadric& operator+=(const Quadric& other) {
        for (size_t i = 0; i < q.size(); ++i) q[i] += other.q[i];
        return *this;
    }
};

/// Moving `from` onto `to`, as its ends were when it was costed. Versions only tell whether an end has changed
/// since, so they may wrap.
struct Collapse {
    float cost;
    uint32_t from;
    uint32_t to;
    uint16_t fromVersion;
    uint16_t toVersion;
    /// Whether it is the dearer way round, tried after the cheaper one failed.
    bool reverse;

    bool operator>(const Collapse& other) const { return cost > other.cost; }
};

constexpr uint32_t kNone = ~0u;

/// One triangle in the list of a vertex's triangles.
struct Link {
    uint32_t triangle;
    uint32_t next;
};

/// The live triangles of one vertex's list; lists keep the triangles that collapses remove, and skip them.
class Around {
public:
    class Iterator {
    public:
        Iterator(const std::vector<Link>& links, const std::vector<uint8_t>& dead, uint32_t at)
            : links_(&links), dead_(&dead), at_(at) {
            Skip();
        }
        uint32_t operator*() const { return (*links_)[at_].triangle; }
        Iterator& operator++() {
            at_ = (*links_)[at_].next;
            Skip();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        void Skip() {
            while (at_ != kNone && (*dead_)[(*links_)[at_].triangle]) at_ = (*links_)[at_].next;
        }

        const std::vector<Link>* links_;
        const std::vector<uint8_t>* dead_;
        uint32_t at_;
    };

    Around(const std::vector<Link>& links, const std::vector<uint8_t>& dead, uint32_t head)
        : links_(links), dead_(dead), head_(head) {}
    Iterator begin() const { return {links_, dead_, head_}; }
    Iterator end() const { return {links_, dead_, kNone}; }

private:
    const std::vector<Link>& links_;
    const std::vector<uint8_t>& dead_;
    uint32_t head_;
};

class Simplifier {
public:
    Simplifier(MeshData& mesh, float tolerance, float longestEdge, SimplifyMeasure measure, float shadeTolerance = -1)
        : mesh_(mesh),
          measure_(measure),
          shade_(mesh.colors.size() == mesh.positions.size() ? shadeTolerance : -1),
          limit_(static_cast<double>(tolerance) * tolerance),
          longest_(longestEdge * longestEdge),
          vertexCount_(mesh.positions.size()),
          corners_(mesh.indices),
          first_(vertexCount_, kNone),
          last_(vertexCount_, kNone),
          quadrics_(vertexCount_),
          weights_(vertexCount_, 0),
          version_(vertexCount_, 0),
          removed_(vertexCount_, 0),
          locked_(vertexCount_, 0),
          dead_(corners_.size() / 3, 0),
          nearFrom_(vertexCount_, 0),
          nearBoth_(vertexCount_, 0) {}

    void Run() {
        Prepare();
        // Each edge of a closed mesh runs one way in one triangle and back in the other: offer it from one.
        for (uint32_t t = 0; t < dead_.size(); ++t) {
            for (int k = 0; k < 3; ++k) {
                const uint32_t a = corners_[t * 3 + k];
                const uint32_t b = corners_[t * 3 + (k + 1) % 3];
                if (a < b || locked_[a] || locked_[b]) Offer(a, b);
            }
        }
        while (!queue_.empty()) {
            const Collapse next = queue_.top();
            queue_.pop();
            if (next.cost > limit_) break;
            if (removed_[next.from] || removed_[next.to]) continue;
            if (version_[next.from] != next.fromVersion || version_[next.to] != next.toVersion) continue;
            if (!Allowed(next.from, next.to)) {
                if (!next.reverse) OfferOneWay(next.to, next.from, true);
                continue;
            }
            Apply(next.from, next.to);
        }
        Compact();
    }

private:
    Vec3 P(uint32_t v) const { return mesh_.positions[v]; }

    Around TrianglesOf(uint32_t v) const { return {links_, dead_, first_[v]}; }

    void AddLink(uint32_t v, uint32_t t) {
        const auto link = static_cast<uint32_t>(links_.size());
        links_.push_back({t, kNone});
        if (first_[v] == kNone) {
            first_[v] = link;
        } else {
            links_[last_[v]].next = link;
        }
        last_[v] = link;
    }

    void Prepare() {
        links_.reserve(corners_.size());
        for (uint32_t t = 0; t < dead_.size(); ++t) {
            const uint32_t a = corners_[t * 3];
            const uint32_t b = corners_[t * 3 + 1];
            const uint32_t c = corners_[t * 3 + 2];
            const glm::dvec3 cross = glm::cross(glm::dvec3(P(b) - P(a)), glm::dvec3(P(c) - P(a)));
            const double area = glm::length(cross);
            for (uint32_t v : {a, b, c}) AddLink(v, t);
            if (area <= 0) continue;
            const glm::dvec3 n = cross / area;
            Quadric plane;
            plane.AddPlane(n, -glm::dot(n, glm::dvec3(P(a))), 1);
            for (uint32_t v : {a, b, c}) {
                const double weight = measure_ == SimplifyMeasure::AreaAverage ? area : 1;
                for (size_t i = 0; i < plane.q.size(); ++i) quadrics_[v].q[i] += plane.q[i] * weight;
                weights_[v] += weight;
            }
        }
        // Round a vertex inside a surface there are as many neighbours as triangles; round one on the rim of an
        // open mesh, or where surfaces meet, there are not. Those stay.
        for (uint32_t v = 0; v < vertexCount_; ++v) {
            ++try_;
            int neighbours = 0;
            int triangles = 0;
            for (uint32_t t : TrianglesOf(v)) {
                ++triangles;
                for (int k = 0; k < 3; ++k) {
                    const uint32_t n = corners_[t * 3 + k];
                    if (n == v || nearFrom_[n] == try_) continue;
                    nearFrom_[n] = try_;
                    ++neighbours;
                }
            }
            if (neighbours != triangles) locked_[v] = 1;
        }
    }

    double Cost(uint32_t from, uint32_t to) const {
        // The two quadrics' sum at `to`, term by term.
        const Vec3 p = P(to);
        const double x = p.x;
        const double y = p.y;
        const double z = p.z;
        const std::array<double, 10> terms{x * x,     2 * x * y, 2 * x * z, 2 * x, y * y,
                                           2 * y * z, 2 * y,     z * z,     2 * z, 1};
        const std::array<double, 10>& a = quadrics_[from].q;
        const std::array<double, 10>& b = quadrics_[to].q;
        double sum = 0;
        for (size_t i = 0; i < terms.size(); ++i) sum += (a[i] + b[i]) * terms[i];
        const double cost = std::max(sum, 0.0);
        if (measure_ == SimplifyMeasure::EveryTriangle) return cost;
        const double weight = weights_[from] + weights_[to];
        return weight > 0 ? cost / weight : 0;
    }

    /// Offers the edge the cheaper way round; the other is offered if that one fails.
    void Offer(uint32_t a, uint32_t b) {
        const double there = locked_[a] ? limit_ * 2 : Cost(a, b);
        const double back = locked_[b] ? limit_ * 2 : Cost(b, a);
        if (there <= back) {
            Push(a, b, there, false);
        } else {
            Push(b, a, back, false);
        }
    }

    void OfferOneWay(uint32_t from, uint32_t to, bool reverse) {
        if (!locked_[from]) Push(from, to, Cost(from, to), reverse);
    }

    void Push(uint32_t from, uint32_t to, double cost, bool reverse) {
        if (cost <= limit_) queue_.push({static_cast<float>(cost), from, to, version_[from], version_[to], reverse});
    }

    /// Whether moving `from` onto `to` keeps the surface whole and every triangle the way it faced.
    bool Allowed(uint32_t from, uint32_t to) {
        // No edge grows too long and no triangle turns over or steeply. These fail most often, so come first.
        const Vec3 target = P(to);
        for (uint32_t t : TrianglesOf(from)) {
            std::array<uint32_t, 3> v{corners_[t * 3], corners_[t * 3 + 1], corners_[t * 3 + 2]};
            if (v[0] == to || v[1] == to || v[2] == to) continue;
            for (uint32_t corner : v) {
                if (corner != from && glm::dot(P(corner) - target, P(corner) - target) > longest_) return false;
            }
            const Vec3 before = glm::cross(P(v[1]) - P(v[0]), P(v[2]) - P(v[0]));
            for (uint32_t& corner : v) {
                if (corner == from) corner = to;
            }
            const Vec3 a = P(v[0]);
            const Vec3 after = glm::cross(P(v[1]) - a, P(v[2]) - a);
            if (!(glm::dot(before, after) > 0.5f * glm::length(before) * glm::length(after))) return false;
        }

        if (shade_ >= 0 && !EvenlyShadedRound(from)) return false;

        // The two may share only the corners of the triangles on their edge; more would pinch the surface.
        ++try_;
        int edgeTriangles = 0;
        for (uint32_t t : TrianglesOf(from)) {
            bool hasTo = false;
            for (int k = 0; k < 3; ++k) {
                const uint32_t v = corners_[t * 3 + k];
                if (v == to) hasTo = true;
                nearFrom_[v] = try_;
            }
            if (hasTo) ++edgeTriangles;
        }
        if (edgeTriangles == 0) return false;
        int shared = 0;
        for (uint32_t t : TrianglesOf(to)) {
            for (int k = 0; k < 3; ++k) {
                const uint32_t v = corners_[t * 3 + k];
                if (v == to || v == from || nearFrom_[v] != try_ || nearBoth_[v] == try_) continue;
                nearBoth_[v] = try_;
                ++shared;
            }
        }
        return shared == edgeTriangles;
    }

    /// Whether every vertex round `v` has its colour, near enough.
    bool EvenlyShadedRound(uint32_t v) const {
        const Color own = mesh_.colors[v];
        for (uint32_t t : TrianglesOf(v)) {
            for (int k = 0; k < 3; ++k) {
                const Color other = mesh_.colors[corners_[t * 3 + k]];
                if (std::abs(other.r - own.r) > shade_ || std::abs(other.g - own.g) > shade_ ||
                    std::abs(other.b - own.b) > shade_ || std::abs(other.a - own.a) > shade_) {
                    return false;
                }
            }
        }
        return true;
    }

    void Apply(uint32_t from, uint32_t to) {
        for (uint32_t t : TrianglesOf(from)) {
            uint32_t* c = &corners_[t * 3];
            if (c[0] == to || c[1] == to || c[2] == to) {
                dead_[t] = 1;
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                if (c[k] == from) c[k] = to;
            }
        }
        // The triangles of `from` are `to`'s now; those they shared are dead, and skipped.
        if (first_[from] != kNone) {
            if (first_[to] == kNone) {
                first_[to] = first_[from];
            } else {
                links_[last_[to]].next = first_[from];
            }
            last_[to] = last_[from];
            first_[from] = last_[from] = kNone;
        }
        removed_[from] = 1;
        quadrics_[to] += quadrics_[from];
        weights_[to] += weights_[from];
        ++version_[to];
        // Each neighbour follows `to` in one of the triangles round it, which offers each edge once.
        for (uint32_t t : TrianglesOf(to)) {
            for (int k = 0; k < 3; ++k) {
                if (corners_[t * 3 + k] != to) continue;
                Offer(to, corners_[t * 3 + (k + 1) % 3]);
            }
        }
    }

    void Compact() {
        std::vector<uint32_t> remap(vertexCount_, 0);
        MeshData out;
        const auto keep = [&](const auto& from, auto& into) {
            if (from.empty()) return;
            for (size_t v = 0; v < vertexCount_; ++v) {
                if (!removed_[v]) into.push_back(from[v]);
            }
        };
        uint32_t next = 0;
        for (size_t v = 0; v < vertexCount_; ++v) {
            if (!removed_[v]) remap[v] = next++;
        }
        keep(mesh_.positions, out.positions);
        keep(mesh_.normals, out.normals);
        keep(mesh_.colors, out.colors);
        keep(mesh_.uvs, out.uvs);
        keep(mesh_.skin, out.skin);
        for (size_t t = 0; t < dead_.size(); ++t) {
            if (dead_[t]) continue;
            for (int k = 0; k < 3; ++k) out.indices.push_back(remap[corners_[t * 3 + k]]);
        }
        mesh_ = std::move(out);
    }

    MeshData& mesh_;
    SimplifyMeasure measure_;
    /// How far apart the colours round a vertex that goes may be; negative when colours do not matter.
    float shade_;
    double limit_;
    float longest_;
    size_t vertexCount_;
    std::vector<uint32_t> corners_;
    /// The lists of each vertex's triangles, by their first and last link.
    std::vector<Link> links_;
    std::vector<uint32_t> first_;
    std::vector<uint32_t> last_;
    std::vector<Quadric> quadrics_;
    /// What the planes in each quadric weigh together.
    std::vector<double> weights_;
    std::vector<uint16_t> version_;
    std::vector<uint8_t> removed_;
    std::vector<uint8_t> locked_;
    std::vector<uint8_t> dead_;
    /// Marks of the vertices round the ends of the edge being tried, by the number of the try.
    std::vector<uint32_t> nearFrom_;
    std::vector<uint32_t> nearBoth_;
    uint32_t try_ = 0;
    std::priority_queue<Collapse, std::vector<Collapse>, std::greater<>> queue_;
};

}  // namespace

void Simplify(MeshData& mesh, float tolerance, float longestEdge, SimplifyMeasure measure) {
    if (mesh.indices.size() < 3) return;
    Simplifier(mesh, tolerance, longestEdge, measure).Run();
}

void SimplifyShaded(MeshData& mesh, float tolerance, float longestEdge, float shadeTolerance) {
    if (mesh.indices.size() < 3) return;
    Simplifier(mesh, tolerance, longestEdge, SimplifyMeasure::EveryTriangle, std::max(shadeTolerance, 0.0f)).Run();
}

}  // namespace MeshEdit
