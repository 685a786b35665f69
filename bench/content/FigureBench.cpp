/*
 * Times the making of models with Google Benchmark and can print their triangle counts beforehand.
 * The table walks Figures() and then Props::kAll, making each model once fine and once coarse. The
 * benchmarks call the builders directly, so a figure added to Figures() appears in the table but
 * is not timed. main() handles its own flag before the library reads the arguments.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/models/Adult.h"
#include "content/models/Baby.h"
#include "content/models/Thief.h"
#include "content/props/Prop.h"
#include "content/props/PropKit.h"
#include "content/props/Props.h"

// What the figures and props cost: the time their meshes take to make, and with `--table` first a table of their
// triangles by part, fine and coarse.

namespace {

using Maker = std::function<Model(ModelDetail)>;

// Built once, on the first call. Builders that need more than a detail are wrapped in a lambda
// that fixes the rest.
const std::vector<std::pair<std::string, Maker>>& Figures() {
    static const std::vector<std::pair<std::string, Maker>> figures{
        {"baby", [](ModelDetail d) { return Baby::Build(Baby::Looks()[0], d); }},
        {"baby costume", Baby::BuildCostume},
        {"thief", Thief::Build},
        {"father", [](ModelDetail d) { return Adult::Build(Adult::Kind::Father, d); }},
        {"mother", [](ModelDetail d) { return Adult::Build(Adult::Kind::Mother, d); }},
        {"spy", [](ModelDetail d) { return Adult::Build(Adult::Kind::Spy, d); }},
        {"beggar", [](ModelDetail d) { return Adult::Build(Adult::Kind::Beggar, d); }},
    };
    return figures;
}

// Each call fills a fresh kit, so nothing carries over from one prop to the next.
Model MakeProp(void (*build)(PropKit&), ModelDetail detail) {
    PropKit kit(detail);
    build(kit);
    return kit.Finish();
}

void PrintTable() {
    std::printf("%-16s %-12s %8s %8s\n", "model", "part", "fine", "coarse");
    const auto row = [](const std::string& name, const Model& fine, const Model& coarse, bool parts) {
        if (parts) {
            for (const ModelPart& part : fine.parts) {
                // Parts are matched by name. One that the coarse model lacks prints 0 there, and
                // one that only the coarse model has gets no row.
                const ModelPart* far = coarse.Find(part.name);
                std::printf("%-16s %-12s %8d %8d\n", name.c_str(), part.name.c_str(), part.mesh.TriangleCount(),
                            far ? far->mesh.TriangleCount() : 0);
            }
        }
        std::printf("%-16s %-12s %8d %8d\n", name.c_str(), "(all)", fine.TriangleCount(), coarse.TriangleCount());
    };
    for (const auto& [name, make] : Figures()) row(name, make(ModelDetail::Fine), make(ModelDetail::Coarse), true);
    for (const PropRecipe& recipe : Props::kAll) {
        row(recipe.name, MakeProp(recipe.build, ModelDetail::Fine), MakeProp(recipe.build, ModelDetail::Coarse), false);
    }
    std::fflush(stdout);
}

/// The baby in all its skins, fine and coarse, as the figures' cache makes them on the first level.
void BM_BabySkins(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < Baby::kSkinCount; ++i) {
            for (ModelDetail detail : {ModelDetail::Fine, ModelDetail::Coarse}) {
                // The costume's index has its own builder; the other indices pick a look.
                // DoNotOptimize keeps the unused model from being optimised away.
                benchmark::DoNotOptimize(i == Baby::kCostumeVariant ? Baby::BuildCostume(detail)
                                                                    : Baby::Build(Baby::Looks()[i], detail));
            }
        }
    }
}
BENCHMARK(BM_BabySkins)->Unit(benchmark::kMillisecond);

void BM_Thief(benchmark::State& state) {
    for (auto _ : state) {
        for (ModelDetail detail : {ModelDetail::Fine, ModelDetail::Coarse})
            benchmark::DoNotOptimize(Thief::Build(detail));
    }
}
BENCHMARK(BM_Thief)->Unit(benchmark::kMillisecond);

void BM_AllProps(benchmark::State& state) {
    for (auto _ : state) {
        // One iteration makes the whole set, so the time is a sum over the props.
        for (const PropRecipe& recipe : Props::kAll)
            benchmark::DoNotOptimize(MakeProp(recipe.build, ModelDetail::Fine));
    }
}
BENCHMARK(BM_AllProps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // `--table` prints the triangles of every figure and prop first.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--table") continue;
        PrintTable();
        // Closes the gap the flag leaves, since the library would report it as unrecognised and
        // main() would return 1. With argc 3 and the flag at 1, argument 2 moves to 1 and argc
        // becomes 2.
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        break;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
