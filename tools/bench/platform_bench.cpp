/*
 * Times sphere casts against a ground mesh, then the reading of enciphered saved values.
 * `MeasurePlatform` runs the two in turn, each with its own `Application` without a display, which
 * is gone before the next starts. Both divide the time of many repeats to get microseconds.
 */
#include "bench/bench.h"
#include "persistence/game_saves.h"
#include "persistence/simpler_aes.h"
#include "platform/application.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace quib {
namespace {

constexpr int kCells = 500;  // Along each side, with two triangles each.

// Hills of up to 6 m with ripples of 0.2 m. The mesh and the wheels' heights both come from here,
// so they stay matched.
float HeightAt(float x, float z) {
    return 6 * std::sin(x / 23) * std::cos(z / 31) + 0.2f * std::sin(x + 2 * z);
}

void BuildGround() {
    std::vector<Vector3> points;
    std::vector<uint32_t> indices;
    for (uint32_t z = 0; z <= kCells; ++z) {
        for (uint32_t x = 0; x <= kCells; ++x) {
            points.emplace_back(x, HeightAt(x, z), z);
            // Indices of the point at (x, z) and of the one a row further. At x = 2, z = 1 they
            // are 503 and 1004, which gives the triangles 503, 1004, 1005 and 503, 1005, 504.
            const uint32_t near = z * (kCells + 1) + x, far = near + kCells + 1;
            // The last row and column have points but start no cell, as its indices would run off
            // the grid.
            if (x < kCells && z < kCells)
                indices.insert(indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
    Scenes::CreateNode("Ground").AddComponent<MeshCollider>().SetMesh(
        std::make_shared<CollisionMesh>(points, indices));
}

/// The three probes of each of four wheels, as a truck crosses the ground.
void MeasureSweeps() {
    constexpr int kSteps = 50'000;
    constexpr float kRadius = 0.42f;
    const Application application({.display = Display::None});
    BuildGround();
    // One cast before the watch starts, so that work left to the first query is not timed.
    Physics::Raycast(kUp, -kUp, 1);

    int hits = 0;
    const Stopwatch watch;
    for (int step = 0; step < kSteps; ++step) {
        // Both coordinates stay between 50 and 450, well within the 500 m ground.
        const Vector2 truck =
            250.0f + 200.0f * Vector2(std::sin(step * 0.0011f), std::cos(step * 0.0007f));
        for (const Vector2 corner :
             {Vector2(-0.9f, 1.45f), {0.9f, 1.45f}, {-0.9f, -1.45f}, {0.9f, -1.45f}}) {
            const Vector2 at = truck + corner;
            const Vector3 hub(at.x, HeightAt(at.x, at.y) + 0.95f * kRadius, at.y);
            for (const float angle : {-25.0f, -145.0f, 95.0f}) {
                // The cast starts one radius out from the hub and passes through it to half a
                // radius beyond. With a sphere of half a radius, its far side ends at the tyre's
                // edge, 0.42 m from the hub.
                const Vector3 back(0, std::cos(angle * kDegToRad), std::sin(angle * kDegToRad));
                hits +=
                    Physics::SphereCast(hub + back * kRadius, kRadius / 2, -back, 1.5f * kRadius)
                        .has_value();
            }
        }
    }
    // A step is twelve casts, so this is the cost of a whole truck, and the hits below are out of
    // twelve.
    Report("platform.sweep_us", watch.Seconds() * 1e6 / kSteps);
    Report("platform.sweep_hits", static_cast<double>(hits) / kSteps);
}

/// Reading an enciphered saved value with its check, against deciphering it alone: a balance, and
/// a truck's record of parts bought, the longest value that the game keeps.
void MeasureSavedValues() {
    constexpr int kReads = 2000;
    const Application application({.display = Display::None});
    const std::pair<const char*, std::string> values[] = {
        {"money", "quibwallet15600"},
        {"unlocks", std::string(8000, 'x')},
    };
    for (const auto& [name, text] : values) {
        GameSaves::SaveText(name, text, GameSaves::SaveType::Enciphered);
        // Fetched once outside the second watch, which then times the deciphering alone.
        const std::string stored = Preferences::GetString(name);
        const Stopwatch checked;
        for (int i = 0; i < kReads; ++i) {
            if (GameSaves::LoadText(name, GameSaves::SaveType::Enciphered) != text) {
                throw std::runtime_error("a sound saved value did not read back");
            }
        }
        Report(fmt::format("platform.saved_{}_read_us", name), checked.Seconds() * 1e6 / kReads);
        const Stopwatch plain;
        for (int i = 0; i < kReads; ++i) {
            if (!SimplerAES::Decrypt(stored)) throw std::runtime_error("it did not decipher");
        }
        Report(fmt::format("platform.saved_{}_decipher_us", name), plain.Seconds() * 1e6 / kReads);
    }
}

void MeasurePlatform() {
    MeasureSweeps();
    MeasureSavedValues();
}

const BenchGroup kGroup("platform", MeasurePlatform);

}  // namespace
}  // namespace quib
