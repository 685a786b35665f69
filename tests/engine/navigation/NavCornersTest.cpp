/*
 * Holds the engine's own path code against Detour, the navigation library it builds on, and
 * demands the same results down to the bit. Random ways through a baked house are laid into
 * Detour's corridor, and the funnel, the clamping and the engine's corridor are each given the
 * same input as their counterpart. Corridors are then moved step by step, and since each step
 * starts from the last result, a small difference would grow into another path. Two tests count
 * the links they meet, so that a run without any fails.
 */
#include "engine/navigation/NavCorners.h"

#include <DetourCommon.h>
#include <DetourPathCorridor.h>

#include <cstring>
#include <optional>
#include <random>

#include "engine/navigation/NavCorridor.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavWorld.h"
#include "engine/navigation/TestHouse.h"
#include "support/EngineTest.h"

namespace {

const NavLink kLinks[] = {TestHouse::kShedLink};

struct Corners {
    // How many entries of the arrays hold an answer; what lies beyond is left over and must not be
    // read.
    int count = 0;
    float verts[NavCornerFunnel::kMaxPoints * 3] = {};
    unsigned char flags[NavCornerFunnel::kMaxPoints] = {};
    dtPolyRef refs[NavCornerFunnel::kMaxPoints] = {};

    // Compares bytes and not numbers, so even 0 and -0 differ. The counts come first, and just
    // that many entries are looked at, as an earlier, longer answer may have left others behind.
    bool operator==(const Corners& other) const {
        return count == other.count && std::memcmp(verts, other.verts, sizeof(float) * 3 * count) == 0 &&
               std::memcmp(flags, other.flags, count) == 0 &&
               std::memcmp(refs, other.refs, sizeof(dtPolyRef) * count) == 0;
    }
};

// GoogleTest prints both sides with this when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Corners& corners) {
    out << corners.count << " corners:";
    for (int i = 0; i < corners.count; ++i) {
        out << " (" << corners.verts[i * 3] << ", " << corners.verts[i * 3 + 1] << ", " << corners.verts[i * 3 + 2]
            << ") flags " << static_cast<int>(corners.flags[i]) << " poly " << corners.refs[i] << ";";
    }
    return out;
}

class NavCornersTest : public EngineTest {
protected:
    NavCornersTest() { EXPECT_TRUE(NavMesh::Bake(TestHouse::Build(), kLinks, "house")); }

    // The answer to measure against. The count can be 0 when the corridor's position is already at
    // its end.
    static Corners FromCorridor(dtPathCorridor& corridor, int maxPoints) {
        NavWorld& world = NavWorld::Get();
        const dtQueryFilter filter = NavWorld::Filter(NavArea::kAllAreas);
        Corners corners;
        corners.count =
            corridor.findCorners(corners.verts, corners.flags, corners.refs, maxPoints, world.query.get(), &filter);
        return corners;
    }

    /// The funnel asked for each of `asked` in turn, as an agent asks for more when the first corner is not enough.
    static Corners FromFunnel(const dtPathCorridor& corridor, const NavPortals& portals,
                              std::initializer_list<int> asked) {
        const dtNavMeshQuery& query = *NavWorld::Get().query;
        // The corridor must hold at least one polygon, or this reads before the start of its path.
        const dtPolyRef last = corridor.getPath()[corridor.getPathCount() - 1];
        float closestEnd[3];
        // The target is brought onto the last polygon first, and the funnel is given both points.
        EXPECT_TRUE(dtStatusSucceed(query.closestPointOnPolyBoundary(last, corridor.getTarget(), closestEnd)));
        NavCornerFunnel funnel(query, portals, corridor.getPos(), corridor.getTarget(), closestEnd, corridor.getPath(),
                               corridor.getPathCount());
        Corners corners;
        // One funnel answers all the requests, so whatever it keeps from the first is put to the
        // test by the second. Each answer is written over the one before, and the last is
        // returned.
        for (const int maxPoints : asked)
            corners.count = funnel.Corners(maxPoints, corners.verts, corners.flags, corners.refs);
        return corners;
    }

    /// The polygons the query finds between a random point of the mesh and another, or the shed's roof over its
    /// link; none when it finds no start or end.
    struct Way {
        dtPolyRef startRef = 0;
        float start[3] = {};
        float end[3] = {};
        // The same limit of 256 is given to the query and to the corridors, so a way found here
        // fits into them.
        dtPolyRef polys[256] = {};
        int polyCount = 0;
    };
    static std::optional<Way> RandomWay(bool toShed) {
        NavWorld& world = NavWorld::Get();
        const dtQueryFilter filter = NavWorld::Filter(NavArea::kAllAreas);
        const Vec3 extents(2, 3, 2);
        Vec3 from;
        Vec3 to = TestHouse::kShedRoof;
        // On the way to the shed the end stays the roof, and just the start is drawn.
        if (!NavMesh::RandomPoint(from) || (!toShed && !NavMesh::RandomPoint(to))) return std::nullopt;
        Way way;
        dtPolyRef endRef = 0;
        world.query->findNearestPoly(Floats(from), Floats(extents), &filter, &way.startRef, way.start);
        world.query->findNearestPoly(Floats(to), Floats(extents), &filter, &endRef, way.end);
        // A polygon reference of 0 means that none was found within the extents.
        if (!way.startRef || !endRef) return std::nullopt;
        world.query->findPath(way.startRef, endRef, way.start, way.end, &filter, way.polys, &way.polyCount, 256);
        return way;
    }
};

// Straightening a corridor with the mesh's portals kept, and asking for more corners after the first, must give the
// very corners, flags and polygons that the corridor finds by itself from scratch: agents would walk elsewhere.
TEST_F(NavCornersTest, FindsTheSameCornersAsTheCorridorItself) {
    NavWorld& world = NavWorld::Get();
    const dtQueryFilter filter = NavWorld::Filter(NavArea::kAllAreas);
    // Holds nothing, which makes the funnel work without the portals the mesh keeps.
    const NavPortals none;
    // A fixed seed repeats the draws that shape the steps; the ways themselves come from the
    // mesh's own random points.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    const struct {
        const char* name;
        const NavPortals* portals;
        // The last number asked for equals the corridor's points below, so {2, 4} must end with
        // the same answer as asking for 4 straight away.
        std::initializer_list<int> asked;
        int corridorPoints;
    } cases[] = {
        {"first corner, portals kept", &world.portals, {2}, 2},
        {"four points, portals kept", &world.portals, {4}, 4},
        {"first corner, then four", &world.portals, {2, 4}, 4},
        {"portals looked up each time", &none, {2, 4}, 4},
    };
    int compared = 0;
    int sawLink = 0;
    for (int trip = 0; trip < 120; ++trip) {
        // Every fourth trip goes to the shed's roof, 30 of the 120, so that links come up often
        // enough.
        const std::optional<Way> way = RandomWay(trip % 4 == 0);
        ASSERT_TRUE(way);
        ASSERT_GT(way->polyCount, 0);
        dtPathCorridor corridor;
        corridor.init(256);
        // Reset puts the corridor at the start; setting it afterwards gives the target and the
        // polygons but leaves the position as it is.
        corridor.reset(way->startRef, way->start);
        corridor.setCorridor(way->end, way->polys, way->polyCount);
        // Walks the corridor, sometimes aside, sometimes landing right on the next corner.
        for (int step = 0; step < 60; ++step) {
            // All cases are asked about the corridor as it stands, before it is moved on.
            for (const auto& c : cases) {
                SCOPED_TRACE(testing::Message() << c.name << ", trip " << trip << ", step " << step);
                ASSERT_EQ(FromFunnel(corridor, *c.portals, c.asked), FromCorridor(corridor, c.corridorPoints));
                ++compared;
            }
            const Corners ahead = FromCorridor(corridor, 2);
            if (ahead.count == 0) break;
            // The next corner is the start of a link, which an ordinary move does not cross, so
            // the walk ends here.
            if (ahead.flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) {
                ++sawLink;
                break;
            }
            const Vec3 position = ToVec3(corridor.getPos());
            const Vec3 corner = ToVec3(ahead.verts);
            Vec3 next = corner;
            // Seven steps in ten go toward the corner and up to 1 aside on each axis; the rest
            // land on the corner itself, where the funnel begins at its own first corner.
            if (unit(random) < 0.7f) {
                const Vec3 side = Vec3(unit(random) - 0.5f, 0, unit(random) - 0.5f) * 2.0f;
                // The draw is tripled and capped at 1, so about two in three of these go the whole
                // way before the step aside.
                next = position + (corner - position) * std::min(1.0f, 3 * unit(random)) + side;
            }
            corridor.movePosition(Floats(next), world.query.get(), &filter);
        }
    }
    std::cout << compared << " corner lists compared, " << sawLink << " walks up to the link\n";
    EXPECT_GT(sawLink, 0);
}

// Inside a polygon the point stays as it is; on an edge, at a corner or outside, it is clamped just as the query
// clamps it: a corridor's start differing by a bit would bend the way ahead.
TEST_F(NavCornersTest, ClampsAPointOntoAPolygonAsTheQueryDoes) {
    const dtNavMeshQuery& query = *NavWorld::Get().query;
    const dtNavMesh& mesh = *query.getAttachedNavMesh();
    const dtMeshTile* tile = mesh.getTile(0);
    ASSERT_TRUE(tile && tile->header);
    // Joined with a polygon's index in the tile, this gives the polygon's reference.
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0, 1);
    const struct {
        const char* name;
        float fromCentre;  // 0 at the centre, 1 on the edge
        // A negative value draws a random place.
        float along;       // where along the edge; 0 is its first corner
    } cases[] = {
        {"inside", 0.5f, -1},         {"on an edge", 1, -1},   {"at a corner", 1, 0},
        {"just outside", 1.001f, -1}, {"well outside", 3, -1},
    };
    for (int ip = 0; ip < tile->header->polyCount; ++ip) {
        const dtPoly& poly = tile->polys[ip];
        // The other kind of polygon is an off-mesh link, which has two ends and no inside to clamp
        // to.
        if (poly.getType() != DT_POLYTYPE_GROUND) continue;
        float centre[3] = {};
        for (int v = 0; v < poly.vertCount; ++v) dtVmad(centre, centre, &tile->verts[poly.verts[v] * 3], 1.0f);
        // The average of the corners lies inside, as the mesh's polygons are convex.
        dtVscale(centre, centre, 1.0f / static_cast<float>(poly.vertCount));
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", polygon " << ip);
            // With 6 corners a draw of 0.5 gives edge 3. The remainder keeps the index in range
            // should the draw round up to 1.
            const int edge = static_cast<int>(unit(random) * static_cast<float>(poly.vertCount)) % poly.vertCount;
            const float* a = &tile->verts[poly.verts[edge] * 3];
            const float* b = &tile->verts[poly.verts[(edge + 1) % poly.vertCount] * 3];
            float onEdge[3];
            dtVlerp(onEdge, a, b, c.along < 0 ? unit(random) : c.along);
            float point[3];
            // Above 1 this runs on past the edge: at 3 the point lies twice as far beyond the edge
            // as the centre is before it.
            dtVlerp(point, centre, onEdge, c.fromCentre);
            float ours[3];
            float theirs[3];
            ASSERT_TRUE(NavClampToPoly(query, base | static_cast<dtPolyRef>(ip), point, ours));
            ASSERT_TRUE(dtStatusSucceed(query.closestPointOnPolyBoundary(base | ip, point, theirs)));
            // The signs of zeros and the last bits count too, so nearly equal is not enough.
            EXPECT_EQ(std::memcmp(ours, theirs, sizeof(ours)), 0)
                << ours[0] << ", " << ours[2] << " against " << theirs[0] << ", " << theirs[2];
        }
    }
}

// Walked side by side with the mesh library's own corridor, over steps that stay on a polygon, steps that leave it,
// steps off the mesh and over the shed's link, the agents' corridor stands and trims exactly as it does.
TEST_F(NavCornersTest, MovesAndTrimsAsTheLibrarysCorridorDoes) {
    NavWorld& world = NavWorld::Get();
    const dtQueryFilter filter = NavWorld::Filter(NavArea::kAllAreas);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(0, 1);
    const auto same = [](const dtPathCorridor& theirs, const NavCorridor& ours) {
        const dtPolyRef* theirPath = const_cast<dtPathCorridor&>(theirs).getPath();
        // The lengths are compared first, so that the paths are not read past their ends.
        return theirs.getPathCount() == ours.PathCount() &&
               std::equal(ours.Path(), ours.Path() + ours.PathCount(), theirPath) &&
               std::memcmp(theirs.getPos(), ours.Position(), sizeof(float) * 3) == 0 &&
               std::memcmp(theirs.getTarget(), ours.Target(), sizeof(float) * 3) == 0;
    };
    // Small steps mostly stay on a polygon, strides pass into the next ones, and leaps can skip
    // several or miss the mesh.
    const struct {
        const char* name;
        float stride;  // of a step, in units
        float aside;
    } cases[] = {{"small steps", 0.1f, 0.05f}, {"strides", 1.5f, 1}, {"leaps", 6, 6}};
    int overLinks = 0;
    for (const auto& c : cases) {
        for (int trip = 0; trip < 40; ++trip) {
            SCOPED_TRACE(testing::Message() << c.name << ", trip " << trip);
            const std::optional<Way> way = RandomWay(trip % 3 == 0);
            ASSERT_TRUE(way);
            dtPathCorridor theirs;
            theirs.init(256);
            NavCorridor ours(256);
            // Both corridors get the same calls in the same order from here on; a call made to
            // just one would part them for good.
            theirs.reset(way->startRef, way->start);
            ours.Reset(way->startRef, way->start);
            theirs.setCorridor(way->end, way->polys, way->polyCount);
            ours.Set(way->end, way->polys, way->polyCount);
            ASSERT_TRUE(same(theirs, ours));
            for (int step = 0; step < 200; ++step) {
                SCOPED_TRACE(step);
                Corners corners;
                // Asked before the move, so the corners are compared at each place the two
                // corridors stand.
                corners.count = ours.FindCorners(corners.verts, corners.flags, corners.refs,
                                                 NavCornerFunnel::kMaxPoints, *world.query);
                ASSERT_EQ(corners, FromCorridor(theirs, NavCornerFunnel::kMaxPoints));
                if (corners.count == 0) break;
                const Vec3 position = ToVec3(ours.Position());
                const Vec3 corner = ToVec3(corners.verts);
                // Near enough to the link to step onto it. Farther off, the corridor is walked
                // toward its start like toward any other corner.
                if ((corners.flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
                    glm::distance(Flat(position), Flat(corner)) < 0.5f) {
                    dtPolyRef theirRefs[2];
                    dtPolyRef ourRefs[2];
                    // Two points of three numbers each: where the link starts and where it ends.
                    float theirEnds[6];
                    float ourEnds[6];
                    const bool theyCrossed = theirs.moveOverOffmeshConnection(corners.refs[0], theirRefs, theirEnds,
                                                                              theirEnds + 3, world.query.get());
                    ASSERT_EQ(ours.MoveOverOffMeshLink(corners.refs[0], ourRefs, ourEnds, ourEnds + 3, *world.query),
                              theyCrossed);
                    ASSERT_TRUE(same(theirs, ours));
                    // The ends and polygons are compared only after a crossing, as a refused one
                    // need not fill them in.
                    if (theyCrossed) {
                        EXPECT_EQ(std::memcmp(theirRefs, ourRefs, sizeof(ourRefs)), 0);
                        EXPECT_EQ(std::memcmp(theirEnds, ourEnds, sizeof(ourEnds)), 0);
                        ++overLinks;
                    }
                    // A crossing takes the place of this step's move, and the next round looks for
                    // corners from the new position.
                    continue;
                }
                const Vec3 ahead = corner - position;
                const float length = glm::length(Flat(ahead));
                // Up to half of `aside` either way on each axis: 0.025 for small steps, 0.5 for
                // strides, 3 for leaps.
                Vec3 next = position + Vec3(unit(random) - 0.5f, 0, unit(random) - 0.5f) * c.aside;
                // The step is `stride` long on average and at most twice that, so 0 to 3 for
                // strides, and it stops at the corner. Standing right on the corner gives no
                // direction and would divide by zero.
                if (length > 0) next += Flat(ahead) / length * std::min(length, c.stride * unit(random) * 2);
                // Now and then straight onto the corner, or well off the mesh.
                if (step % 7 == 3) next = corner;
                // Comes after the corner case and wins where both fall on one step, as at step 38.
                if (step % 11 == 5) next = position + Vec3(30, 0, 0);
                const bool theyMoved = theirs.movePosition(Floats(next), world.query.get(), &filter);
                // Whether the move succeeded must agree too, not just where it ended.
                ASSERT_EQ(ours.MovePosition(Floats(next), *world.query, filter), theyMoved);
                ASSERT_TRUE(same(theirs, ours));
            }
        }
    }
    // Without a crossing, the comparison of link ends above would never have run.
    EXPECT_GT(overLinks, 0);
}

}  // namespace
